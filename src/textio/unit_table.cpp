// Unit table: the console, sequential text files and string units; line transfers,
// positioning and flushing.
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int coninunit = 5;
constexpr int conoutunit = 6;
constexpr std::size_t flushsize = 1 << 16;    // output buffered before a write to the file
constexpr std::size_t readchunk = 1 << 16;    // console bytes asked for per read
constexpr std::size_t compactsize = 1 << 14;  // console input kept before consumed bytes are dropped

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

// Flush the output buffer of a sequential unit to its file.
void flushunit(int unit, Unit& u) {
  if ((u.mode != Unit::conout && u.mode != Unit::seqout) || u.out.empty()) return;
  bool ok = writeall(u.fd, u.out.data(), u.out.size());
  u.out.clear();
  if (!ok) fatalf(unit, "write error: %s", std::strerror(errno));
}

}  // namespace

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

void disconnect(int unit, Unit& u) {
  flushunit(unit, u);
  if (u.fd > 2) ::close(u.fd);
  u = Unit{};
}

Unit& unitref(int unit) {
  if (unit < 0 || unit > maxunit) fatalunitno(unit);
  return *table()[static_cast<std::size_t>(unit)];
}

namespace {

// The unit, connected in one of the modes of a direction (the console, a file, a string);
// fatal otherwise, saying which: "read from a unit that is not connected" and the like.
Unit& directed(int unit, std::initializer_list<Unit::Mode> modes, const char* act, const char* direction) {
  Unit& u = unitref(unit);
  if (std::find(modes.begin(), modes.end(), u.mode) == modes.end())
    fatal(unit, std::string(act) + (u.mode == Unit::none ? " a unit that is not connected"
                                                         : std::string(" a unit not connected for sequential ") + direction));
  return u;
}

}  // namespace

Unit& inunit(int unit) { return directed(unit, {Unit::conin, Unit::seqin, Unit::strin}, "read from", "input"); }

Unit& outunit(int unit) { return directed(unit, {Unit::conout, Unit::seqout, Unit::strout}, "write to", "output"); }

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
  if (u.crlf)
    u.out.append("\r\n", 2);
  else
    u.out += '\n';
  if (u.out.size() >= flushsize && u.mode != Unit::strout) flushunit(unit, u);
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

void dropiffail(int unit) { unitref(unit).dropfail = true; }

void keepoutputs() {
  for (auto& p : table()) p->created = false;
}

void dropfailed(int status) {
  for (auto& p : table()) {
    Unit& u = *p;
    if (u.mode == Unit::none || !(u.dropfail || (u.created && status == RUNFATAL))) continue;
    if (u.fd > 2) ::close(u.fd);
    if (!u.name.empty()) ::unlink(u.name.c_str());
    u = Unit{};
  }
}

void useconsole() {
  auto& t = table();
  disconnect(coninunit, *t[coninunit]);
  disconnect(conoutunit, *t[conoutunit]);
  connectconsole(*t[coninunit], *t[conoutunit]);
}

}  // namespace veltraq
