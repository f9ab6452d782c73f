// Species lookup by name in the table of the database held in memory (the index by name the
// library's lookup uses too), and the loading of the image into memory.
#include "slots/lookup.h"

#include <algorithm>

#include "database/fixed_fields.h"
#include "database/record_layout.h"
#include "records/setup.h"
#include "records/slots.h"
#include "textio/units.h"

namespace veltraq {

void loaddb(Dbmem& dbmem, const Rlimit& rlimit, std::string_view path) {
  auto bytes = thermo::read_file(std::string(path));
  if (!bytes) fatal(io.dbunit, bytes.error());
  dbmem.path = path;
  dbmem.image = thermo::RecordImage{std::move(*bytes)};
  // The calculator takes the minerals from the first mineral record on, entry after entry (see
  // nxtrec), whatever the directory gives as the first records of the later mineral classes;
  // its table holds the entries at those records.
  const Rlimit& d = rlimit;
  const int m2 = d.rec1m1 + d.nmin1 * MINREC, m3 = m2 + d.nmin2 * (MINREC + 1),
            m4 = m3 + d.nmin3 * (MINREC + 2);
  thermo::Directory dir{{d.nmin1, d.nmin2, d.nmin3, d.nmin4, d.ngas, d.naqs, d.nordm},
                        {d.rec1m1, m2, m3, m4, d.rec1g, d.rec1a, d.rec1o}};
  dbmem.table = thermo::direct_access_table(dbmem.image, dir);
}

// Given: irec, first record of an entry; mga, its species index; nm1234, number of minerals.
// Returned: first record of the next entry (the step is the entry's number of records).
int nxtrec(const Rlimit& rlimit, int irec, int mga, int nm1234) {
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

// Given: name; first..last, species index range (the table's entries are in species index
// order from 1).  Returned: see lookup.h.  The table's name index gives the first entry of the
// range with the name; the entries before it (or the whole range, for a miss) are those a scan
// of the name records would read, so the first of them whose name record lies beyond the end
// of the file stops the run.
bool match(const Dbmem& dbmem, const Text<20>& name, Text<30>& formula, int& recno, int first, int last) {
  const thermo::SpeciesTable& t = dbmem.table;
  // A directory with negative counts gives indices without an entry: none is searched there.
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(t.entries.size()));
  if (last < first) return false;
  const thermo::TableEntry* hit = nullptr;
  int stop = last;
  auto lo = std::lower_bound(t.by_name.begin(), t.by_name.end(), name.view(),
                             [](const auto& p, std::string_view k) { return p.first.view() < k; });
  for (; lo != t.by_name.end() && lo->first == name; ++lo) {
    const int mga = lo->second + 1;
    if (mga >= first && mga <= last) {
      hit = &t.entries[static_cast<std::size_t>(lo->second)];
      stop = mga;
      break;
    }
  }
  for (int mga = first; mga <= stop; ++mga) {
    const thermo::TableEntry& e = t.entries[static_cast<std::size_t>(mga - 1)];
    if (e.fault && e.fault->record == e.record) fatal(io.dbunit, e.fault->message);
  }
  const thermo::TableEntry& last_read = hit ? *hit : t.entries[static_cast<std::size_t>(last - 1)];
  formula = t.info(last_read).formula;
  if (hit) recno = hit->record;
  return hit != nullptr;
}

bool matchmin(const Dbmem& dbmem, const Rlimit& rlimit, const Text<20>& name, Text<30>& formula, int& recno) {
  const int nm1234 = rlimit.nmin1 + rlimit.nmin2 + rlimit.nmin3 + rlimit.nmin4;
  const int nmga = nm1234 + rlimit.ngas + rlimit.naqs;
  return match(dbmem, name, formula, recno, 1, nm1234) ||
         match(dbmem, name, formula, recno, nmga + 1, nmga + rlimit.nordm);
}

}  // namespace veltraq
