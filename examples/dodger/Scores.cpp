/*
 * Keeps a short best-first score table in a text file in the game's data folder. Loading puts each
 * valid line through the same insertion as a new score, so even an unsorted or overlong file
 * yields an ordered table of limited length. Saving rewrites the whole file in the form that
 * loading parses.
 */
#include "Scores.h"

#include <vantrel/vantrel.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace dodger {

namespace {

const std::string GAME_NAME = "vantrel-dodger";
const std::string SCORES_FILE = "scores.txt";

bool isName(const std::string &text) {
  return !text.empty() && text.size() <= NAME_LENGTH &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return isNameCharacter(static_cast<unsigned char>(c)); });
}

// A further word on the line makes the last read succeed and the line fail: "12 Ann" is a score,
// "12 Ann B" and "-3 Ann" are not. A refused line may still have changed `score`.
bool readScore(const std::string &line, Score &score) {
  std::istringstream fields(line);
  std::string rest;
  return fields >> score.points >> score.name && !(fields >> rest) && score.points >= 0 &&
         isName(score.name);
}

std::string scoresPath() {
  const std::string folder = vn::gameDataFolder(GAME_NAME);
  return folder.empty() ? "" : folder + SCORES_FILE;
}

} // namespace

bool isNameCharacter(char32_t character) {
  // The range test comes first because isalnum() is undefined for values beyond unsigned char
  // other than EOF.
  return character < 128 && std::isalnum(static_cast<int>(character));
}

std::vector<Score> loadScores() {
  std::vector<Score> table;
  std::ifstream file(scoresPath());
  Score score;
  for (std::string line; std::getline(file, line);) {
    if (readScore(line, score)) {
      addScore(table, score);
    }
  }
  return table;
}

void saveScores(const std::vector<Score> &table) {
  const std::string path = scoresPath();
  if (path.empty()) {
    return;
  }
  std::ofstream file(path);
  for (const Score &score : table) {
    file << score.points << ' ' << score.name << '\n';
  }
}

void addScore(std::vector<Score> &table, const Score &score) {
  const auto place = std::find_if(table.begin(), table.end(),
                                  [&](const Score &other) { return other.points < score.points; });
  table.insert(place, score);
  // A full table briefly holds six entries; the cut drops the last, which is the new score itself
  // if it beat none.
  table.resize(std::min(table.size(), TABLE_LENGTH));
}

} // namespace dodger
