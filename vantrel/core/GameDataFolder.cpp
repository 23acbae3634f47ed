#include "vantrel/core/GameDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "vantrel/core/LogManager.h"

namespace vn {

namespace {

// Where the data folders of a user's programs go when XDG_DATA_HOME does not say.
const char *const HOME_DATA_FOLDER = "/.local/share";

// A name is one folder below the data home, never a way out of it.
bool isSafeName(const std::string &name) {
  return !name.empty() && name != "." && name.find('/') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// The folder holding every program's data folder, or "" when unknown.
std::string dataHome() {
  const char *xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    return xdg;
  }
  const char *home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    return "";
  }
  return std::string(home) + HOME_DATA_FOLDER;
}

} // namespace

std::string gameDataFolder(const std::string &game_name) {
  const LogManager &log = LogManager::getInstance();
  if (!isSafeName(game_name)) {
    log.writeLog("gameDataFolder(): refused game name '%s'", game_name.c_str());
    return "";
  }
  const std::string home = dataHome();
  if (home.empty()) {
    log.writeLog("gameDataFolder(): neither XDG_DATA_HOME nor HOME is set");
    return "";
  }
  const std::string folder = home + "/" + game_name + "/";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    log.writeLog("gameDataFolder(): cannot make '%s': %s", folder.c_str(),
                 error.message().c_str());
    return "";
  }
  return folder;
}

} // namespace vn
