// The cell painter given any cells: any code point, any colours, rectangles
// and text origins anywhere (far outside the picture too), sizes from 1 to
// MOST_CHARACTER_SIZE, on a small picture at a pixel ratio of 1 to 3, over
// several frames. After every finish the picture must be, byte for byte, what
// a painter repainting everything gives, and the changed boxes must lie in
// the picture.
//
// An input is the picture's width, height and ratio, a byte each, then
// records: a byte of what to do, then a clear's colour or a cell (a code
// point in 4 bytes, two colours, the rectangle and the text origin in 2 bytes
// a number, and the character size).

#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzEngine.h"
#include "vantrel/core/DataFile.h"
#include "vantrel/platform/paint/CellPainter.h"

namespace {

const int MOST_PICTURE_PIXELS = 64;
const int MOST_RATIO = 3;
const unsigned int MOST_CHARACTER_SIZE = 64;
// What a record's first byte asks for, by its value modulo 8.
const int FINISH = 6;
const int CLEAR = 7;

/// Reads the input from the front, zeros once it runs out.
class Reader {
public:
  Reader(const uint8_t *new_data, size_t new_size) : data(new_data), size(new_size) {}

  std::uint32_t next(int bytes) {
    std::uint32_t value = 0;
    for (int byte = 0; byte < bytes; byte++) {
      value = value << 8 | (at < size ? data[at++] : 0);
    }
    return value;
  }

  vn::Rgb color() {
    const auto red = static_cast<std::uint8_t>(next(1));
    const auto green = static_cast<std::uint8_t>(next(1));
    const auto blue = static_cast<std::uint8_t>(next(1));
    return {red, green, blue};
  }

  // Any place in sixteenths of a pixel, far beyond the picture's sides too.
  float place() { return static_cast<float>(static_cast<std::int16_t>(next(2))) / 16; }

  bool done() const { return at >= size; }

private:
  const uint8_t *data;
  size_t size;
  size_t at = 0;
};

vn::CellPicture readCell(Reader &reader) {
  vn::CellPicture cell;
  cell.code_point = reader.next(4);
  cell.color = reader.color();
  cell.background_color = reader.color();
  const float left = reader.place();
  const float top = reader.place();
  const float width = reader.place();
  const float height = reader.place();
  cell.background = {left, top, width, height};
  cell.origin_x = reader.place();
  cell.origin_y = reader.place();
  cell.character_size = 1 + reader.next(1) % MOST_CHARACTER_SIZE;
  cell.column = 0;
  cell.row = 0;
  return cell;
}

void finishAndCompare(vn::CellPainter &changed_only, vn::CellPainter &everything) {
  const std::vector<vn::PixelBox> boxes = changed_only.finish();
  everything.repaintAll();
  everything.finish();
  const vn::PixelCanvas &picture = changed_only.getPicture();
  const std::size_t bytes = 4 * static_cast<std::size_t>(picture.getWidth()) * picture.getHeight();
  vn::fuzz::check(std::memcmp(picture.getBytes(), everything.getPicture().getBytes(), bytes) == 0,
                  "painting only what changed gave other bytes than a whole repaint");
  for (const vn::PixelBox &box : boxes) {
    vn::fuzz::check(box.intersection(picture.getBox()) == box, "a changed box outside the picture");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string font_file = vn::findDataFile("vn-font.ttf");
  Reader reader(data, size);
  const int width = 1 + static_cast<int>(reader.next(1)) % MOST_PICTURE_PIXELS;
  const int height = 1 + static_cast<int>(reader.next(1)) % MOST_PICTURE_PIXELS;
  const float ratio = 1 + static_cast<float>(reader.next(1) % (4 * MOST_RATIO - 3)) / 4;
  static vn::CellPainter changed_only;
  static vn::CellPainter everything;
  static bool loaded = changed_only.load(font_file) && everything.load(font_file);
  vn::fuzz::check(loaded, "the font did not load");
  for (vn::CellPainter *painter : {&changed_only, &everything}) {
    painter->resize(width, height, ratio);
  }
  while (!reader.done()) {
    const int what = static_cast<int>(reader.next(1) % 8);
    if (what == FINISH) {
      finishAndCompare(changed_only, everything);
    } else if (what == CLEAR) {
      const vn::Rgb color = reader.color();
      changed_only.clear(color);
      everything.clear(color);
    } else {
      const vn::CellPicture cell = readCell(reader);
      changed_only.paint(cell);
      everything.paint(cell);
    }
  }
  finishAndCompare(changed_only, everything);
  return 0;
}
