// Opening files on units: openf with its status, access and form codes.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "textio/format.h"
#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr std::size_t readchunk = 1 << 16;  // bytes read at a time when a file is loaded
constexpr std::size_t longline = 4 * MAXFNAME;  // characters of a name answer examined

// Load a whole file into an input unit; false on failure.
bool loadfile(int fd, std::string& data) {
  char buf[readchunk];
  for (;;) {
    ssize_t k = ::read(fd, buf, sizeof buf);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) return false;
    if (k == 0) return true;
    data.append(buf, static_cast<std::size_t>(k));
  }
}

// Open the file for the given status and access; the descriptor or -1 (exists: a new file was
// asked for and the name is taken).
int openfile(const std::string& path, int status, int access, bool& exists) {
  int flags = status == 1 ? O_RDONLY : ((access == 2 ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL);
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  exists = fd < 0 && status == 2 && errno == EEXIST;
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Connect unitno to the file, closing what it was connected to; false when the file cannot
// be opened as asked (the unit is then left unconnected).
bool connectfile(int unitno, const std::string& path, int status, int access, int reclen, bool& exists) {
  exists = false;
  if (access == 2 && reclen < 1) return false;
  Unit& slot = unitref(unitno);
  disconnect(unitno, slot);
  int fd = openfile(path, status, access, exists);
  if (fd < 0) return false;
  Unit u;
  u.name = path;
  if (access == 2) {
    u.mode = Unit::direct;
    u.fd = fd;
    u.reclen = reclen;
    u.writable = status == 2;
  } else if (status == 1) {
    u.mode = Unit::seqin;
    bool ok = loadfile(fd, u.data);
    ::close(fd);
    if (!ok) return false;
  } else {
    u.mode = Unit::seqout;
    u.fd = fd;
    u.crlf = true;
  }
  u.created = status == 2;
  slot = std::move(u);
  return true;
}

}  // namespace

bool openf(int msgunit, int unitno, std::string_view name, int status, int access, int form, int reclen) {
  auto valid = [](int code) { return code == 1 || code == 2; };
  std::string path(name.substr(0, name.find_last_not_of(' ') + 1));
  bool exists = false;
  // A name holding a NUL is refused: the system would cut it there and open another file.
  if (valid(status) && valid(access) && valid(form) && path.find_first_not_of(' ') != std::string::npos &&
      path.find('\0') == std::string::npos && connectfile(unitno, path, status, access, reclen, exists))
    return true;
  if (exists)
    fmtwrt(msgunit, "(/,' file exists: ',a,' ... try again',/)", {std::string_view(path)});
  else
    fmtwrt(msgunit, "(/,' nonexistant file or invalid specifications',' ... try again',/)");
  return false;
}

bool readfname(int inunit, int msgunit, Text<MAXFNAME>& name) {
  // A line longer than any name it may hold: what lies beyond is seen, not cut off.
  std::string line(longline, ' ');
  fmtrd(inunit, "(a)", {In(line.data(), line.size())});
  const std::size_t len = line.find_last_not_of(' ') + 1;
  if (len <= MAXFNAME) {
    name.assign(std::string_view(line).substr(0, len));
    return true;
  }
  fmtwrt(msgunit, "(/,' the name is longer than ',i3,' bytes ... try again',/)",
         {static_cast<std::int32_t>(MAXFNAME)});
  return false;
}


}  // namespace veltraq
