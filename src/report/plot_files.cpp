// x-y plot files of the reaction properties: the generic layout (one file per property, x-y
// pairs in blocks per table) and the KaleidaGraph layout (one set of files per reaction, a
// matrix with one column per isopleth, written from the buffer at the last row of the run).
// A plot file that could not be created leaves its unit unconnected; writes to it are skipped.
#include "report/plot_files.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "records/setup.h"
#include "records/solvent.h"
#include "report/option_summary.h"
#include "report/plots.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int GENERIC = 1, KALEIDA = 2;  // values of pltopt

// Seven-character column names by k = iopt + 2 iplot - 2: isopleth, increment, third variable.
const Arr1<Text<7>, 6> isov2{"D(g/cc)", "P(bars)", "T(degC)", "T(degC)", "T(degC)", "P(bars)"};
const Arr1<Text<7>, 6> incv2{"T(degC)", "T(degC)", "D(g/cc)", "P(bars)", "P(bars)", "T(degC)"};
const Arr1<Text<7>, 6> var32{"P(bars)", "D(g/cc)", "P(bars)", "D(g/cc)", "D(g/cc)", "D(g/cc)"};
// Property names of plot files 1 to 6.
const Arr1<Text<13>, 6> pprop{"logK",         "delG (cal)",    "delH (cal)",
                              "delS (cal/K)", "delCp (cal/K)", "delV (cc)"};

constexpr const char* pairfmt = "(2(1x,e14.7))";
constexpr const char* row9fmt = "(9(e14.7,2x))";
constexpr const char* row12fmt = "(12(e14.7,2x))";
constexpr int MAXCOL = 11;  // matrix columns of a KaleidaGraph file

// Saturation-curve run or the EQ3/6 grid: the isopleth variable is the plotted x.
bool satrun(const Setup& setup) { return setup.icon.isat == 1 || setup.eq36.eqgrid == 1; }

// The (iopt, iplot) entry of the column tables, as one index.
int kidx(const Setup& setup) { return setup.icon.iopt + 2 * setup.icon.iplot - 2; }

// First letter of a column name.
std::string_view initial(const Text<7>& t) { return std::string_view(t.c.data(), 1); }

// Write to plot file i when the run has it and it was created.
void pwrite(const Setup& setup, int i, const char* tmpl, std::span<const Out> items) {
  if (i <= setup.plottr.npltf && connected(io.pfunit(i))) fmtwrt(io.pfunit(i), tmpl, items);
}
void pwrite(const Setup& setup, int i, const char* tmpl, std::initializer_list<Out> items = {}) {
  pwrite(setup, i, tmpl, std::span<const Out>(items.begin(), items.size()));
}

// True when cell (row, table) lies inside the buffer.
bool inbuffer(int row, int table) { return row >= 1 && row <= MAXINC && table >= 1 && table <= MAXISO; }

// Put the stamp of reaction ireac (R01 .. R99) after the prefix of plot name i.
void setstamp(Setup& setup, int i, int ireac) {
  char stamp[8];
  std::snprintf(stamp, sizeof stamp, "R%02d", ireac);
  for (int c = 0; c < 3; ++c) setup.fnames.pltnam(i)(setup.plottr.pfxlen + 1 + c) = stamp[c];
}

// An x-y pair line of the generic layout, as pairfmt edits it: each value after one blank,
// under E14.7.
constexpr int PAIRW = 14, PAIRD = 7;

// Append one blank and the E14.7 field of v to s.
void pairfield(std::string& s, double v) {
  s += ' ';
  editereal(s, PAIRW, PAIRD, v);
}

// The pair field of v in slot k of grid point (row, table), from pfields when it holds v
// (bit for bit), else edited and kept there; rows beyond the grid edited into scratch.
std::string_view pointfield(Pfields& pfields, int row, int table, int k, double v, std::string& scratch) {
  if (!inbuffer(row, table)) {
    scratch.clear();
    pairfield(scratch, v);
    return scratch;
  }
  Pfields::Field& f = pfields.f[row - 1][table - 1][k];
  if (!f.set || std::bit_cast<std::uint64_t>(f.v) != std::bit_cast<std::uint64_t>(v)) {
    scratch.clear();
    pairfield(scratch, v);
    if (scratch.size() != Pfields::width) return scratch;  // (every finite value fits)
    scratch.copy(f.text, Pfields::width);
    f.v = v;
    f.set = true;
  }
  return std::string_view(f.text, Pfields::width);
}

// Write the line of fields xf and yf to plot file i when the run has it and it was created.
void pairline(const Setup& setup, int i, std::string_view xf, std::string_view yf) {
  if (i > setup.plottr.npltf) return;
  Unit* u = lineunit(io.pfunit(i));
  if (u == nullptr) return;
  std::string& line = linebuffer(*u);
  line.append(xf);
  line.append(yf);
  endline(io.pfunit(i), *u);
}

