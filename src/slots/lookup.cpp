// Species lookup by name: a linear scan over the name records of a range of entries, in the
// database image held in memory.
#include "slots/lookup.h"

#include "database/fixed_fields.h"
#include "database/record_layout.h"
#include "run/records.h"
#include "slots/records.h"
#include "textio/units.h"

namespace veltraq {

void loaddb(std::string_view path) {
  auto bytes = thermo::read_file(std::string(path));
  if (!bytes) fatal(io.dbunit, bytes.error());
  dbmem.path = path;
  dbmem.image = thermo::RecordImage{std::move(*bytes)};
  const Rlimit& d = rlimit;
  thermo::Directory dir{{d.nmin1, d.nmin2, d.nmin3, d.nmin4, d.ngas, d.naqs, d.nordm},
                        {d.rec1m1, d.rec1m2, d.rec1m3, d.rec1m4, d.rec1g, d.rec1a, d.rec1o}};
  dbmem.table = thermo::direct_access_table(dbmem.image, dir);
}

// Given: irec, first record of an entry; mga, its species index; nm1234, number of minerals.
// Returned: first record of the next entry (the step is the entry's number of records).
int nxtrec(int irec, int mga, int nm1234) {
  const int n1 = rlimit.nmin1;
  const int n12 = n1 + rlimit.nmin2;
  const int n123 = n12 + rlimit.nmin3;
  if (rlimit.nordm > 0 && mga > nm1234 + rlimit.ngas + rlimit.naqs)
    return irec + ORDREC;  // minerals with an ordering term
  if (mga > nm1234) return irec + GASREC;  // gases and aqueous species alike
  if (mga <= n1) return irec + MINREC;
  if (mga <= n12) return irec + MINREC + 1;
  if (mga <= n123) return irec + MINREC + 2;
  return irec + MINREC + 3;
}

// Given: name; firstrec, first record of species first; first..last, species index range;
// nm1234, number of minerals.  Returned: see lookup.h.  Reads record r of each candidate only.
bool match(const Text<20>& name, Text<30>& formula, int& recno, int firstrec, int first, int last,
           int nm1234) {
  if (last < first) return false;
  const auto layout = thermo::field_layout(namfmt).value();
  Text<20> work;
  int irec = firstrec;
  for (int mga = first;; ++mga) {
    auto rec = dbmem.image.record(irec);
    if (!rec) fatal(io.dbunit, rec.error());
    // Text fields cannot fail to read.
    (void)thermo::read_fields(*rec, layout, {work, formula});
    if (work == name) {
      recno = irec;
      return true;
    }
    if (mga == last) return false;
    irec = nxtrec(irec, mga, nm1234);
  }
}

bool matchmin(const Text<20>& name, Text<30>& formula, int& recno) {
  const int nm1234 = rlimit.nmin1 + rlimit.nmin2 + rlimit.nmin3 + rlimit.nmin4;
  const int nmga = nm1234 + rlimit.ngas + rlimit.naqs;
  return match(name, formula, recno, rlimit.rec1m1, 1, nm1234, nm1234) ||
         match(name, formula, recno, rlimit.rec1o, nmga + 1, nmga + rlimit.nordm, nm1234);
}

}  // namespace veltraq
