// Output options of a run: the tabulation file, the choice of x-y plot files and their names,
// built from a user prefix and fixed suffixes.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/setup.h"
#include "run/questions.h"
#include "run/setup.h"
#include "textio/format.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int nsuffx = 8;  // plot-file suffixes, one per plot file and unit pfunit(i)
constexpr std::size_t sfxlen = 4;   // characters of a suffix (".kxy")
constexpr std::size_t rxnlen = 3;   // characters of a reaction number in a name ("R01")

// Plot-file suffixes in the order of the plot files.
const Arr1<Text<4>, nsuffx> suffx{".kxy", ".gxy", ".hxy", ".sxy", ".cxy", ".vxy", ".dxy", ".2xy"};

constexpr const char* kgrxn1 = "R01";   // reaction number of the first set of KaleidaGraph files
constexpr const char* kgmark = "R#";    // stands for the reaction number in the prefix prompt
constexpr const char* unisfx = ".uxy";  // univariant-curve plot file
constexpr const char* satsfx = ".axy";  // KaleidaGraph file of the saturation curve or EQ3/6 grid
constexpr const char* gridtx = ".[d,[2],k,g,h,s,c,v]xy";  // suffix text of a grid's files

// With --csv, true when the CSV name beside the tabulation name can be made: not longer than a
// file name, not an existing file (else the message of a refused name).
bool csvnameok(const Setup& setup, const Fname& tabnam) {
  if (!setup.csvwanted) return true;
  const std::string csv = std::string(tabnam.trimmed()) + csvsuffix;
  if (csv.size() > MAXFNAME) {
    fmtwrt(io.conout, "(/,' with --csv the name may have ',i3,' bytes at most ... try again',/)",
           {static_cast<std::int32_t>(MAXFNAME - std::string_view(csvsuffix).size())});
    return false;
  }
  struct stat st;
  if (::lstat(csv.c_str(), &st) != 0) return true;
  fmtwrt(io.conout, "(/,' file exists: ',a,' ... try again',/)", {std::string_view(csv)});
  return false;
}

// Ask for the tabulation-file name until a new file opens on tfunit (and, with --csv, its CSV
// name is free).
void opentf(Setup& setup) {
  for (;;) {
    fmtwrt(io.conout, "(/,' specify name for tabulated output file:',/)");
    if (readfname(io.conin, io.conout, setup.fnames.tabnam) && csvnameok(setup, setup.fnames.tabnam) &&
        openf(io.conout, io.tfunit, setup.fnames.tabnam, 2, 1, 1, 0))
      return;
  }
}

// Write the prefix prompt, naming one file or several, with the suffix text in double quotes.
void askpfx(bool onefil, std::string_view sfxtxt) {
  std::string t = onefil ? "(/,' specify prefix for name of x-y plot file;',/,' suffix will be "
                         : "(/,' specify prefix for names of x-y plot files;',/,' suffix will be ";
  t += '"';
  t += sfxtxt;
  t += "\"',/)";
  fmtwrt(io.conout, t.c_str());
}

// Ask for the prefix (the answer's characters before its first blank) until it leaves room for
// the suffix within a file name: at most maxlen bytes.  pfxlen := its length.
// Returned: the prefix itself.
std::string askprefix(Setup& setup, bool onefil, std::string_view sfxtxt, std::size_t maxlen) {
  for (;;) {
    askpfx(onefil, sfxtxt);
    std::string line(2 * MAXFNAME, ' ');
    fmtrd(io.conin, "(a)", {In(line.data(), line.size())});
    const std::size_t len = std::min(line.find(' '), line.size());
    if (len <= maxlen) {
      setup.plottr.pfxlen = static_cast<int>(len);
      return line.substr(0, len);
    }
    fmtwrt(io.conout, "(/,' the prefix is longer than ',i3,' bytes ... try again',/)",
           {static_cast<std::int32_t>(maxlen)});
  }
}

// Generic layout: one set of files for the whole run.
void genplt(Setup& setup) {
  const bool uni = setup.icon.univar == 1;
  setup.plottr.npltf = setup.eq36.eqgrid == 1 ? 8 : uni ? 1 : setup.icon.isat + 7;
  const std::string pfx = askprefix(setup, uni, uni ? unisfx : gridtx, MAXFNAME - sfxlen);
  if (uni) {
    setup.fnames.pltnam(1).assign(pfx + unisfx);
    return;
  }
  for (int i = 1; i <= setup.plottr.npltf; ++i) setup.fnames.pltnam(i).assign(pfx + suffx(i).str());
}

// KaleidaGraph layout: one set of files per reaction, the reaction number after the prefix.
void kgplt(Setup& setup) {
  const bool one = setup.icon.isat == 1 || setup.eq36.eqgrid == 1;
  const bool uni = !one && setup.icon.univar == 1;
  setup.plottr.npltf = one || uni ? 1 : 7;
  const std::string pfx = askprefix(setup, false,
                                    std::string(kgmark) + (one   ? satsfx
                                                           : uni ? unisfx
                                                                 : gridtx),
                                    MAXFNAME - sfxlen - rxnlen) +
                          kgrxn1;
  if (one || uni) {
    setup.fnames.pltnam(1).assign(pfx + (one ? satsfx : unisfx));
    return;
  }
  for (int i = 1; i <= setup.plottr.npltf; ++i) setup.fnames.pltnam(i).assign(pfx + suffx(i).str());
}

}  // namespace

// Tabulation file and plot options: opens tfunit, sets plottr and the plot-file names.
void getout(Setup& setup) {
  opentf(setup);
  if (setup.icon.noninc > 0 && setup.eq36.eqgrid == 0) {
    setup.plottr.pltopt = 0;
    return;
  }
  setup.plottr.pltopt = askmenu(
                            "(/,' specify option for x-y plot files:',/,"
                            "' logK, G, H, S, Cp, and V of reaction: ',/,"
                            "'      1 = do not generate plot files ',/,"
                            "'      2 = generate plot files in generic format',/,"
                            "'      3 = generate plot files in KaleidaGraph format',/)",
                            3) -
                        1;
  if (setup.plottr.pltopt == 1)
    genplt(setup);
  else if (setup.plottr.pltopt == 2)
    kgplt(setup);
}

}  // namespace veltraq
