/*
 * Checks the arguments of the show command, loads the sprite, then either plays it or saves a
 * contact sheet as a picture. Arguments are checked before the file is read, and the file before
 * an engine window is opened, so a wrong option ends with the usage status without touching
 * either. Both paths ask the sheet or player for its size first, because the window is made to fit
 * it, and the window lives until the path returns.
 */
#include "ShowCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "AnimationPlayer.h"
#include "ContactSheet.h"
#include "EngineWindow.h"
#include "ExitStatus.h"
#include "vantrel/resources/SpriteReport.h"

namespace sprite_tool {

namespace {

const std::string OUTPUT = "--output";
const std::string TRANSPARENT = "--transparent";
const std::string BACKGROUND = "--background";
const std::string PLAY = "--play";
const std::string SLOWDOWN = "--slowdown";
const std::string LOOPS = "--loops";
const std::string PICTURE_EXTENSION = ".png";
const std::string TITLE_PREFIX = "vantrel-sprite: ";
const int SLOWDOWN_DEFAULT = 4;
const int LOOPS_DEFAULT = 0; ///< no end

// Integer division makes this 382: a grey of 128 sums to 384 and gets black indexes, one of 127
// sums to 381 and gets white ones.
const int LIGHT_CHANNEL_SUM = 3 * 255 / 2; ///< from here on a background is light

/// The indexes stand out from any background: black on light ones, white on dark ones.
vn::Rgb labelColor(vn::Rgb background) {
  const int sum = background.red + background.green + background.blue;
  return vn::screenColor(sum > LIGHT_CHANNEL_SUM ? vn::BLACK : vn::WHITE);
}

} // namespace

// Defined after the option names above, since objects in one source file are initialised in the
// order they are defined and these sets copy those strings.
const std::set<std::string> ShowCommand::VALUE_OPTIONS = {OUTPUT, TRANSPARENT, BACKGROUND, SLOWDOWN,
                                                          LOOPS};
const std::set<std::string> ShowCommand::FLAGS = {PLAY};

ShowCommand::ShowCommand(std::ostream &out, std::ostream &err) : out(out), err(err) {}

int ShowCommand::usageError(const std::string &message) const {
  err << "vantrel-sprite show: " << message << '\n';
  return EXIT_USAGE;
}

int ShowCommand::run(const CommandLine &command_line) const {
  const std::vector<std::string> &operands = command_line.getOperands();
  if (operands.size() != 1) {
    return usageError("takes one sprite file");
  }
  // An absent option gives a present value of 0, so the test below fails only for a value that is
  // not one printable character.
  const std::optional<char> transparent = command_line.getCharacter(TRANSPARENT);
  if (!transparent) {
    return usageError(TRANSPARENT + " takes one printable ASCII character");
  }
  // Black stays in force unless the option is given; the parser is called only then, so the empty
  // fallback never reaches it.
  vn::Rgb background = vn::screenColor(vn::BLACK);
  if (command_line.has(BACKGROUND) &&
      !vn::rgbFromText(command_line.get(BACKGROUND, ""), background)) {
    return usageError("unknown color '" + command_line.get(BACKGROUND, "") + "'");
  }
  const std::optional<int> slowdown = command_line.getNumber(SLOWDOWN, SLOWDOWN_DEFAULT, 1);
  const std::optional<int> loops = command_line.getNumber(LOOPS, LOOPS_DEFAULT, 0);
  if (!slowdown || !loops) {
    return usageError(SLOWDOWN + " takes a whole number of at least 1, " + LOOPS +
                      " one of at least 0");
  }
  const std::string &path = operands[0];
  const std::optional<vn::SpriteFile> file = vn::SpriteReport(err).read(path);
  // A file that loads but has problems stops here too, before anything is drawn.
  if (!file || !vn::SpriteReport(err).reportProblems(path, *file)) {
    return EXIT_PROBLEMS;
  }
  if (command_line.has(PLAY)) {
    // Playing can fall back on a terminal, while the contact sheet further down needs a display
    // even though its window stays hidden.
    if (!EngineWindow::canPlay()) {
      err << "vantrel-sprite show: no display (DISPLAY is empty) and no terminal on standard "
             "output to play the frames in; run it under xvfb-run -a or in a terminal\n";
      return EXIT_PROBLEMS;
    }
    return play(*file, TITLE_PREFIX + path, *transparent, background, *slowdown, *loops);
  }
  if (!EngineWindow::hasDisplay()) {
    err << "vantrel-sprite show: no display (DISPLAY is empty): the engine draws in a window, "
           "even a hidden one; run it under xvfb-run -a\n";
    return EXIT_PROBLEMS;
  }
  // By default the picture goes beside the sprite: art/cat.txt gives art/cat.png.
  const std::string picture = command_line.get(
      OUTPUT, std::filesystem::path(path).replace_extension(PICTURE_EXTENSION).string());
  return writeSheet(*file, picture, *transparent, background);
}

int ShowCommand::writeSheet(const vn::SpriteFile &file, const std::string &picture,
                            char transparent, vn::Rgb background) const {
  const ContactSheet sheet(file, transparent);
  const EngineWindow window(sheet.getColumns(), sheet.getRows(), TITLE_PREFIX + picture, background,
                            EngineWindow::HIDDEN);
  if (!window.isOpen()) {
    return EXIT_PROBLEMS;
  }
  // Nothing may refresh the display between this and the capture, because the engine clears the
  // window after showing a picture.
  sheet.draw(labelColor(background));
  sf::Image image;
  if (!window.capture(image)) {
    vn::SpriteReport(err).reportError(picture, "the sprite is too large to draw in one picture");
    return EXIT_PROBLEMS;
  }
  if (!image.saveToFile(picture)) {
    vn::SpriteReport(err).reportError(picture, "cannot write the picture");
    return EXIT_PROBLEMS;
  }
  // Written only once the picture is saved, so a failure leaves no line on this stream.
  out << picture << ": " << vn::SpriteReport::describe(file) << '\n';
  return EXIT_DONE;
}

int ShowCommand::play(const vn::SpriteFile &file, const std::string &title, char transparent,
                      vn::Rgb background, int slowdown, int loops) const {
  const AnimationPlayer player(file, transparent);
  const EngineWindow window(player.getColumns(), player.getRows(), title, background,
                            EngineWindow::SHOWN);
  if (!window.isOpen()) {
    return EXIT_PROBLEMS;
  }
  // Returns when playing ends, by request or by the loop limit; both count as success.
  player.play(slowdown, loops);
  return EXIT_DONE;
}

} // namespace sprite_tool
