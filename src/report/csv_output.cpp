// The --csv file of a completed run, made from the tabulation file just written.
#include "report/csv_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <expected>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "database/covariance.h"
#include "database/default_search.h"
#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "report/csv_table.h"
#include "report/tabulation.h"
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

// The name of the species whose entry begins at record rec of the database held in memory;
// empty when no entry begins there.
std::string recordname(const Dbmem& dbmem, int rec) {
  const thermo::TableEntry* e = dbmem.table.at_record(rec);
  return e == nullptr ? std::string() : std::string(dbmem.table.info(*e).name.trimmed());
}

// The standard deviation of dG (cal/mol) of reactions 1..MAXRXN from the covariance of the
// enthalpies in the file beside the database the run read (H2O exact): NaN for a reaction with
// a species without an entry, and for every reaction when there is no such file.  Error: the
// file cannot be read or is malformed (its message).
std::expected<std::vector<double>, std::string> reactionsigmas(const Setup& setup) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> sigma(MAXRXN, nan);
  const std::filesystem::path cov = std::filesystem::path(setup.dbmem.path).parent_path() / defaultcov;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(cov, ec)) return sigma;
  auto table = thermo::read_covariance_file(cov);
  if (!table) return std::unexpected(table.error());
  for (int r = 1; r <= MAXRXN; ++r) {
    std::vector<std::pair<double, std::size_t>> terms;
    bool covered = true;
    auto add = [&](int n, const auto& coef, const auto& rec) {
      for (int j = 1; j <= n && covered; ++j) {
        const std::size_t k = table->find(recordname(setup.dbmem, rec(r, j)));
        covered = k != thermo::CovarianceTable::npos;
        terms.emplace_back(coef(r, j), k);
      }
    };
    add(setup.reac2.nm(r), setup.reac2.cmin, setup.reac2.rmin);
    add(setup.reac2.ng(r), setup.reac2.cgas, setup.reac2.rgas);
    add(setup.reac2.na(r), setup.reac2.caqs, setup.reac2.raqs);
    if (covered)
      sigma[static_cast<std::size_t>(r - 1)] =
          std::sqrt(std::max(0.0, thermo::combination_covariance(*table, terms, terms)));
  }
  return sigma;
}

}  // namespace

int writecsv(const Run& run) {
  const Setup& setup = run.setup;
  flushall();
  const std::string tabpath(setup.fnames.tabnam.trimmed());
  std::ifstream in(tabpath, std::ios::binary);
  std::ostringstream tab;
  tab << in.rdbuf();
  std::vector<std::string> titles;
  for (int r = 1; r <= MAXRXN; ++r) titles.emplace_back(setup.reac1.rtitle(r).trimmed());
  const std::string path = tabpath + csvsuffix;
  const auto sigma = reactionsigmas(setup);
  keepoutputs();
  if (in && sigma &&
      writenew(path, tabcsv(tab.str(), titles, setup.icon.univar == 1, *sigma, run.report.tabcautions.rows)))
    return RUNDONE;
  const int err = errno;
  const bool written = in && sigma;  // the write itself failed
  const std::string why = !in ? "the tabulation file cannot be read" : !sigma ? sigma.error() : std::strerror(err);
  const int status = written && err != EEXIST ? RUNFATAL : RUNSTOP;
  std::fprintf(stderr, "veltraq: cannot write %s: %s\n", path.c_str(), why.c_str());
  return status;
}

}  // namespace veltraq
