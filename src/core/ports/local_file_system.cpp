#include "ports/local_file_system.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace morvane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

long processId() {
#if defined(_WIN32)
  return _getpid();
#else
  return static_cast<long>(getpid());
#endif
}

#if !defined(_WIN32)
void writeAndSync(const fs::path& file, std::string_view content) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) fail("cannot create", file, errno);
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail("cannot write", file, error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail("cannot flush", file, error);
  }
  if (::close(fd) != 0) fail("cannot close", file, errno);
}

// Makes the rename itself survive a power cut; failing here loses nothing that
// a crash would not, so errors are ignored.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
void writeAndSync(const fs::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) fail("cannot create", file, EACCES);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.flush();
  if (!out) fail("cannot write", file, EIO);
}
void syncFolder(const fs::path&) {}
#endif

}  // namespace

LocalFileSystem::LocalFileSystem(fs::path applicationDataFolder)
    : folder_(std::move(applicationDataFolder)) {}

Task<fs::path> LocalFileSystem::applicationDataFolder() { return Task<fs::path>::ready(folder_); }

bool LocalFileSystem::exists(const fs::path& file) { return fs::exists(file); }

void LocalFileSystem::createEmptyFile(const fs::path& file) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out) fail("cannot create", file, errno ? errno : EACCES);
}

std::string LocalFileSystem::readFile(const fs::path& file, std::size_t maxBytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail("cannot open", file, errno ? errno : EACCES);
  std::string content;
  char buffer[16384];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > maxBytes) {
      throw std::length_error(file.string() + " is larger than " + std::to_string(maxBytes) +
                              " bytes");
    }
  }
  if (in.bad()) fail("cannot read", file, EIO);
  return content;
}

void LocalFileSystem::writeFileAtomically(const fs::path& file, std::string_view content) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(folder);
  // Unique per process and write, so two programs saving at once never write
  // into each other's temporary file.
  fs::path written = file;
  written += ".tmp-" + std::to_string(processId()) + "-" + std::to_string(++writes_);
  try {
    writeAndSync(written, content);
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

void LocalFileSystem::moveAside(const fs::path& from, const fs::path& to) {
  if (fs::exists(to)) fail("will not replace", to, EEXIST);
  fs::rename(from, to);
}

}  // namespace morvane
