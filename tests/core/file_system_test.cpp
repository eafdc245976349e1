/*
 * Exercises LocalFileSystem on real files: what it lists, removes, reports as present and reads.
 * Each test makes its own TempFolder, hands its path to a LocalFileSystem and then lays out
 * entries in that folder with writeText, symlinks and a FIFO, so nothing carries over from one
 * test to the next. Refusals are judged by the type of the exception and, for reads, by its text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "ports/local_file_system.h"
#include "profile_fixture.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::writeText;

TEST(LocalFileSystemTest, ListsTheRegularFilesDirectlyInAFolder) {
  TempFolder temp;
  LocalFileSystem files(temp.path());
  const fs::path folder = temp.path() / "replays";
  EXPECT_TRUE(files.listFiles(folder).empty()) << "a missing folder holds none";

  writeText(folder / "a.json", "{}");
  writeText(folder / "b.json", "");
  writeText(folder / "inner" / "c.json", "{}");
  // Links are followed before the kind is judged: the one to a file counts as a regular file, the
  // one to a folder does not. inner/c.json stays out because the listing does not descend.
  fs::create_symlink(folder / "inner", folder / "link-to-folder");
  fs::create_symlink(folder / "a.json", folder / "link-to-file");
  auto listed = files.listFiles(folder);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed,
            (std::vector<fs::path>{folder / "a.json", folder / "b.json", folder / "link-to-file"}));
}

TEST(LocalFileSystemTest, RemovesAFileAndPassesOverOneThatIsNotThere) {
  TempFolder temp;
  LocalFileSystem files(temp.path());
  const fs::path file = temp.path() / "round.json";
  writeText(file, "{}");
  files.removeFile(file);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_NO_THROW(files.removeFile(file));
  EXPECT_NO_THROW(files.removeFile(temp.path() / "missing" / "round.json"));

  // std::filesystem::remove deletes an empty folder as readily as a file, so the folder is left
  // empty here: with contents, the error could come even without a check of the kind.
  fs::create_directories(temp.path() / "empty");
  EXPECT_THROW(files.removeFile(temp.path() / "empty"), fs::filesystem_error);
  EXPECT_TRUE(fs::is_directory(temp.path() / "empty")) << "a folder is not a file";
}

// Whatever stands at a name the game reads, only a regular file is read, and
// the read never waits: opening a FIFO for reading waits for a writer, which
// held the game's start on a black window.
TEST(LocalFileSystemTest, ReadsOnlyRegularFilesAndNeverBlocks) {
  TempFolder temp;
  LocalFileSystem files(temp.path());
  const fs::path dir = temp.path();
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  // /dev/zero has no end, so reading it would stop only at the 1024-byte limit. The length_error
  // for that is a logic_error, which the runtime_error handler below would not catch, hence its
  // own handler.
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_directories(dir / "folder");
  fs::create_symlink(dir / "loop-b", dir / "loop-a");
  fs::create_symlink(dir / "loop-a", dir / "loop-b");
  fs::create_symlink(dir / "gone.json", dir / "dangling");
  struct Case {
    std::string name;
    std::string message;  // after the path
  };
  for (const Case& c : {
           Case{"fifo", " is a FIFO, not a regular file"},
           Case{"link-to-fifo", " is a FIFO, not a regular file"},
           Case{"zero", " is a device, not a regular file"},
           Case{"folder", " is a folder"},
           Case{"loop-a", " is a link that leads round in a loop"},
           Case{"dangling",
                " is a link to " + (dir / "gone.json").string() + ", which is not there"},
       }) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / c.name;
    bool exists = false;
    ASSERT_NO_THROW(exists = files.exists(path));
    // Present, so that the caller reads it and is told why it cannot; a link
    // to nothing is no file, as it always was.
    EXPECT_EQ(exists, c.name != "dangling");
    try {
      files.readFile(path, 1024);
      ADD_FAILURE() << "read";
    } catch (const std::length_error& e) {
      ADD_FAILURE() << "read on until the limit: " << e.what();
    } catch (const std::runtime_error& e) {
      // rfind with position 0 matches only at the start, so the message must begin with the path
      // and the case's text; more may follow.
      EXPECT_EQ(std::string(e.what()).rfind(path.string() + c.message, 0), 0u) << e.what();
    }
  }

  writeText(dir / "save", "{}");
  fs::create_symlink(dir / "save", dir / "link-to-save");
  EXPECT_EQ(files.readFile(dir / "link-to-save", 1024), "{}") << "a link to a file is followed";
  EXPECT_FALSE(files.exists(dir / "missing"));
}

}  // namespace
}  // namespace morvane
