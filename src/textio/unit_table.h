// The table of units and the line and record transfers beneath formatted and free-format I/O.
// Internal to textio.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltraq {

// One connection.  Input is held in data (a whole file or string, or what has been read so
// far from the console); output accumulates in out until flushed.
struct Unit {
  enum Mode : unsigned char { none, conin, conout, seqin, seqout, direct, strin, strout };
  Mode mode = none;
  std::string name;          // file name; empty for the console and string units
  int fd = -1;               // file descriptor (console, sequential output, direct files)
  bool crlf = false;         // output line end: CR LF when true, else LF
  // Sequential input.
  std::string data;
  std::size_t pos = 0;       // offset of the next line in data
  bool eof = false;          // the last read met the end of the file
  bool fdeof = false;        // console: no more input can be read
  bool skiplf = false;       // console: a lone CR ended the last line; skip a following LF
  std::vector<std::size_t> starts;  // offsets of the lines read so far (for backspu)
  bool numbered = false;     // diagnostics name the line last read
  // Output.
  std::string out;
  // Fixed-length records.
  int reclen = 0;
  bool writable = false;
  // Removed when the program ends with a status other than RUNDONE.
  bool dropfail = false;
  // Made by the program (opened as a new file).
  bool created = false;
};

// Highest unit number accepted.
inline constexpr int maxunit = 999;

// The unit's record; a unit number outside 0..maxunit is fatal.
Unit& unitref(int unit);
// The unit's record when it is connected in one of the given directions, else fatal.
Unit& inunit(int unit);
Unit& outunit(int unit);

// Next line of a sequential input unit, without its terminator; false at the end of the file
// (the unit's end-of-file state is then set).  The view lasts until the next call.
bool nextline(Unit& u, std::string_view& line);
// End the line held in u.out from offset start: append the line terminator, flush when large.
void endoutline(int unit, Unit& u);

// Record rec of a fixed-length-record unit: write text blank-filled to the record length;
// read into buf (fatal when the record lies beyond the end of the file).
void putrecord(int unit, Unit& u, int rec, std::string_view text);
void getrecord(int unit, Unit& u, int rec, std::string& buf);

// Flush the unit's output, close its file and leave it unconnected.
void disconnect(int unit, Unit& u);
// Write all n bytes of s to fd; false on a write error.
bool writeall(int fd, const char* s, std::size_t n);
// Close and remove the files of a run that failed with the given status: those of the units
// marked by dropiffail, and with the fatal status every file the run created and had not
// closed (an output it did not complete).
void dropfailed(int status);
// Fatal: a unit number outside 0..maxunit (reported without a unit record).
[[noreturn]] void fatalunitno(int unit);

// Fatal fault with a formatted description.
[[noreturn]] void fatalf(int unit, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace veltraq
