/*
 * Finds a free name beside an unreadable file and moves the file there.
 */
#include "ports/file_system.h"

namespace morvane {

std::filesystem::path keepUnreadableFile(FileSystem& files, const std::filesystem::path& file,
                                         std::string_view stamp) {
  const std::string base = file.filename().string() + ".unreadable-" + std::string(stamp);
  std::filesystem::path kept = file;
  kept.replace_filename(base);
  // With the plain name and "-2" taken, this gives "-3", not "-2-3".
  for (int n = 2; files.exists(kept); ++n) kept.replace_filename(base + "-" + std::to_string(n));
  files.moveAside(file, kept);
  return kept;
}

}  // namespace morvane
