#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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

  fs::create_directories(temp.path() / "empty");
  EXPECT_THROW(files.removeFile(temp.path() / "empty"), fs::filesystem_error);
  EXPECT_TRUE(fs::is_directory(temp.path() / "empty")) << "a folder is not a file";
}

}  // namespace
}  // namespace morvane
