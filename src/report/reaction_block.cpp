// Per-reaction block of the tabulation file: banner, title, stoichiometry, the species and the
// reaction at 25 °C and 1 bar, and the heading of the property table.  The species data are
// printed as read; the evaluation counts missing data as zeros.
#include <initializer_list>
#include <span>

#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "report/plots.h"
#include "report/tabulation.h"
#include "slots/reaction.h"
#include "textio/format.h"

namespace veltraq {

namespace {

constexpr double BSCALE = 1.0e3;   // b of a heat-capacity function as printed
constexpr double CSCALE = 1.0e-5;  // c of a heat-capacity function as printed
constexpr double A1SCALE = 10.0;   // aqueous a1 as printed, and so on
constexpr double A2SCALE = 1.0e-2;
constexpr double A4SCALE = 1.0e-4;
constexpr double C2SCALE = 1.0e-4;
constexpr double OMSCALE = 1.0e-5;

const Text<20> wname("H2O");
const Text<11> hyphen("-----------");

const char* const ROWTPL =
    "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,1x, 1x,f10.0,1x, 1x,f9.1,2x, 1x,f9.1,2x, 1x,f9.1,/)";
// Heat-capacity coefficients a, b, c and their upper temperature limit of a mineral or a gas.
const char* const CPTPL = "(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x,3x, f7.2)";
const char* const CAUTPL = "(' CAUTION: INCOMPLETE DATA FOR ONE OR MORE SPECIES',//)";

// Heading of a table of reaction properties, with the column names of the run's layout.
void tabhdr(const Setup& setup) {
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  fmtwrt(io.tfunit,
         "(50x,' DELTA G  ',1x, 1x,' DELTA H  ',1x, 1x,' DELTA S  ',1x, 1x,' DELTA V  ',1x, ' DELTA Cp "
         "',1x,/, 2x,a10,2x,a10,2x,a10, 2x,'  LOG K   ',1x, 1x,'  (cal)   ',1x, 1x,'  (cal)   ',1x, "
         "1x,' (cal/K)  ',1x, 1x,'   (cc)   ',1x, 1x,' (cal/K)  ',1x,/, 3(2x,10('-')),1x,6(1x,10('-'),1x))",
         {headmp.isohdr(o, p), headmp.inchdr(o, p), headmp.dephdr(o, p)});
}

// Stoichiometry lines of the species whose coefficient has the sign sgn (-1 reactants, 1 products).
void stoich(const Slots& slots, const Setup& setup, int ireac, int sgn) {
  const int tf = io.tfunit;
  auto takes = [sgn](double c) { return sgn < 0 ? c < 0.0 : c > 0.0; };
  for (int j = 1; j <= setup.reac2.nm(ireac); ++j) {
    const double c = setup.reac2.cmin(ireac, j);
    if (takes(c)) fmtwrt(tf, "(6x,f9.3,3x,a20,3x,a30)", {c, slots.mnames.mname(j), slots.mnames.mform(j)});
  }
  for (int j = 1; j <= setup.reac2.ng(ireac); ++j) {
    const double c = setup.reac2.cgas(ireac, j);
    if (takes(c))
      fmtwrt(tf, "(6x,f9.3,3x,a20,3x,a20)",
             {c, slots.gnames.gname(j), slots.gnames.gform(j).view().substr(0, 20)});
  }
  for (int j = 1; j <= setup.reac2.na(ireac); ++j) {
    const double c = setup.reac2.caqs(ireac, j);
    if (takes(c)) fmtwrt(tf, "(6x,f9.3,3x,a20,3x,a30)", {c, slots.anames.aname(j), slots.anames.aform(j)});
  }
  if (setup.reac2.nw(ireac) == 1 && takes(setup.reac2.ch2o(ireac)))
    fmtwrt(tf, "(6x,f9.3,3x,'H2O',17x,3x,'H2O')", {setup.reac2.ch2o(ireac)});
}

// Heat-capacity coefficients a, b, c of phase ph of mineral slot i, as printed.
double cpa(const Slots& slots, int ph, int i) { return slots.minref.cpm(1, ph, i); }
double cpb(const Slots& slots, int ph, int i) { return slots.minref.cpm(2, ph, i) * BSCALE; }
double cpc(const Slots& slots, int ph, int i) { return slots.minref.cpm(3, ph, i) * CSCALE; }

// Templates of a row with a transition as upper limit: the mineral's first row (by name) and
// a post-transition row (by label); each with the transition temperature alone, with its heat,
// and with heat, volume and slope.
const char* const TRNTPL[2][3] = {
    {"(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3, 2x,3x,f7.2,3x)",
     "(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3, 2x,3x,f7.2,3x,5x,f6.0,5x)",
     "(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3, 2x,3x,f7.2,3x,5x,f6.0,5x,4x,f7.3,5x, 4x,f7.3,5x)"},
    {"(4x,'post-transition ',i1,1x, 1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x, 3x,f7.2,3x)",
     "(4x,'post-transition ',i1,1x, 1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x, 3x,f7.2,3x,5x,f6.0,5x)",
     "(4x,'post-transition ',i1,1x, 1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x, 3x,f7.2,3x,5x,f6.0,5x,4x,f7.3,5x, "
     "4x,f7.3,5x)"}};
constexpr int TRNITEMS[3] = {5, 6, 8};  // items written by each of the three templates

// Row of phase ph of mineral slot i whose upper limit is transition tr, with that transition's
// data as far as they are known: the mineral's first row (first) or post-transition row label.
void trnrow(const Slots& slots, int i, int ph, int tr, bool first, int label) {
  const double nul = null.nullmg;
  const double htr = slots.minref.Htr(tr, i), vtr = slots.minref.Vtr(tr, i);
  const int known = htr == nul ? 0 : vtr == nul ? 1 : 2;
  const Out lead = first ? Out(slots.mnames.mname(i)) : Out(label);
  const Out items[] = {lead,
                       cpa(slots, ph, i),
                       cpb(slots, ph, i),
                       cpc(slots, ph, i),
                       slots.minref.Ttr(tr, i) - TZERO,
                       htr,
                       vtr,
                       slots.minref.dPdTtr(tr, i)};
  fmtwrt(io.tfunit, TRNTPL[first ? 0 : 1][known], std::span<const Out>(items, TRNITEMS[known]));
}

// Heat-capacity rows of mineral slot i: phase 1 with its d block, then the later phases.
void minphs(const Slots& slots, int i) {
  const int tf = io.tfunit;
  const int n = slots.minref.ntr(i);
  const double tmaxc = slots.minref.tmaxm(i) - TZERO;
  if (n == 0) {
    fmtwrt(tf, CPTPL, {slots.mnames.mname(i), cpa(slots, 1, i), cpb(slots, 1, i), cpc(slots, 1, i), tmaxc});
  } else {
    trnrow(slots, i, 1, 1, true, 0);
  }
  fmtwrt(tf, "(A1)", {" "});
  fmtwrt(tf, "(24X,A9)", {" d(10**0)"});
  fmtwrt(tf, "(24X,A10)", {hyphen});
  fmtwrt(tf, "(23X,F9.3)", {slots.minref.cpm(4, 1, i)});
  fmtwrt(tf, "(A1)", {" "});
  for (int l = 1; l < n; ++l) trnrow(slots, i, l + 1, l + 1, false, l);
  if (n >= 1) {
    fmtwrt(tf, "(4x,'post-transition ',i1,1x,1x,f9.3,2x, 1x,f9.3,2x,1x,f9.3,2x,3x,f7.2)",
           {n, cpa(slots, n + 1, i), cpb(slots, n + 1, i), cpc(slots, n + 1, i), tmaxc});
  }
}

// Mineral block of the 25 °C report.
void minblk(const Slots& slots, int nm) {
  const int tf = io.tfunit;
  fmtwrt(tf,
         "(//,42x,' ...... MINERALS ...... ',///, 24x,'   DELTA G   ',1x, 1x,'   DELTA H   ',1x, "
         "1x,'      S      ',1x, 1x,'      V      ',1x, 1x,'      Cp     ',1x,/, 7x,'NAME',12x, "
         "1x,'  (cal/mol)  ',1x, 1x,'  (cal/mol)  ',1x, 1x,' (cal/mol/K) ',1x, 1x,'  (cc/mol)   ',1x, "
         "1x,' (cal/mol/K) ',/, 2x,20('-'),2x,13('-'),2x,13('-'),2x,13('-'), 2x,13('-'),2x,13('-'))");
  for (int i = 1; i <= nm; ++i) {
    if (slots.minref.Gfmin(i) == null.nullmg) {
      fmtwrt(tf, "(2x,a20,30x,5x,f8.3,3x,4x,f8.3,4x,4x,f6.1,6x)",
             {slots.mnames.mname(i), slots.minref.SPrTrm(i), slots.minref.VPrTrm(i), slots.minsp.Cpmin(i)});
    } else {
      fmtwrt(tf, "(2x,a20,3x,f10.0,2x,3x,f10.0,2x,5x,f8.3,3x, 4x,f8.3,4x,4x,f6.1,6x)",
             {slots.mnames.mname(i), slots.minref.Gfmin(i), slots.minref.Hfmin(i), slots.minref.SPrTrm(i),
              slots.minref.VPrTrm(i), slots.minsp.Cpmin(i)});
    }
  }
  fmtwrt(tf,
         "(//,24x,'HOLLAND & POWELL COEFFICIENTS', 32x,'PHASE TRANSITION DATA',/, 7x,'NAME',11x, 1x,'  "
         "a(10**0)  ', '  b(10**3)  ', '  c(10**-5) ', ' T limit (C)', 1x,' Htr (cal/mol)',1x, 1x,' Vtr "
         "(cc/mol) ',1x, 1x,'dPdTtr (bar/K)',1x,/, 2x,20('-'), 2x,10('-'),1x, 1x,10('-'),1x, "
         "1x,10('-'),1x, 1x,11('-'),1x, 1x,13('-'),1x, 1x,14('-'),1x, 1x,14('-'),1x)");
  for (int i = 1; i <= nm; ++i) minphs(slots, i);
}

// Gas block of the 25 °C report.
void gasblk(const Slots& slots, int ng) {
  const int tf = io.tfunit;
  fmtwrt(tf,
         "(///,42x,' ...... GASES ...... ',///, 24x,'   DELTA G   ',1x, 1x,'   DELTA H   ',1x, 1x,'      "
         "S      ',1x, 1x,'      V      ',1x, 1x,'      Cp     ',1x,/, 7x,'NAME',12x, 1x,'  (cal/mol)  "
         "',1x, 1x,'  (cal/mol)  ',1x, 1x,' (cal/mol/K) ',1x, 1x,'   (cc/mol)  ',1x, 1x,' (cal/mol/K) "
         "',/, 2x,20('-'),2x,13('-'),2x,13('-'),2x,13('-'), 2x,13('-'),2x,13('-'))");
  for (int i = 1; i <= ng; ++i) {
    fmtwrt(tf, "(2x,a20, 3x,f10.0,2x, 3x,f10.0,2x, 5x,f8.3,3x, 7x,f2.0,7x, 4x,f6.1,6x)",
           {slots.gnames.gname(i), slots.gasref.Gfgas(i), slots.gasref.Hfgas(i), slots.gasref.SPrTrg(i),
            slots.gasref.VPrTrg(i), slots.gassp.Cpgas(i)});
  }
  fmtwrt(tf,
         "(//,29x,'MAIER-KELLY COEFFICIENTS',/, 7x,'NAME',11x, 1x,'  a(10**0)  ', '  b(10**3)  ', '  "
         "c(10**-5) ', ' T limit (C)',/, 2x,20('-'), 2x,10('-'),1x, 1x,10('-'),1x, 1x,10('-'),1x, "
         "1x,10('-'))");
  for (int i = 1; i <= ng; ++i) {
    fmtwrt(tf, CPTPL,
           {slots.gnames.gname(i), slots.gasref.cpg(1, i), slots.gasref.cpg(2, i) * BSCALE,
            slots.gasref.cpg(3, i) * CSCALE, slots.gasref.tmaxg(i) - TZERO});
  }
}

// Aqueous block of the 25 °C report: the species, H2O, and the equation-of-state coefficients.
void aqsblk(const Slots& slots, const H2oss& h2oss, int na, int nw) {
  const int tf = io.tfunit;
  const char* const row = "(2x,a20, 3x,f10.0,2x, 3x,f10.0,2x, 5x,f8.3,3x, 5x,f6.1,5x, 4x,f6.1,6x)";
  const Arr1<double, 13>& w = h2oss.h2o25;
  fmtwrt(tf,
         "(///,36x,' ...... AQUEOUS SPECIES ...... ',///, 24x,'   DELTA G   ',1x, 1x,'   DELTA H   ',1x, "
         "1x,'      S      ',1x, 1x,'      V      ',1x, 1x,'      Cp     ',1x,/, 7x,'NAME',12x, 1x,'  "
         "(cal/mol)  ',1x, 1x,'  (cal/mol)  ',1x, 1x,' (cal/mol/K) ',1x, 1x,'   (cc/mol)  ',1x, 1x,' "
         "(cal/mol/K) ',/, 2x,20('-'),2x,13('-'),2x,13('-'),2x,13('-'), 2x,13('-'),2x,13('-'))");
  for (int i = 1; i <= na; ++i) {
    fmtwrt(tf, row,
           {slots.anames.aname(i), slots.aqsref.Gfaqs(i), slots.aqsref.Hfaqs(i), slots.aqsref.SPrTra(i),
            slots.aqsp.Vaqs(i), slots.aqsp.Cpaqs(i)});
  }
  if (nw == 1) fmtwrt(tf, row, {wname, w(9), w(8), w(6), w(2), w(7)});
  if (na == 0) return;
  fmtwrt(tf,
         "(//,50x,'EQUATION-OF-STATE COEFFICIENTS',/, 7x,'NAME',11x, 2x,' a1(10**1)  ',1x, 1x,' a2(10**-2) "
         "',1x, 1x,' a3(10**0)  ',1x, 1x,' a4(10**-4) ',1x, 1x,' c1(10**0)  ',1x, 1x,' c2(10**-4) ', "
         "2x,'omega(10**-5)',/, 2x,20('-'), 2x,12('-'),1x, 1x,12('-'),1x, 1x,12('-'),1x, 1x,12('-'),1x, "
         "1x,12('-'),1x, 1x,12('-'),1x, 1x,13('-'))");
  const Aqsref& q = slots.aqsref;
  for (int i = 1; i <= na; ++i) {
    if (q.a3(i) == null.nullaq) {
      fmtwrt(tf, "(2x,a20,1x,56x,3(3x,f8.4,3x))",
             {slots.anames.aname(i), q.c1(i), q.c2(i) * C2SCALE, q.omega(i) * OMSCALE});
    } else {
      fmtwrt(tf, "(2x,a20,1x,7(3x,f8.4,3x))",
             {slots.anames.aname(i), q.a1(i) * A1SCALE, q.a2(i) * A2SCALE, q.a3(i), q.a4(i) * A4SCALE,
              q.c1(i), q.c2(i) * C2SCALE, q.omega(i) * OMSCALE});
    }
  }
}

// The 25 °C, 1 bar properties of reaction ireac (missing data counted as zeros by the
// evaluation) into fmeq.
void calc25(Slots& slots, const Setup& setup, const H2oss& h2oss, int ireac) {
  const Arr1<double, 13>& w = h2oss.h2o25;
  reac92(slots, setup.reac2, ireac, refval.Pref, refval.Tref - TZERO, w(1), w(2), w(3), w(4), w(5), w(6),
         w(7), w(8), w(9), w(10), w(11), w(12), w(13), setup.icon.gfnopt);
}

}  // namespace

void wrtrxn(Run& run, int ireac) {
  Slots& slots = run.slots;
  Setup& setup = run.setup;
  const int tf = io.tfunit;
  fmtwrt(tf, "(//,36('*'),' REACTION ',i2,2x,36('*'),/)", {ireac});
  fmtwrt(tf, "(//,a80,//)", {setup.reac1.rtitle(ireac)});
  fmtwrt(tf, "(' REACTION STOICHIOMETRY: ',/)");
  fmtwrt(tf, "(8x,' COEFF.',3x,'NAME',16x,3x,'FORMULA',22x,/, 8x,7('-'),3x,20('-'),3x,20('-'))");
  stoich(slots, setup, ireac, -1);
  stoich(slots, setup, ireac, 1);
  wrtssp(run, ireac);
  fmtwrt(tf, "(//,' STANDARD STATE PROPERTIES OF THE REACTION', ' AT ELEVATED TEMPERATURES AND PRESSURES ',//)");
  if (slots.fmeq.verdict.incomplete_data) fmtwrt(tf, CAUTPL);
  tabhdr(setup);
  if (setup.plottr.pltopt > 0) pltrxn(setup, ireac);
}

void wrtssp(Run& run, int ireac) {
  Slots& slots = run.slots;
  const Setup& setup = run.setup;
  const int tf = io.tfunit;
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  const H2oss& h2oss = run.solvent.h2oss;
  calc25(slots, setup, h2oss, ireac);
  fmtwrt(tf, "(//,' STANDARD STATE PROPERTIES OF THE SPECIES AT', ' 25 DEG C AND 1 BAR')");
  if (setup.reac2.nm(ireac) > 0) minblk(slots, setup.reac2.nm(ireac));
  if (setup.reac2.ng(ireac) > 0) gasblk(slots, setup.reac2.ng(ireac));
  if (setup.reac2.na(ireac) > 0 || setup.reac2.nw(ireac) > 0)
    aqsblk(slots, h2oss, setup.reac2.na(ireac), setup.reac2.nw(ireac));
  fmtwrt(tf, "(///,' STANDARD STATE PROPERTIES OF THE REACTION AT', ' 25 DEG C AND 1 BAR',//)");
  if (slots.fmeq.verdict.incomplete_data) fmtwrt(tf, CAUTPL);
  tabhdr(setup);
  const Arr1<double, 4> tpdref{refval.Tref - TZERO, refval.Pref, h2oss.h2o25(1), h2oss.h2o25(1)};
  fmtwrt(tf, ROWTPL,
         {tpdref(tpdmap.isoaxis(o, p)), tpdref(tpdmap.incaxis(o, p)), tpdref(tpdmap.depaxis(o, p)),
          slots.fmeq.logKr, slots.fmeq.dGr, slots.fmeq.dHr, slots.fmeq.dSr, slots.fmeq.dVr, slots.fmeq.dCpr});
}

}  // namespace veltraq
