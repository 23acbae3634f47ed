#ifndef VN_DICE_H
#define VN_DICE_H

#include <optional>
#include <string>

namespace vn {

class Random;

/// Dice as games write them: "3d6+2" is three six-sided dice plus 2.
class Dice {
public:
  /// The most dice, the most sides and the largest modifier read; within them
  /// every roll fits in an int.
  ///@{
  static const int MAX_COUNT = 1000;
  static const int MAX_SIDES = 1000000;
  static const int MAX_MODIFIER = 1000000000;
  ///@}

  /// Reads "NdS", "NdS+M" or "NdS-M" ("d" or "D"; N may be left out for one
  /// die), with N from 1 to MAX_COUNT, S from 1 to MAX_SIDES and M up to
  /// MAX_MODIFIER. Anything else, spaces included, is refused with a log line
  /// and gives no dice.
  static std::optional<Dice> parse(const std::string &text);

  /// The sum of a roll of every die, plus the modifier.
  int roll(Random &random) const;

  /// The least and the greatest roll.
  ///@{
  int getMinimum() const;
  int getMaximum() const;
  ///@}

  /// How many dice, how many sides each, and what is added to their sum.
  ///@{
  int getCount() const;
  int getSides() const;
  int getModifier() const;
  ///@}

private:
  Dice(int count, int sides, int modifier);

  int count;
  int sides;
  int modifier;
};

} // namespace vn

#endif
