// The programs installed into a scratch prefix, run from a folder of their own far from the
// build tree: the prefix made by cmake --install, commands with environment settings, and a
// pseudo-terminal for runs that must see a person at the console.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_program.h"

namespace fs = std::filesystem;

// Install the build tree into a fresh prefix of the running test.  Returned: the prefix.
inline fs::path installprefix() {
  const fs::path prefix = scratchdir("prefix");
  const std::string cmd = std::string("'") + CMAKE_EXE + "' --install '" + VELTRAQ_BUILD_DIR + "' --prefix '" +
                          prefix.string() + "' > '" + (prefix / "install.log").string() + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << readfile(prefix / "install.log");
  return prefix;
}

// Run the shell command line cmd (program and arguments, already quoted) in dir with input on
// standard input and env (assignments "NAME=value ...") before it.
inline RunResult runin(const fs::path& dir, const std::string& env, const std::string& cmd,
                       const std::string& input) {
  writefile(dir / ".stdin", input);
  const std::string line = "cd '" + dir.string() + "' && " + env + " " + cmd + " < .stdin > .stdout 2> .stderr";
  const int raw = std::system(line.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readfile(dir / ".stdout");
  r.err = readfile(dir / ".stderr");
  for (const char* f : {".stdin", ".stdout", ".stderr"}) fs::remove(dir / f);
  return r;
}

// A program on a pseudo-terminal: each answer is typed once the text written so far ends with
// its cue.  Returned: everything the terminal showed (the program's text and the echo of the
// answers, LF line ends) and the exit status (-1 when it was stopped because a cue never came).
struct TerminalStep {
  std::string cue, answer;
};
// An answer that closes the input (Ctrl-D at the start of a line) rather than typing a line.
inline const std::string endofinput = "\x04";

inline RunResult runterminal(const std::string& exe, const fs::path& dir, const std::vector<TerminalStep>& steps) {
  constexpr int waitms = 20000;  // a cue that has not come by then will not come
  int fd = -1;
  const pid_t pid = forkpty(&fd, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) _exit(127);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  RunResult r;
  if (pid < 0) return r;
  auto readmore = [&]() {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitms) <= 0) return false;
    char buf[4096];
    const ssize_t k = ::read(fd, buf, sizeof buf);
    if (k <= 0) return false;
    for (ssize_t i = 0; i < k; ++i)
      if (buf[i] != '\r') r.out += buf[i];  // the terminal ends every line with CR LF
    return true;
  };
  bool stuck = false;
  std::size_t from = 0;  // where the text after the last answer's echo begins
  auto waitfor = [&](auto done) {
    while (!done())
      if (!readmore()) return false;
    return true;
  };
  for (const TerminalStep& s : steps) {
    // The cue must be the end of what came after the last echo.
    if (!waitfor([&] { return r.out.size() >= from + s.cue.size() && r.out.ends_with(s.cue); })) {
      stuck = true;
      break;
    }
    if (s.answer == endofinput) {
      if (::write(fd, endofinput.data(), 1) != 1) break;
      from = r.out.size();
      continue;
    }
    const std::string line = s.answer + "\n";
    from = r.out.size();  // the program waits for the answer: the echo comes next
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
    // The echo may come in one piece with the program's next text.
    std::size_t at = std::string::npos;
    if (!waitfor([&] { return (at = r.out.find(line, from)) != std::string::npos; })) {
      stuck = true;
      break;
    }
    from = at + line.size();
  }
  if (stuck) ::kill(pid, SIGKILL);
  while (readmore()) {
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  ::close(fd);
  r.status = !stuck && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}