// Generic layout, one row: pairs written at once (rows of univariant runs are stored).
void genericrow(const Setup& setup, Report& rep, const Arr1<double, 3>& tpd, int itab, int iline,
                const Arr1<double, 6>& prop, int domflg, int errflg, int klost, int xall, int xhsvcp,
                int xcp) {
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  const double xiso = tpd(tpdmap.isoaxis(o, p)), xinc = tpd(tpdmap.incaxis(o, p));
  const double xdep = tpd(tpdmap.depaxis(o, p) - setup.icon.isat);
  if (setup.icon.univar == 1) {
    const bool lost = klost == 1 || xall == 1 || domflg == 1 || errflg == 1;
    if (inbuffer(iline, itab)) rep.pbuffr.pbuf(iline, itab, 1) = lost ? 0.0 : xinc;
    return;
  }
  if (domflg == 1 || errflg == 1 || xall == 1) return;
  std::string xs, ys;
  const std::string_view xf = pointfield(rep.pfields, iline, itab, 0, satrun(setup) ? xiso : xinc, xs);
  const int nprop = (xhsvcp == 1) ? 2 : 6;  // a ΔG-only row has log K and ΔG
  for (int f = 1; f <= nprop; ++f) {
    if (f == 5 && xcp == 1) continue;  // TRANSITION: no ΔCp
    ys.clear();
    pairfield(ys, prop(f));
    pairline(setup, f, xf, ys);
  }
  // Files 7 and 8: the other variables against x.
  if (satrun(setup)) {
    pairline(setup, 7, xf, pointfield(rep.pfields, iline, itab, 1, xinc, ys));
    pairline(setup, 8, xf, pointfield(rep.pfields, iline, itab, 2, xdep, ys));
  } else {
    pairline(setup, 7, xf, pointfield(rep.pfields, iline, itab, 2, xdep, ys));
  }
}

// KaleidaGraph layout, one row: stored in the buffer when it has values.
void kaleidarow(const Setup& setup, Pbuffr& pbuffr, const Arr1<double, 3>& tpd, int itab, int iline,
                const Arr1<double, 6>& prop, int domflg, int errflg, int klost, int xall, int xhsvcp,
                int xcp) {
  if (domflg == 1 || errflg == 1 || klost == 1 || xall == 1 || !inbuffer(iline, itab)) return;
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  const double xinc = tpd(tpdmap.incaxis(o, p));
  if (setup.icon.univar == 1) {
    pbuffr.pbuf(iline, itab, 1) = xinc;
    return;
  }
  for (int f = 1; f <= 6; ++f) {
    const bool omit = (xhsvcp == 1 && f > 2) || (xcp == 1 && f == 5);
    if (!omit) pbuffr.pbuf(iline, itab, f) = prop(f);
  }
  pbuffr.pbuf(iline, itab, 7) = tpd(tpdmap.depaxis(o, p) - setup.icon.isat);
  pbuffr.pbuf(iline, itab, 8) = xinc;
}

// Generic univariant run at its last row: one block per log K value to file 1, listing the
// isopleths where that log K was found.
void flushunivar(const Setup& setup, const Pbuffr& pbuffr) {
  const int nk = std::min(setup.grid.nlogk, MAXINC);
  for (int i = 1; i <= nk; ++i) {
    pwrite(setup, 1, "(/,' LOG K = ',e12.5,' ; ',a10,', ',a10,' = ',/)",
           {setup.grid.Kmin + (i - 1) * setup.grid.Kinc, headmp.isohdr(setup.icon.iopt, setup.icon.iplot),
            headmp.inchdr(setup.icon.iopt, setup.icon.iplot)});
    for (int j = 1; j <= std::min(setup.grid.niso, MAXISO); ++j)
      if (pbuffr.pbuf(i, j, 1) != 0.0)
        pwrite(setup, 1, pairfmt, {setup.grid.isomin + (j - 1) * setup.grid.isoinc, pbuffr.pbuf(i, j, 1)});
  }
  if (setup.grid.nlogk > MAXINC && connected(io.pfunit(1)))
    fmtwrt(io.conout,
           "(/,' plot file ',a20,': only the first ',i2,' of ',i6,' log K values',' fit the plot buffer',/)",
           {setup.fnames.pltnam(1), MAXINC, setup.grid.nlogk});
}

