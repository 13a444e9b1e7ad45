#include "base/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ohmara {
namespace {

// More links in a row than this is a loop, as the system itself counts.
constexpr int kMostLinks = 40;
constexpr std::size_t kUniqueLetters = 6;  // mkstemp's XXXXXX

std::string Describe(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (path itself when it is no link). A dangling link
// gives the missing target, so the save creates it there.
bool FollowLinks(std::string& path, int& error) {
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), PATH_MAX);
    if (length < 0) {
      error = errno;
      return false;
    }
    const std::string next(target.data(), static_cast<std::size_t>(length));
    path = next.starts_with('/') ? next : FolderOf(path) + next;
  }
  error = ELOOP;
  return false;
}

}  // namespace

std::string ReplaceFile(const std::string& given, std::string_view bytes) {
  std::string path = given;
  if (int error = 0; !FollowLinks(path, error)) return Describe(given, error);

  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  // Renaming over a file needs only the folder's permission: ask the file's own, and keep a
  // read-only file read-only even for a user whom the system would let write it.
  if (exists && S_ISREG(old.st_mode) &&
      ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) {
    return given + " is read-only: make the file writable and try again";
  }

  std::string pattern = path + std::string(kSavingMark) + std::to_string(::getpid()) + "-" +
                        std::string(kUniqueLetters, 'X');
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Describe(given, errno);
  const std::string temp(name.data());

  if (exists) {
    // The owner only changes for a user allowed to give files away; the mode always stays.
    (void)!::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    // mkstemp creates the file private to its owner; give it the usual mode of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }

  int error = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return Describe(given, error);
  }
  return {};
}

int RemoveStaleSaveFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    const auto mark = name.rfind(kSavingMark);
    if (mark == std::string_view::npos || mark == 0) continue;
    const std::string_view tail = name.substr(mark + kSavingMark.size());  // PID-XXXXXX
    long pid = 0;
    const auto [end, failed] = std::from_chars(tail.data(), tail.data() + tail.size(), pid);
    if (failed != std::errc() || pid <= 0 ||
        static_cast<std::size_t>(tail.data() + tail.size() - end) != kUniqueLetters + 1 ||
        *end != '-') {
      continue;
    }
    // Another copy of the program may be saving right now: its files stay.
    if (pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace ohmara
