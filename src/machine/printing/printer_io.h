#pragma once

#include <cerrno>
#include <string>
#include <string_view>

namespace ohmara {

// An open file descriptor, closed when it goes out of scope.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Writes all of bytes to a blocking descriptor. Gives 0, or the errno of the failure.
int WriteAll(int fd, std::string_view bytes);

// "what: the system's reason" for a failed call that set errno to error.
std::string SystemErrorText(std::string_view what, int error);

}  // namespace ohmara
