// Records of fixed-length-record files, read and written by record number.
#include <errno.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "textio/unit_table.h"
#include "textio/units.h"

namespace veltraq {

// Writes one whole record; a format's slash or end of line in a direct write lands here with the
// next record number.
void putrecord(int unit, Unit& u, int rec, std::string_view text) {
  if (u.mode != Unit::direct) fatal(unit, "record write to a unit without fixed-length records");
  if (!u.writable) fatal(unit, "record write to a file opened for reading");
  if (rec < 1) fatalf(unit, "invalid record number %d", rec);
  auto len = static_cast<std::size_t>(u.reclen);
  if (text.size() > len)
    fatalf(unit, "record %d: %zu characters written to records of %d", rec, text.size(), u.reclen);
  std::string buf(text);
  // Blanks fill the record to its full length, so nothing of a longer earlier text survives in it.
  buf.resize(len, ' ');
  // Records count from 1 with no separators: record 3 of length 80 starts at byte 160. Widening
  // before the product avoids int overflow.
  off_t off = static_cast<off_t>(rec - 1) * static_cast<off_t>(len);
  const char* s = buf.data();
  std::size_t n = len;
  while (n > 0) {
    // May write fewer bytes than asked, hence the loop over the remainder.
    ssize_t k = ::pwrite(u.fd, s, n, off);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) fatalf(unit, "write error in record %d: %s", rec, std::strerror(errno));
    s += k;
    off += k;
    n -= static_cast<std::size_t>(k);
  }
}

// Needs no writable check, since direct files are opened either read-only or read-write.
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
  // A partial last record is fatal too: with length 80, a 200-byte file gives only 40 bytes for
  // record 3.
  if (got < len) fatalf(unit, "End of file: record %d beyond end of file", rec);
}


}  // namespace veltraq
