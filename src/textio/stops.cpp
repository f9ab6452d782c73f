// Orderly and fatal stops: flushing, the diagnostic on standard error, the stop hook.
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

namespace {

// Name at the start of diagnostics (a function-local static, usable during start-up).
std::string& progname() {
  static std::string name = program_invocation_short_name;
  return name;
}

StopHook stophook = nullptr;

// withline: name the line of a numbered unit (a diagnostic about what was read there; a
// refusal of the file as a whole names no line).
std::string where(int unit, bool withline) {
  const Unit& u = unitref(unit);
  std::string s = progname() + ": unit " + std::to_string(unit);
  if (!u.name.empty() && u.numbered && withline)
    s += " (file " + u.name + (u.eof ? ", after line " : ", line ") + std::to_string(u.starts.size()) + ")";
  else if (!u.name.empty())
    s += " (file " + u.name + ")";
  return s;
}

}  // namespace

void fatalf(int unit, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  fatal(unit, buf);
}

void stoprun(int status) {
  flushall();
  if (status != RUNDONE) dropfailed(status);
  if (stophook) stophook(status);
  std::exit(status);
}

namespace {

// The diagnostic "<program>: unit U (file F): what" on standard error, then the end of the
// program with the given status.
[[noreturn]] void diagstop(int unit, std::string_view what, int status) {
  static bool infatal = false;
  std::string msg = where(unit, status == RUNFATAL) + ": " + std::string(what) + "\n";
  if (!infatal) {
    infatal = true;  // a failing flush below must not recurse
    flushall();
  }
  writeall(2, msg.data(), msg.size());
  infatal = false;
  dropfailed(status);
  if (stophook) stophook(status);
  std::exit(status);
}

}  // namespace

void fatal(int unit, std::string_view what) { diagstop(unit, what, RUNFATAL); }

void refuse(int unit, std::string_view what) { diagstop(unit, what, RUNSTOP); }

void setprogname(std::string_view name) { progname() = name; }

void setstophook(StopHook hook) { stophook = hook; }

void fatalunitno(int unit) {
  std::string msg = progname() + ": unit " + std::to_string(unit) + ": invalid unit number\n";
  flushall();
  writeall(2, msg.data(), msg.size());
  dropfailed(RUNFATAL);
  if (stophook) stophook(RUNFATAL);
  std::exit(RUNFATAL);
}

}  // namespace veltraq