// One matrix line: x followed by the values.
void matrixline(const Setup& setup, int f, const char* tmpl, double x, const std::vector<double>& vals) {
  std::vector<Out> items;
  items.reserve(vals.size() + 1);
  items.emplace_back(x);
  for (double v : vals) items.emplace_back(v);
  pwrite(setup, f, tmpl, std::span<const Out>(items));
}

// KaleidaGraph layout at the last row of the run: the buffer as matrices.
void flushkaleida(const Setup& setup, const Pbuffr& pbuffr) {
  const auto& b = pbuffr.pbuf;
  if (setup.eq36.eqgrid == 1) {
    for (int i = 1; i <= std::min(setup.icon.noninc, MAXINC); ++i)
      matrixline(setup, 1, row9fmt, setup.grid.oddv1(i),
                 {setup.grid.oddv2(i), b(i, 1, 7), b(i, 1, 1), b(i, 1, 2), b(i, 1, 3), b(i, 1, 4), b(i, 1, 5),
                  b(i, 1, 6)});
  } else if (setup.icon.isat == 1) {
    for (int i = 1; i <= std::min(setup.grid.nv2, MAXINC); ++i) {
      const double x = (i == 1 && setup.grid.v2min == 0.0) ? satend.satlow(setup.icon.iopt)
                                                           : setup.grid.v2min + (i - 1) * setup.grid.v2inc;
      matrixline(
          setup, 1, row9fmt, x,
          {b(i, 1, 8), b(i, 1, 7), b(i, 1, 1), b(i, 1, 2), b(i, 1, 3), b(i, 1, 4), b(i, 1, 5), b(i, 1, 6)});
    }
  } else if (setup.icon.univar == 1) {
    for (int j = 1; j <= std::min(setup.grid.niso, MAXISO); ++j) {
      std::vector<double> vals;
      for (int i = 1; i <= std::min(setup.grid.nlogk, MAXCOL); ++i) vals.push_back(b(i, j, 1));
      matrixline(setup, 1, row12fmt, setup.grid.isomin + (j - 1) * setup.grid.isoinc, vals);
    }
  } else {
    for (int f = 1; f <= setup.plottr.npltf; ++f)
      for (int l = 1; l <= std::min(setup.grid.nv2, MAXINC); ++l) {
        std::vector<double> vals;
        for (int j = 1; j <= std::min(setup.grid.niso, MAXCOL); ++j) vals.push_back(b(l, j, f));
        matrixline(setup, f, row12fmt, setup.grid.v2min + (l - 1) * setup.grid.v2inc, vals);
      }
  }
}

// Generic layout: the heading of a block.
void genericheads(const Setup& setup, const Arr1<double, 3>& tpd) {
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  const Text<10>& iso = headmp.isohdr(o, p);
  const Text<10>& inc = headmp.inchdr(o, p);
  const Text<10>& dep = headmp.dephdr(o, p);
  if (satrun(setup)) {
    for (int i = 1; i <= 6; ++i) pwrite(setup, i, "(/,1x,a10,', ',a13,/)", {iso, pprop(i)});
    pwrite(setup, 7, "(/,1x,a10,', ',a10,/)", {iso, inc});
    pwrite(setup, 8, "(/,1x,a10,', ',a10,/)", {iso, dep});
  } else {
    const double xiso = tpd(tpdmap.isoaxis(o, p));
    for (int i = 1; i <= 6; ++i)
      pwrite(setup, i, "(/,1x,a10,' = ',f10.4,' ; ', a10,', ',a13,/)", {iso, xiso, inc, pprop(i)});
    pwrite(setup, 7, "(/,1x,a10,' = ',f10.4,' ; ', a10,', ',a10,/)", {iso, xiso, inc, dep});
  }
}

// KaleidaGraph layout: the headings of the matrix of file i.
void kaleidaheads(const Setup& setup, int i) {
  const int k = kidx(setup);
  std::vector<Out> items;
  if (satrun(setup)) {
    items = {isov2(k), incv2(k), var32(k)};
    for (int f = 1; f <= 6; ++f) items.emplace_back(pprop(f));
    pwrite(setup, i, "(/,3(a7,2x),6(a13,2x))", std::span<const Out>(items));
  } else if (setup.icon.univar == 1) {
    pwrite(setup, i, "(/,1x,a1,'-logK grid: ',a7)", {initial(isov2(k)), incv2(k)});
    items = {isov2(k)};
    for (int j = 1; j <= std::min(setup.grid.nlogk, MAXCOL); ++j) {
      items.emplace_back(initial(incv2(k)));
      items.emplace_back(setup.grid.Kmin + (j - 1) * setup.grid.Kinc);
    }
    pwrite(setup, i, "(/,a7,11(2x,a1,'(logK =',e11.4,')'))", std::span<const Out>(items));
  } else {
    if (i < 7)
      pwrite(setup, i, "(/,1x,a1,'-',a1,' grid: ',a13)", {initial(isov2(k)), initial(incv2(k)), pprop(i)});
    else
      pwrite(setup, i, "(/,1x,a1,'-',a1,' grid: ',a7)", {initial(isov2(k)), initial(incv2(k)), var32(k)});
    items = {incv2(k)};
    for (int j = 1; j <= std::min(setup.grid.niso, MAXCOL); ++j) {
      items.emplace_back(isov2(k));
      items.emplace_back(setup.grid.isomin + (j - 1) * setup.grid.isoinc);
    }
    pwrite(setup, i, "(/,a7,11(2x,a7,' =',e11.4))", std::span<const Out>(items));
  }
}

