// Support shared by the fuzz targets: stops of the program turned into a normal return,
// scratch files, string-backed console units and fuzz data taken apart byte by byte.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "textio/units.h"

using namespace veltraq;

namespace fuzz {

// Thrown by the stop hook: the exit status the program would have ended with.  Unwinding
// (rather than a longjmp) runs the destructors of the frames left, so the leak checker
// still sees only real leaks.
struct Stopped {
  int status;
};

[[noreturn]] inline void throwstop(int status) { throw Stopped{status}; }

// Run body with stops caught.  A completed run (0), an orderly stop on a limit or refused
// input (1) and a fatal diagnostic (2) are the outcomes the programs define; any other status
// is a fault and aborts the run.
// Returned: -1 when body returned, else the stop status.
template <class F>
int guarded(F body) {
  setstophook(throwstop);
  int status = -1;
  try {
    body();
  } catch (const Stopped& s) {
    status = s.status;
  }
  setstophook(nullptr);
  if (status != -1 && status != RUNDONE && status != RUNSTOP && status != RUNFATAL) std::abort();
  return status;
}

// A private scratch folder for this process, on a memory file system when there is one;
// removed when the fuzzer exits.
inline const std::string& scratch() {
  static const std::string dir = [] {
    std::string t = access("/dev/shm", W_OK) == 0 ? "/dev/shm/veltraq-fuzz-XXXXXX"
                                                  : "/tmp/veltraq-fuzz-XXXXXX";
    if (!mkdtemp(t.data())) std::abort();
    return t;
  }();
  static const bool cleanup = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(scratch(), ec);
           }) == 0;
  }();
  (void)cleanup;
  return dir;
}

// Path of a scratch file relative to the working folder; the programs take names of at
// most 20 characters, so the target works inside the scratch folder.
inline void enterscratch() {
  static bool done = [] { return chdir(scratch().c_str()) == 0; }();
  if (!done) std::abort();
}

// Replace the file name (in the working folder) by the given bytes.
inline void putfile(const char* name, std::string_view bytes) {
  int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) std::abort();
  while (!bytes.empty()) {
    ssize_t k = ::write(fd, bytes.data(), bytes.size());
    if (k <= 0) std::abort();
    bytes.remove_prefix(static_cast<std::size_t>(k));
  }
  ::close(fd);
}

// Console input from answers, console output into a string that the target drops.
inline void consolestrings(std::string answers) {
  usestringin(5, std::move(answers));
  usestringout(6, false);
}

// Reader of the fuzz data: single bytes first, the rest as text.
struct Bytes {
  const std::uint8_t* p;
  std::size_t n;
  std::uint8_t take() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  // Text up to the next LF (the LF is consumed), at most max bytes.
  std::string line(std::size_t max) {
    std::string s;
    while (n > 0 && s.size() < max) {
      char c = static_cast<char>(take());
      if (c == '\n') break;
      s += c;
    }
    return s;
  }
  std::string rest() { return std::string(reinterpret_cast<const char*>(p), n); }
};

}  // namespace fuzz
