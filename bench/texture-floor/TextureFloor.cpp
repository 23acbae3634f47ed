// The floor under the desktop's painted frame: what showing a whole
// 1024 x 768 picture costs through an SFML texture with nothing painted,
// beside a frame that only clears and swaps, in one SFML window under the
// same sync (one pixel read back after each swap). The ways take turns
// frame by frame; prints the median milliseconds of each.
//
//   build/bench/vantrel-texture-floor [FRAMES]

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const unsigned int WIDTH = 1024;
const unsigned int HEIGHT = 768;
const std::size_t BYTES_PER_PIXEL = 4;
const int DEFAULT_FRAMES = 300;

void awaitPicture() {
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

double timed(const std::function<void()> &work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

/// One way of making a frame and its times.
struct Way {
  const char *name;
  std::function<void()> frame;
  std::vector<double> times;
};

} // namespace

int main(int argc, char **argv) {
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : DEFAULT_FRAMES;
  sf::RenderWindow window(sf::VideoMode(WIDTH, HEIGHT), "texture floor");
  sf::Texture texture;
  if (!texture.create(WIDTH, HEIGHT)) {
    std::fprintf(stderr, "no texture\n");
    return 1;
  }
  std::vector<std::uint8_t> picture(WIDTH * HEIGHT * BYTES_PER_PIXEL, 0xFF);
  const sf::Sprite whole(texture);
  std::vector<Way> ways = {
      {"upload (glTexSubImage2D, finished)",
       [&] {
         texture.update(picture.data());
         glFinish();
       },
       {}},
      {"draw the picture and swap",
       [&] {
         window.draw(whole, sf::BlendNone);
         window.display();
         awaitPicture();
       },
       {}},
      {"clear and swap",
       [&] {
         window.clear();
         window.display();
         awaitPicture();
       },
       {}},
  };
  for (int frame = 0; frame < frames; frame++) {
    // Another picture each frame, as a redraw uploads.
    picture[(static_cast<std::size_t>(frame) * 4099) % picture.size()] ^= 1;
    for (Way &way : ways) {
      way.times.push_back(timed(way.frame));
    }
  }
  for (const Way &way : ways) {
    std::printf("%-36s median %.2f ms\n", way.name, median(way.times));
  }
  std::printf("upload + draw and swap: %.2f ms a frame before any painting\n",
              median(ways[0].times) + median(ways[1].times));
  return 0;
}
