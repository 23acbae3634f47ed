#ifndef VN_GAME_DATA_FOLDER_H
#define VN_GAME_DATA_FOLDER_H

#include <string>

namespace vn {

/// The folder where the game named `game_name` keeps its own files between
/// runs (high scores, settings, objects saved with Object::serialize), ending
/// in "/": "$XDG_DATA_HOME/<game_name>/", or, when XDG_DATA_HOME is unset or
/// not an absolute path, "<game_name>/" in the folder the machine itself keeps
/// (persistentDataHome: in a web page, "/home/web_user/.local/share/", kept in
/// the browser's IndexedDB) or else in "~/.local/share/". The folder is made
/// when missing. "" (logged) when the name is empty, ".", or holds "/" or
/// "..", when no home folder is known, or when the folder cannot be made.
///
/// \code
/// const std::string folder = vn::gameDataFolder("my-game");
/// if (!folder.empty()) {
///   std::ofstream(folder + "scores.txt") << "ada 1200\n";
///   std::ofstream(folder + "player.txt") << player->serialize(true);
/// }
/// \endcode
std::string gameDataFolder(const std::string &game_name);

} // namespace vn

#endif
