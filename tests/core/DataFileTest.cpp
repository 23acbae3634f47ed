/*
 * Checks where findDataFile() looks: a name that opens from the working directory is kept, then
 * the data folders are tried, the program's own first, and a name found nowhere comes back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/DataFile.h"

namespace fs = std::filesystem;

namespace vn {
namespace {

class DataFileTest : public testing::Test {
protected:
  test::TestRunDir run_dir; // holds the font, as a game's folder would
};

TEST_F(DataFileTest, NamesTheWorkingDirectoryCanOpenAreKept) {
  run_dir.writeFile("local.txt", "here");
  EXPECT_EQ(findDataFile("local.txt"), "local.txt");
  EXPECT_EQ(findDataFile(FONT_FILE_DEFAULT), FONT_FILE_DEFAULT);
  EXPECT_EQ(findDataFile("/no/such/absolute.ttf"), "/no/such/absolute.ttf");
  EXPECT_EQ(findDataFile(""), "");
}

TEST_F(DataFileTest, AFileFoundNowhereKeepsItsNameForTheErrorMessage) {
  EXPECT_EQ(findDataFile("no-such-file.ttf"), "no-such-file.ttf");
  EXPECT_EQ(findDataFile("sub/no-such-file.ttf"), "sub/no-such-file.ttf");
}

TEST_F(DataFileTest, TheEnginesFontIsFoundOutsideTheWorkingDirectory) {
  // With the copy in the working directory gone, only the other folders can supply the font.
  fs::remove(FONT_FILE_DEFAULT);

  std::string found = findDataFile(FONT_FILE_DEFAULT);

  EXPECT_NE(found, FONT_FILE_DEFAULT);
  EXPECT_TRUE(fs::is_regular_file(found)) << found;
  EXPECT_EQ(fs::path(found).filename(), FONT_FILE_DEFAULT);
}

TEST_F(DataFileTest, TheProgramsOwnFolderComesFirst) {
  fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
  ASSERT_EQ(dataFileFolders().front(), program_folder.string());
  // The process id keeps test programs running at the same time from using each other's file.
  fs::path beside = program_folder / ("data-file-test-" + std::to_string(getpid()) + ".txt");
  std::ofstream(beside) << "beside the program";

  std::string found = findDataFile(beside.filename().string());
  // Removed before the check, so that a failure leaves no file beside the program.
  fs::remove(beside);

  EXPECT_EQ(found, beside.string());
}

} // namespace
} // namespace vn
