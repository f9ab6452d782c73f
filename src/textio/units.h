// Unit numbers and their connections: the console, sequential text files and files of
// fixed-length records.  Unit 5 is console input and unit 6 console output in both programs.
#pragma once

#include <string>
#include <string_view>

#include "common/file_name.h"
#include "common/fixed_text.h"

namespace veltraq {

// Open unitno on the file name (trailing blanks dropped).
// Given: msgunit, unit for the failure message; status 1 = must exist, 2 = must be new;
//        access 1 = sequential, 2 = fixed-length records of reclen characters;
//        form 1 = formatted, 2 = unformatted.
// Returned: true when opened; false after writing the "nonexistant file" message.
bool openf(int msgunit, int unitno, std::string_view name, int status, int access, int form, int reclen);
template <std::size_t N>
bool openf(int msgunit, int unitno, const Text<N>& name, int status, int access, int form, int reclen) {
  return openf(msgunit, unitno, name.trimmed(), status, access, form, reclen);
}

// Read a file name, one line, from inunit.  Returned: true with the name (trailing blanks
// dropped, blank-padded) in name; false when the line holds more than MAXFNAME bytes, after a
// message on msgunit (the name is not cut: the caller asks again).
bool readfname(int inunit, int msgunit, Text<MAXFNAME>& name);

// Close a unit (output is flushed); closing an unconnected unit does nothing.
void closeu(int unit);
// Position a sequential input unit at its first line.
void rewindu(int unit);
// Step a sequential input unit back: clears the end-of-file state if set, else one line back.
void backspu(int unit);
// True when the unit is connected.
bool connected(int unit);
// Flush every output unit.
void flushall();

// Exit statuses of both programs: the run completed; the run stopped on a limit or on input
// it refuses, after its message; a fatal diagnostic (unreadable input, a failed transfer).
inline constexpr int RUNDONE = 0;
inline constexpr int RUNSTOP = 1;
inline constexpr int RUNFATAL = 2;

// Orderly stop: flush every unit and end the program with the given exit status.
[[noreturn]] void stoprun(int status);
// Fatal fault on a unit: diagnostic "<program>: unit U (file F): what" on standard error,
// every unit flushed, exit status RUNFATAL.
[[noreturn]] void fatal(int unit, std::string_view what);
// Refusal of input that was read but cannot be used: the diagnostic of fatal, exit status
// RUNSTOP.
[[noreturn]] void refuse(int unit, std::string_view what);
// The file now connected to the unit is closed and removed when the program ends with a
// status other than RUNDONE (an output that a failed run must not leave behind).  Every new
// file still open when the program ends with RUNFATAL is removed in any case.
void dropiffail(int unit);
// The files now open are complete: a later stop with RUNFATAL keeps those not marked by
// dropiffail.
void keepoutputs();
// Name used at the start of diagnostics ("veltraq", "kelvaconv").
void setprogname(std::string_view name);

// A hook called by stoprun and fatal just before the process exits (with the exit status);
// fuzz and unit tests install one that does not return (for example a longjmp).
using StopHook = void (*)(int status);
void setstophook(StopHook hook);

// Connections to memory, for tests and tools: input lines from a string, output into a
// string (crlf = true gives text-file line ends, false the console's plain LF).
void usestringin(int unit, std::string text);
void usestringout(int unit, bool crlf);
std::string takestring(int unit);
// Reconnect units 5 and 6 to standard input and output.
void useconsole();

// Let the diagnostics of a sequential input unit name the line last read ("line N", or "after
// line N" at the end of the file), for files whose lines a person finds by number.
void numberlines(int unit);

// True when the unit reads the console and the console is a terminal (a person answering,
// not a script or a pipe).
bool isterminal(int unit);
// The end of the input met on unit: fatal, with "End of file" and what (empty, or the item),
// and at a terminal the words that the dialogue ended before its last answer.
[[noreturn]] void endofinput(int unit, std::string_view what = {});

}  // namespace veltraq
