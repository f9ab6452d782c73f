// The report's records of a run: the range cautions of the rows written (for the CSV form), the
// caution lines and phases of the current table, and the plot buffer with the edited fields of
// the plot files' x values.
#pragma once

#include <vector>

#include "common/arrays.h"
#include "records/row_cautions.h"
#include "records/setup.h"
#include "records/slots.h"

namespace veltraq {

// The range cautions of the table rows written, per reaction (index ireac - 1), for the CSV
// form; collected only when keep is set.
struct TableCautions {
  bool keep = false;
  std::vector<RowCautions> rows;
};

// The table being written: caution lines written in it, and the phase of each mineral slot at
// the previous row, to number the transitions crossed since.
struct Tablerows {
  int mkdone = 0, pdone = 0;
  Arr1<int, NSLOT> phprev;
};

// Plot value buffer (row, table, file); a cell left at 0 has no value.
struct Pbuffr {
  Arr3<double, MAXINC, MAXISO, 8> pbuf;
};

// The pair fields (a blank and E14.7) of the x values and the third variable of each grid
// point of a generic plot, with the value each shows: those values are the same for every
// reaction at a point, so each is edited once per run and copied after.  A slot whose value
// differs from the one asked for is edited anew.
struct Pfields {
  static constexpr int width = 15, slots = 3;  // x, the increment variable, the third variable
  struct Field {
    double v = 0.0;
    bool set = false;
    char text[width];
  };
  Field f[MAXINC][MAXISO][slots];
};

// Everything the tabulation and plot writers keep between the rows of a run.
struct Report {
  TableCautions tabcautions;
  Tablerows rows;
  Pbuffr pbuffr;
  Pfields pfields;
};

}  // namespace veltraq