// Open plot file i as a new file; report a failure on the console, else write its header.
void openplot(const Setup& setup, int i) {
  if (openf(io.conout, io.pfunit(i), setup.fnames.pltnam(i), 2, 1, 1, 0))
    plttop(setup, i);
  else
    freewrt(io.conout, {" cannot open plot file ", i});
}

}  // namespace

void plttop(const Setup& setup, int i) {
  if (i > setup.plottr.npltf || !connected(io.pfunit(i))) return;
  const int u = io.pfunit(i);
  fmtwrt(u, "(/,' ***** VELTRAQ: input/output specifications for', ' this run',/)");
  wrtsrc(setup, u);
  fmtwrt(u,
         "('            VELTRAQ-GENERATED  TAB FILE  containing ', /,'            tabulated "
         "reaction properties: ',a20)",
         {setup.fnames.tabnam});
  wrtop2(setup, i);
}

void pltrxn(Setup& setup, int ireac) {
  const bool newset = setup.plottr.pltopt == KALEIDA && ireac > 1;
  if (newset)
    for (int i = 1; i <= setup.plottr.npltf; ++i) closeu(io.pfunit(i));
  if (newset && ireac > MAXSTAMP) {
    if (ireac == MAXSTAMP + 1)
      fmtwrt(io.conout,
             "(/,' plot files are named for reactions 1 to ',i2,' only;',/,' no plot files are written for "
             "reaction ',i4,' and later',/)",
             {MAXSTAMP, ireac});
    return;
  }
  if (newset)
    for (int i = 1; i <= setup.plottr.npltf; ++i) setstamp(setup, i, ireac);
  if (setup.plottr.pltopt == KALEIDA || ireac == 1)
    for (int i = 1; i <= setup.plottr.npltf; ++i) openplot(setup, i);
  for (int i = 1; i <= setup.plottr.npltf; ++i)
    pwrite(setup, i, "(//,' REACTION ',i2, /,' TITLE: ',a80)", {ireac, setup.reac1.rtitle(ireac)});
}

void pltln1(const Setup& setup, Report& rep, const Arr1<double, 3>& tpd) {
  if (setup.plottr.pltopt == GENERIC) {
    if (setup.icon.univar != 1) genericheads(setup, tpd);
    return;
  }
  for (int i = 1; i <= setup.plottr.npltf; ++i) kaleidaheads(setup, i);
  rep.pbuffr.pbuf.fill(0.0);  // every file's cells, so no value of the previous reaction remains
}

void pltrep(const Setup& setup, Report& rep, const Arr1<double, 3>& tpd, int itab, int iline, double logK,
            double dG, double dH, double dS, double dCp, double dV, int domflg, int errflg, int klost,
            int xall, int xhsvcp, int xcp) {
  const Arr1<double, 6> prop{logK, dG, dH, dS, dCp, dV};
  if (setup.plottr.pltopt == GENERIC)
    genericrow(setup, rep, tpd, itab, iline, prop, domflg, errflg, klost, xall, xhsvcp, xcp);
  else
    kaleidarow(setup, rep.pbuffr, tpd, itab, iline, prop, domflg, errflg, klost, xall, xhsvcp, xcp);
  const bool last = itab >= setup.grid.niso && iline >= setup.grid.nv2 &&
                    (setup.eq36.eqgrid == 0 || iline >= setup.icon.noninc);
  if (!last) return;
  if (setup.plottr.pltopt == KALEIDA)
    flushkaleida(setup, rep.pbuffr);
  else if (setup.icon.univar == 1)
    flushunivar(setup, rep.pbuffr);
}

void wrtop2(const Setup& setup, int i) {
  if (i > setup.plottr.npltf || !connected(io.pfunit(i))) return;
  wrtsum(setup, io.pfunit(i), "(/,'*********** summary of option switches ',/)",
         "(/,'*********** summary of state conditions ',/)");
  fmtwrt(io.pfunit(i), "(/,86('*'))");
}

}  // namespace veltraq
