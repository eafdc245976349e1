#include "ports/local_file_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace morvane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

// A name that another writer may have taken gets this many tries with new
// random parts; to fail them all takes a folder that refuses every name.
constexpr int kCreateAttempts = 8;

#if defined(_WIN32)
int openExclusive(const fs::path& file) {
  return ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
long long writeSome(int fd, const char* data, std::size_t size) {
  return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}
int flushToDisk(int fd) { return ::_commit(fd); }
int closeFile(int fd) { return ::_close(fd); }
void syncFolder(const fs::path&) {}
#else
int openExclusive(const fs::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long long writeSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
int flushToDisk(int fd) { return ::fsync(fd); }
int closeFile(int fd) { return ::close(fd); }

// Makes the rename itself survive a power cut; failing here loses nothing that
// a crash would not, so errors are ignored.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// Writes everything to `fd`, flushes it to the disk and closes it, also when
// it fails.
void writeAndSync(int fd, const fs::path& file, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const long long n = writeSome(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      closeFile(fd);
      fail("cannot write", file, error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (flushToDisk(fd) != 0) {
    const int error = errno;
    closeFile(fd);
    fail("cannot flush", file, error);
  }
  if (closeFile(fd) != 0) fail("cannot close", file, errno);
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// What stands at a name in place of a regular file, as a message says it.
std::string notARegularFile(const fs::path& file, fs::file_type type) {
  const std::string name = file.string();
  switch (type) {
    case fs::file_type::directory:
      return name + " is a folder";
    case fs::file_type::fifo:
      return name + " is a FIFO, not a regular file";
    case fs::file_type::character:
    case fs::file_type::block:
      return name + " is a device, not a regular file";
    case fs::file_type::socket:
      return name + " is a socket, not a regular file";
    default:
      return name + " is not a regular file";
  }
}

// Refuses, before anything opens it, a name that does not lead to a regular
// file: opening a FIFO waits for a writer, and a device may never end.
void requireRegularFile(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  std::error_code ignored;
  const bool link = fs::is_symlink(fs::symlink_status(file, ignored));
  if (error == std::errc::too_many_symbolic_link_levels) {
    throw std::runtime_error(file.string() +
                             (link ? " is a link that leads round in a loop"
                                   : " lies behind links that lead round in a loop"));
  }
  if (status.type() == fs::file_type::not_found && link) {
    throw std::runtime_error(file.string() + " is a link to " +
                             fs::read_symlink(file, ignored).string() + ", which is not there");
  }
  if (error) fail("cannot open", file, error.value());
  if (status.type() != fs::file_type::regular) {
    throw std::runtime_error(notARegularFile(file, status.type()));
  }
}

// Adds what was read, refusing the file as soon as it passes `maxBytes`.
void append(std::string& content, const char* data, std::size_t size, std::size_t maxBytes,
            const fs::path& file) {
  content.append(data, size);
  if (content.size() > maxBytes) {
    throw std::length_error(file.string() + " is larger than " + std::to_string(maxBytes) +
                            " bytes");
  }
}

#if !defined(_WIN32)
fs::file_type typeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::unknown;
}

struct ClosedAtEnd {
  int fd;
  ~ClosedAtEnd() { ::close(fd); }
};
#endif

}  // namespace

LocalFileSystem::LocalFileSystem(fs::path applicationDataFolder)
    : folder_(std::move(applicationDataFolder)) {}

Task<fs::path> LocalFileSystem::applicationDataFolder() { return Task<fs::path>::ready(folder_); }

bool LocalFileSystem::exists(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // A loop of links is there all the same: reading it says what it is.
  if (error == std::errc::too_many_symbolic_link_levels) return true;
  if (status.type() == fs::file_type::not_found) return false;
  if (error) throw fs::filesystem_error("cannot look at", file, error);
  return true;
}

void LocalFileSystem::createEmptyFile(const fs::path& file) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out) fail("cannot create", file, errno ? errno : EACCES);
}

std::string LocalFileSystem::readFile(const fs::path& file, std::size_t maxBytes) {
  return readAtMost(file, maxBytes);
}

std::string LocalFileSystem::readAtMost(const fs::path& file, std::size_t maxBytes) {
  requireRegularFile(file);
  std::string content;
  char buffer[16384];
#if defined(_WIN32)
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) fail("cannot open", file, errno ? errno : EACCES);
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    append(content, buffer, static_cast<std::size_t>(in.gcount()), maxBytes, file);
  }
  if (in.bad()) fail("cannot read", file, errno ? errno : EIO);
#else
  // Whatever was checked above may have been swapped since: opened without
  // waiting, the file is checked again as it was opened.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail("cannot open", file, errno);
  const ClosedAtEnd closed{fd};
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) fail("cannot read", file, errno);
  if (!S_ISREG(opened.st_mode))
    throw std::runtime_error(notARegularFile(file, typeOf(opened.st_mode)));
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot read", file, errno);
    }
    if (n == 0) break;
    append(content, buffer, static_cast<std::size_t>(n), maxBytes, file);
  }
#endif
  return content;
}

std::string LocalFileSystem::randomPart() {
  // Drawn afresh for each name, so that no two processes share a sequence.
  std::random_device device;
  const unsigned long long bits = (static_cast<unsigned long long>(device()) << 32) | device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", bits);
  return text;
}

void LocalFileSystem::writeFileAtomically(const fs::path& file, std::string_view content) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(folder);
  fs::path written;
  int fd = -1;
  for (int attempt = 1; fd < 0; ++attempt) {
    written = file;
    written += std::string(kTemporaryInfix) + randomPart();
    fd = openExclusive(written);
    if (fd >= 0) break;
    const int error = errno;
    // Whatever holds the name is not ours: it is neither written nor removed.
    if (error != EEXIST || attempt == kCreateAttempts) fail("cannot create", written, error);
  }
  // From here on `written` is the file this write created, and only it goes
  // when the write fails.
  try {
    writeAndSync(fd, written, content);
    replaceFile(written, file);
  } catch (...) {
    std::error_code ignored;
    fs::remove(written, ignored);
    throw;
  }
  syncFolder(folder);
}

void LocalFileSystem::replaceFile(const fs::path& written, const fs::path& file) {
  fs::rename(written, file);
}

std::size_t LocalFileSystem::removeStaleTemporaryFiles(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
  std::error_code error;
  if (!fs::is_directory(folder, error)) return 0;
  const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
  std::size_t removed = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!startsWith(entry.path().filename().string(), prefix)) continue;
    // Only plain files: a folder or a link of that name is not one this game wrote.
    if (!fs::is_regular_file(entry.symlink_status(error))) continue;
    const auto written = entry.last_write_time(error);
    if (error || written > staleBefore) continue;
    // One that cannot go stays for the next start; the others still go.
    if (fs::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

void LocalFileSystem::moveAside(const fs::path& from, const fs::path& to) {
  if (fs::exists(to)) fail("will not replace", to, EEXIST);
  fs::rename(from, to);
}

void LocalFileSystem::removeFile(const fs::path& file) {
  // A folder is not a file: fs::remove would take an empty one.
  std::error_code error;
  const auto status = fs::symlink_status(file, error);
  if (status.type() == fs::file_type::not_found) return;
  if (fs::is_directory(status)) fail("will not remove a folder", file, EISDIR);
  fs::remove(file);
}

std::vector<fs::path> LocalFileSystem::listFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  if (!fs::exists(folder, error)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  return files;
}

}  // namespace morvane
