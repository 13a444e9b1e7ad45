#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ohmara::test {

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "ohmara-test-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a program (no shell) and gives its exit code and what it wrote, or nothing when it
// could not be started.
struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

inline std::optional<ProgramRun> RunProgram(std::vector<std::string> arguments) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (error != 0) {
    ::close(pipeEnds[0]);
    return std::nullopt;
  }
  ProgramRun run;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) run.output.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Waits up to limit for a condition, looking every 50 ms.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// A report of `lines` lines as the report writers send it: CR LF after each, "LINE n" on every
// line so each can be found on its page.
inline std::string NumberedLines(int lines) {
  std::string job;
  for (int i = 1; i <= lines; ++i) job += "LINE " + std::to_string(i) + "\r\n";
  return job;
}

// The number after "Pages:" in pdfinfo's answer, or -1.
inline int PdfPageCount(const std::string& pdfPath) {
  const auto run = RunProgram({"pdfinfo", pdfPath});
  if (!run || run->exitCode != 0) return -1;
  const auto at = run->output.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(run->output.substr(at + 6));
}

// pdftotext -layout, split into pages.
inline std::vector<std::string> PdfPageTexts(const std::string& pdfPath) {
  const auto run = RunProgram({"pdftotext", "-layout", pdfPath, "-"});
  std::vector<std::string> pages;
  if (!run || run->exitCode != 0) return pages;
  std::stringstream stream(run->output);
  for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
    pages.pop_back();  // what follows the last page's form feed
  }
  return pages;
}

}  // namespace ohmara::test
