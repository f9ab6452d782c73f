// The species of the open database: a walk over the name records of every entry.
#include "run/species_names.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "database/record_layout.h"
#include "records/setup.h"
#include "slots/lookup.h"
#include "textio/format.h"

namespace veltraq {

bool isdirectdb(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::string rec(DBRECL, ' ');
  // A file shorter than one record fails the read and is refused here.
  if (!f.read(rec.data(), DBRECL)) return false;
  // The directory format (6(1x,i4)), with a seventh field when the file has minerals with an
  // ordering term.
  constexpr std::size_t nfield = 7, fieldw = 5;
  for (std::size_t k = 0; k < nfield; ++k) {
    const std::string_view fld = std::string_view(rec).substr(k * fieldw, fieldw);
    // The search skips the leading blank column. A wholly blank field passes, so a directory
    // without the seventh count is accepted.
    const std::size_t b = fld.find_first_not_of(' ', 1);
    if (fld[0] != ' ') return false;
    if (b == std::string_view::npos) continue;
    const std::string_view num = fld.substr(b);
    const std::size_t d = num[0] == '-' ? 1 : 0;
    // Refuses a lone minus sign and anything but digits up to the field's end: "  12" passes, "12
    // " does not.
    if (d == num.size() || num.find_first_not_of("0123456789", d) != std::string_view::npos) return false;
  }
  return rec.find_first_not_of(' ', nfield * fieldw) == std::string::npos;
}

void readdbdir(Rlimit& rlimit) {
  fmtrd(io.dbunit, 1, dirfmt7,
        {rlimit.nmin1, rlimit.nmin2, rlimit.nmin3, rlimit.nmin4, rlimit.ngas, rlimit.naqs, rlimit.nordm});
  fmtrd(io.dbunit, 2, dirfmt7,
        {rlimit.rec1m1, rlimit.rec1m2, rlimit.rec1m3, rlimit.rec1m4, rlimit.rec1g, rlimit.rec1a,
         rlimit.rec1o});
}

std::vector<Spname> dbspecies(const Rlimit& rlimit) {
  const int nm1234 = rlimit.nmin1 + rlimit.nmin2 + rlimit.nmin3 + rlimit.nmin4;
  const int nmga = nm1234 + rlimit.ngas + rlimit.naqs;
  // A negative nordm counts as no minerals with an ordering term.
  const int nall = nmga + std::max(rlimit.nordm, 0);
  std::vector<Spname> all;
  all.reserve(static_cast<std::size_t>(nall > 0 ? nall : 0));
  int irec = rlimit.rec1m1;
  // Minerals run on from rec1m1 by nxtrec alone; each later group restarts at its own first
  // record. With 10 minerals, 3 gases and 5 aqueous species the restarts fall at 11, 14 and 19.
  // When a group is empty two tests match the same index and the later one must win, so their
  // order matters.
  for (int mga = 1; mga <= nall; ++mga) {
    if (mga == nm1234 + 1) irec = rlimit.rec1g;
    if (mga == nm1234 + rlimit.ngas + 1) irec = rlimit.rec1a;
    if (mga == nmga + 1) irec = rlimit.rec1o;
    Text<20> name;
    Text<30> form;
    fmtrd(io.dbunit, irec, namfmt, {name, form});
    // Indices beyond nmga are minerals with an ordering term, hence class 1 again.
    const int cls = mga <= nm1234 || mga > nmga ? 1 : mga <= nm1234 + rlimit.ngas ? 2 : 3;
    all.push_back({cls, std::string(name.trimmed()), std::string(form.trimmed()), irec});
    irec = nxtrec(rlimit, irec, mga, nm1234);
  }
  return all;
}

const char* clsword(int cls) { return cls == 1 ? "mineral" : cls == 2 ? "gas" : "aqueous"; }

}  // namespace veltraq
