// Standard output written in large blocks with the system's write, every write checked.
#include "programs/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textio/units.h"

namespace {
constexpr std::size_t flushsize = 1 << 16;  // bytes buffered before a write
constexpr int stdoutfd = 1;
}  // namespace

namespace veltraq {

void StandardOutput::put(std::string_view text) {
  buffer_.append(text);
  if (buffer_.size() >= flushsize) flush();
}

void StandardOutput::flush() {
  const char* at = buffer_.data();
  std::size_t left = buffer_.size();
  while (left > 0) {
    const ssize_t k = ::write(stdoutfd, at, left);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      const char* why = k < 0 ? std::strerror(errno) : "nothing could be written";
      std::fprintf(stderr, "%s: standard output: write error: %s\n", program_, why);
      std::exit(RUNFATAL);
    }
    at += k;
    left -= static_cast<std::size_t>(k);
  }
  buffer_.clear();
}

int StandardOutput::finish(int status) {
  flush();
  return status;
}

}  // namespace veltraq
