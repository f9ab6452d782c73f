// The --csv file of a completed run, made from the tabulation file just written.
#include "run/csv_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/csv_table.h"
#include "run/records.h"
#include "textio/format.h"
#include "textio/units.h"

namespace veltraq {

namespace {

// Write text to a new file; false (errno set) when it exists or cannot be written whole.
bool writenew(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t k = ::write(fd, text.data() + done, text.size() - done);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      const int e = errno;
      ::close(fd);
      ::unlink(path.c_str());
      errno = e;
      return false;
    }
    done += static_cast<std::size_t>(k);
  }
  return ::close(fd) == 0;
}

}  // namespace

int writecsv() {
  flushall();
  const std::string tabpath(fnames.tabnam.trimmed());
  std::ifstream in(tabpath, std::ios::binary);
  std::ostringstream tab;
  tab << in.rdbuf();
  std::vector<std::string> titles;
  for (int r = 1; r <= MAXRXN; ++r) titles.emplace_back(reac1.rtitle(r).trimmed());
  const std::string path = tabpath + ".csv";
  if (in && writenew(path, tabcsv(tab.str(), titles, icon.univar == 1))) return 0;
  const std::string why = in ? std::strerror(errno) : "the tabulation file cannot be read";
  fmtwrt(io.conout, "(/,' cannot write ',a,': ',a,/)", {std::string_view(path), std::string_view(why)});
  return 1;
}

}  // namespace veltraq
