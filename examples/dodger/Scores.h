#ifndef DODGER_SCORES_H
#define DODGER_SCORES_H

// The high-score table and its file in the game's data folder.

#include <cstddef>
#include <string>
#include <vector>

namespace dodger {

const std::size_t TABLE_LENGTH = 5;
const std::size_t NAME_LENGTH = 12;

struct Score {
  int points;
  std::string name;
};

/// Names are one word of letters and digits, so that a line of the file is
/// "<points> <name>" and anything else in it is not a score.
bool isNameCharacter(char32_t character);

/// The saved table, best first; lines that are not scores are skipped, and a
/// missing file or data folder gives an empty table.
std::vector<Score> loadScores();

/// Writes the table over the saved one; without a data folder (the reason is
/// in vantrel.log) the game goes on unsaved.
void saveScores(const std::vector<Score> &table);

/// Puts `score` in its place, after equal ones, keeping TABLE_LENGTH at most.
void addScore(std::vector<Score> &table, const Score &score);

} // namespace dodger

#endif
