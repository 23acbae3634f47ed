#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "vantrel/vantrel.h"

namespace vn {

// Declared here so that the test can name them; defined only by their own headers.
class PaintedCellDrawer;
class CellPainter;
class PerCellDrawer;
// Declared so that the test compiles without them; the umbrella header must define them.
class EventFocus;
class EventText;
class EventTimer;

namespace {

template <typename T, typename = void> struct IsDefined : std::false_type {};
template <typename T> struct IsDefined<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

TEST(UmbrellaHeaderTest, DefinesWhatAGameUsesAndNotTheDrawersMachinery) {
  EXPECT_TRUE(IsDefined<GameManager>::value);
  EXPECT_TRUE(IsDefined<WorldManager>::value);
  EXPECT_TRUE(IsDefined<GraphicsManager>::value);
  EXPECT_TRUE(IsDefined<ViewObject>::value);
  EXPECT_TRUE(IsDefined<EventFocus>::value);
  EXPECT_TRUE(IsDefined<EventText>::value);
  EXPECT_TRUE(IsDefined<EventTimer>::value);
  EXPECT_FALSE(IsDefined<PaintedCellDrawer>::value);
  EXPECT_FALSE(IsDefined<CellPainter>::value);
  EXPECT_FALSE(IsDefined<PerCellDrawer>::value);
}

// Backspace in typed text erases a character, whatever its length in UTF-8.
TEST(UmbrellaHeaderTest, GivesTheUtf8HelpersTypedTextNeeds) {
  std::u32string characters = codePointsOf("Zoë");
  EXPECT_EQ(3U, characterCount("Zoë"));
  characters.pop_back();
  EXPECT_EQ("Zo", encodeUtf8(characters));
}

} // namespace
} // namespace vn
