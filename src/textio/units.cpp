// Unit table: console, sequential text files, fixed-length-record files and string units;
// line and record transfers, flushing, orderly and fatal stops.
#include "textio/units.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "textio/format.h"
#include "textio/unit_table.h"

namespace {

constexpr int coninunit = 5;
constexpr int conoutunit = 6;
constexpr std::size_t flushsize = 1 << 16;   // output buffered before a write to the file
constexpr std::size_t readchunk = 1 << 16;   // console bytes asked for per read
constexpr std::size_t compactsize = 1 << 14; // console input kept before consumed bytes are dropped

std::string progname = program_invocation_short_name;
StopHook stophook = nullptr;

void connectconsole(Unit& in, Unit& out) {
  in = Unit{};
  in.mode = Unit::conin;
  in.fd = 0;
  out = Unit{};
  out.mode = Unit::conout;
  out.fd = 1;
}

// The units, never destroyed: output is flushed at exit after static destructors may have run.
std::vector<std::unique_ptr<Unit>>& table() {
  static auto* t = [] {
    auto* v = new std::vector<std::unique_ptr<Unit>>(maxunit + 1);
    for (auto& u : *v) u = std::make_unique<Unit>();
    connectconsole(*(*v)[coninunit], *(*v)[conoutunit]);
    std::atexit(flushall);
    return v;
  }();
  return *t;
}

// Write all of s to fd; false on a write error.
bool writeall(int fd, const char* s, std::size_t n) {
  while (n > 0) {
    ssize_t k = ::write(fd, s, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    s += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// Flush the output buffer of a sequential unit to its file.
void flushunit(int unit, Unit& u) {
  if ((u.mode != Unit::conout && u.mode != Unit::seqout) || u.out.empty()) return;
  bool ok = writeall(u.fd, u.out.data(), u.out.size());
  u.out.clear();
  if (!ok) fatalf(unit, "write error: %s", std::strerror(errno));
}

// Read more console input into u.data; false when none is left.
bool fillconsole(Unit& u) {
  if (u.fdeof) return false;
  std::size_t old = u.data.size();
  u.data.resize(old + readchunk);
  ssize_t k;
  do k = ::read(u.fd, u.data.data() + old, readchunk);
  while (k < 0 && errno == EINTR);
  u.data.resize(old + (k > 0 ? static_cast<std::size_t>(k) : 0));
  if (k <= 0) u.fdeof = true;
  return k > 0;
}

// Byte at offset i of u.data, reading console input as needed; -1 past the end.
int byteat(Unit& u, std::size_t i) {
  while (i >= u.data.size())
    if (u.mode != Unit::conin || !fillconsole(u)) return -1;
  return static_cast<unsigned char>(u.data[i]);
}

void disconnect(int unit, Unit& u) {
  flushunit(unit, u);
  if (u.fd > 2) ::close(u.fd);
  u = Unit{};
}

std::string where(int unit) {
  const Unit& u = unitref(unit);
  std::string s = progname + ": unit " + std::to_string(unit);
  if (!u.name.empty()) s += " (file " + u.name + ")";
  return s;
}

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

// Open the file for the given status and access; the descriptor or -1.
int openfile(const std::string& path, int status, int access) {
  int flags = status == 1 ? O_RDONLY : ((access == 2 ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL);
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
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
bool connectfile(int unitno, const std::string& path, int status, int access, int reclen) {
  if (access == 2 && reclen < 1) return false;
  Unit& slot = unitref(unitno);
  disconnect(unitno, slot);
  int fd = openfile(path, status, access);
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
  slot = std::move(u);
  return true;
}

}  // namespace

Unit& unitref(int unit) {
  if (unit < 0 || unit > maxunit) {
    std::fprintf(stderr, "%s: unit %d: invalid unit number\n", progname.c_str(), unit);
    flushall();
    if (stophook) stophook(2);
    std::exit(2);
  }
  return *table()[static_cast<std::size_t>(unit)];
}

Unit& inunit(int unit) {
  Unit& u = unitref(unit);
  if (u.mode != Unit::conin && u.mode != Unit::seqin && u.mode != Unit::strin)
    fatal(unit, u.mode == Unit::none ? "read from a unit that is not connected"
                                     : "read from a unit not connected for sequential input");
  return u;
}

Unit& outunit(int unit) {
  Unit& u = unitref(unit);
  if (u.mode != Unit::conout && u.mode != Unit::seqout && u.mode != Unit::strout)
    fatal(unit, u.mode == Unit::none ? "write to a unit that is not connected"
                                     : "write to a unit not connected for sequential output");
  return u;
}

bool nextline(Unit& u, std::string_view& line) {
  if (u.mode == Unit::conin) {
    flushall();  // prompts appear before the answer is awaited
    if (u.pos > compactsize) {
      u.data.erase(0, u.pos);
      u.pos = 0;
    }
    if (u.skiplf) {
      u.skiplf = false;
      if (byteat(u, u.pos) == '\n') ++u.pos;
    }
  }
  if (byteat(u, u.pos) < 0) {
    u.eof = true;
    return false;
  }
  std::size_t start = u.pos, i = start;
  int c;
  while ((c = byteat(u, i)) >= 0 && c != '\n' && c != '\r') ++i;
  std::size_t next = i;
  if (c == '\n') {
    next = i + 1;
  } else if (c == '\r') {
    next = i + 1;
    if (u.mode == Unit::conin && next == u.data.size())
      u.skiplf = true;  // do not wait for input just to see whether a LF follows
    else if (next < u.data.size() && u.data[next] == '\n')
      ++next;
  }
  if (u.mode != Unit::conin) u.starts.push_back(start);
  u.pos = next;
  u.eof = false;
  line = std::string_view(u.data.data() + start, i - start);
  return true;
}

void endoutline(int unit, Unit& u) {
  if (u.crlf) u.out += '\r';
  u.out += '\n';
  if (u.out.size() >= flushsize && u.mode != Unit::strout) flushunit(unit, u);
}

void putrecord(int unit, Unit& u, int rec, std::string_view text) {
  if (u.mode != Unit::direct) fatal(unit, "record write to a unit without fixed-length records");
  if (!u.writable) fatal(unit, "record write to a file opened for reading");
  if (rec < 1) fatalf(unit, "invalid record number %d", rec);
  auto len = static_cast<std::size_t>(u.reclen);
  if (text.size() > len)
    fatalf(unit, "record %d: %zu characters written to records of %d", rec, text.size(), u.reclen);
  std::string buf(text);
  buf.resize(len, ' ');
  off_t off = static_cast<off_t>(rec - 1) * static_cast<off_t>(len);
  const char* s = buf.data();
  std::size_t n = len;
  while (n > 0) {
    ssize_t k = ::pwrite(u.fd, s, n, off);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) fatalf(unit, "write error in record %d: %s", rec, std::strerror(errno));
    s += k;
    off += k;
    n -= static_cast<std::size_t>(k);
  }
}

void getrecord(int unit, Unit& u, int rec, std::string& buf) {
  if (u.mode != Unit::direct) fatal(unit, "record read from a unit without fixed-length records");
  if (rec < 1) fatalf(unit, "invalid record number %d", rec);
  auto len = static_cast<std::size_t>(u.reclen);
  buf.resize(len);
  off_t off = static_cast<off_t>(rec - 1) * static_cast<off_t>(len);
  std::size_t got = 0;
  while (got < len) {
    ssize_t k = ::pread(u.fd, buf.data() + got, len - got, off + static_cast<off_t>(got));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    got += static_cast<std::size_t>(k);
  }
  if (got < len) fatalf(unit, "End of file: record %d beyond end of file", rec);
}

void fatalf(int unit, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  fatal(unit, buf);
}

bool openf(int msgunit, int unitno, const Text<20>& name, int status, int access, int form, int reclen) {
  auto valid = [](int code) { return code == 1 || code == 2; };
  std::string path(name.trimmed());
  // A name holding a NUL is refused: the system would cut it there and open another file.
  if (valid(status) && valid(access) && valid(form) && path.find_first_not_of(' ') != std::string::npos &&
      path.find('\0') == std::string::npos && connectfile(unitno, path, status, access, reclen))
    return true;
  fmtwrt(msgunit, "(/,' nonexistant file or invalid specifications',' ... try again',/)");
  return false;
}

void closeu(int unit) { disconnect(unit, unitref(unit)); }

void rewindu(int unit) {
  Unit& u = unitref(unit);
  if (u.mode != Unit::seqin && u.mode != Unit::strin) fatal(unit, "rewind of a unit that is not a sequential input file");
  u.pos = 0;
  u.eof = false;
  u.starts.clear();
}

void backspu(int unit) {
  Unit& u = unitref(unit);
  if (u.mode != Unit::seqin && u.mode != Unit::strin) fatal(unit, "backspace of a unit that is not a sequential input file");
  if (u.eof) {
    u.eof = false;
  } else if (!u.starts.empty()) {
    u.pos = u.starts.back();
    u.starts.pop_back();
  }
}

bool connected(int unit) { return unitref(unit).mode != Unit::none; }

void flushall() {
  auto& t = table();
  for (std::size_t i = 0; i < t.size(); ++i) flushunit(static_cast<int>(i), *t[i]);
}

void stoprun(int status) {
  flushall();
  if (stophook) stophook(status);
  std::exit(status);
}

void fatal(int unit, std::string_view what) {
  static bool infatal = false;
  std::string msg = where(unit) + ": " + std::string(what) + "\n";
  if (!infatal) {
    infatal = true;  // a failing flush below must not recurse
    flushall();
  }
  writeall(2, msg.data(), msg.size());
  infatal = false;
  if (stophook) stophook(2);
  std::exit(2);
}

void setprogname(std::string_view name) { progname = name; }

void setstophook(StopHook hook) { stophook = hook; }

void usestringin(int unit, std::string text) {
  Unit& u = unitref(unit);
  disconnect(unit, u);
  u.mode = Unit::strin;
  u.data = std::move(text);
}

void usestringout(int unit, bool crlf) {
  Unit& u = unitref(unit);
  disconnect(unit, u);
  u.mode = Unit::strout;
  u.crlf = crlf;
}

std::string takestring(int unit) {
  Unit& u = unitref(unit);
  std::string s;
  if (u.mode == Unit::strout) s.swap(u.out);
  return s;
}

void useconsole() {
  auto& t = table();
  disconnect(coninunit, *t[coninunit]);
  disconnect(conoutunit, *t[conoutunit]);
  connectconsole(*t[coninunit], *t[conoutunit]);
}
