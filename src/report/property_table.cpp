// Rows of the reaction property tables: marker rows for points that cannot be computed,
// phase-transition rows, range cautions, and the properties that hold at the point.
#include <string>

#include "records/run.h"
#include "records/setup.h"
#include "records/slots.h"
#include "records/solvent.h"
#include "report/plots.h"
#include "report/tabulation.h"
#include "species/range_verdict.h"
#include "textio/format.h"

namespace veltraq {

namespace {

// Marker of a row beyond the range of the water equation of state.
constexpr const char* H2OMRK =
    "(2(2x,f9.3,1x),14x,' *** BEYOND RANGE OF', ' APPLICABILITY OF H2O EQUATION OF STATE **',/)";

// Keep the cautions of a row of reaction ireac with state columns c1, c2, c3 for the CSV form.
void notecautions(TableCautions& tabcautions, int ireac, double c1, double c2, double c3, int mkwarn, int pwarn) {
  if (!tabcautions.keep || (mkwarn != 1 && pwarn != 1)) return;
  std::string key;
  for (double c : {c1, c2, c3}) {  // as the rows print them: 3(2x,f9.3,1x)
    key += "  ";
    editfreal(key, 9, 3, c);
    key += ' ';
  }
  auto& rows = tabcautions.rows;
  if (rows.size() < static_cast<std::size_t>(ireac)) rows.resize(static_cast<std::size_t>(ireac));
  rows[static_cast<std::size_t>(ireac - 1)][key] =
      (mkwarn == 1 ? cautiontlimit : 0) | (pwarn == 1 ? cautionplimit : 0);
}

// Value of state code code (1 T, 2 P, 3 density) of a row; code 4 stands for no value.
double tpdval(const Arr1<double, 3>& tpd, int code) { return code <= 3 ? tpd(code) : 0.0; }

// Number of the transition crossed as crossing t of mineral slot i (t = ptrans(i) met first):
// counted down from the current phase when the phase number grew, up from it when it fell.
int trnnum(const Slots& slots, const Tablerows& rows, int i, int t) {
  const int now = slots.minsp.mphase(i);
  return now > rows.phprev(i) ? now - t : now + t - 1;
}

// Phase-transition rows of the crossings since the previous row.
void trnrows(const Slots& slots, const Tablerows& rows, const TransitionPoints& tpdtrn,
             const TransitionCounts& ptrans, int nm, int ia, int ic, int id) {
  for (int i = 1; i <= nm; ++i) {
    for (int t = ptrans(i); t >= 1; --t) {
      Arr1<double, 3> v;
      for (int k = 1; k <= 3; ++k) v(k) = tpdtrn(i, t, k);
      fmtwrt(io.tfunit, "(3(2x,f9.3,1x),11x, ' PHASE TRANSITION #',i1,' for ', a20,/)",
             {tpdval(v, ia), tpdval(v, ic), tpdval(v, id), trnnum(slots, rows, i, t), slots.mnames.mname(i)});
    }
  }
}

// The flags of a row from the verdict v of its state: xall (no property shown), xhsvcp (log K
// and delta G only), xcp (no delta Cp), mkwarn (beyond a Cp limit in T), pwarn (beyond the
// mineral and gas P limit); 0 or 1.
struct RowFlags {
  int xall = 0, xhsvcp = 0, xcp = 0, mkwarn = 0, pwarn = 0;
};
RowFlags rowflags(const thermo::StateVerdict& v) {
  return {v.aqueous_beyond.empty() ? 0 : 1, v.delta_G_only ? 1 : 0, v.near_transition ? 1 : 0,
          v.beyond_T_limit ? 1 : 0, v.beyond_P_limit ? 1 : 0};
}

}  // namespace

void report(Run& run, int ireac, int itab, int iline, const Arr1<double, 3>& tpd, const TransitionPoints& tpdtrn,
            int rptran, const TransitionCounts& ptrans, double dVr, double dSr, double dCpr, double dHr,
            double dGr, double logKr, const thermo::StateVerdict& verdict, int domflg, int errflg, int kfound,
            int nroots) {
  Slots& slots = run.slots;
  const Setup& setup = run.setup;
  const int tf = io.tfunit;
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  const int ia = tpdmap.isoaxis(o, p), ic = tpdmap.incaxis(o, p), id = tpdmap.depaxis(o, p) - setup.icon.isat;
  const double c1 = tpdval(tpd, ia), c2 = tpdval(tpd, ic), c3 = tpdval(tpd, id);
  const int nm = setup.reac2.nm(ireac);
  Tablerows& rows = run.report.rows;
  if (iline == 1) {
    rows.mkdone = rows.pdone = 0;
    fmtwrt(tf, "()");
    if (setup.plottr.pltopt == 1) pltln1(setup, run.report, tpd);
  }
  if (setup.plottr.pltopt == 2 && itab == 1 && iline == 1) pltln1(setup, run.report, tpd);
  if (domflg == 1)
    fmtwrt(tf, "(2(2x,f9.3,1x),23x, ' T-DH2O FALLS WITHIN LIQ-VAP T-DH2O DOME ',/)", {c1, c2});
  if (errflg == 1) fmtwrt(tf, H2OMRK, {c1, c2});
  const int klost = (setup.icon.univar == 1 && kfound != 1) ? 1 : 0;
  if (klost == 1)
    fmtwrt(tf, "(2x,f9.3,26x,f10.3,4x, ' LOG K NOT FOUND: ',f10.3,' <= ',a1,' <= ',f10.3,/)",
           {c1, logKr, setup.grid.v2min, p == 1 ? "T" : "P", setup.grid.v2max});
  if (rptran == 1) trnrows(slots, rows, tpdtrn, ptrans, nm, ia, ic, id);
  for (int i = 1; i <= nm; ++i) rows.phprev(i) = slots.minsp.mphase(i);
  // Rows beyond the water equations have no verdict (their state was not evaluated).
  const RowFlags fl = (domflg != 1 && errflg != 1) ? rowflags(verdict) : RowFlags{};
  const int xall = fl.xall, xhsvcp = fl.xhsvcp, xcp = fl.xcp, mkwarn = fl.mkwarn, pwarn = fl.pwarn;
  // A property without finite value (steam or a mineral or gas equation beyond its range)
  // turns the row into a marker, and the plot files get nothing, as for the water range.
  const int nonval = (domflg != 1 && errflg != 1 && klost != 1 && xall != 1 && !verdict.held_finite) ? 1 : 0;
  if (setup.plottr.pltopt > 0)
    pltrep(setup, run.report, tpd, itab, iline, logKr, dGr, dHr, dSr, dCpr, dVr, domflg, errflg | nonval, klost, xall,
           xhsvcp, xcp);
  if (domflg == 1 || errflg == 1 || klost == 1) return;
  // A univariant row whose bounding range holds several roots: one caution line before it, at
  // the state of its row (the lowest root).
  if (nroots > 1) {
    const std::string n = std::to_string(nroots);
    if (nonval == 1)
      fmtwrt(tf, "(2(2x,f9.3,1x),14x,' *** CAUTION: ',a,' ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN ***',/)",
             {c1, c2, std::string_view(n)});
    else
      fmtwrt(tf, "(3(2x,f9.3,1x),2x,' *** CAUTION: ',a,' ROOTS OF LOG K IN THE BOUNDING RANGE; THE LOWEST IS SHOWN ***',/)",
             {c1, c2, c3, std::string_view(n)});
  }
  if (nonval == 1) {
    // The console's rows name the mineral/gas equations for an aqueous species without a
    // value too (the aqueous range decided above leaves hardly any).
    if (verdict.steam_without_value)
      fmtwrt(tf, H2OMRK, {c1, c2});
    else
      fmtwrt(tf,
             "(2(2x,f9.3,1x),14x,' *** BEYOND RANGE OF', ' APPLICABILITY OF MINERAL/GAS EQUATIONS **',/)",
             {c1, c2});
  } else if (xall == 1) {
    fmtwrt(tf, "(3(2x,f9.3,1x),2x,' *** BEYOND RANGE OF', ' APPLICABILITY OF AQUEOUS SPECIES EQNS ***',/)",
           {c1, c2, c3});
  } else if (xhsvcp == 1) {
    notecautions(run.report.tabcautions, ireac, c1, c2, c3, mkwarn, pwarn);
    fmtwrt(tf,
           "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,3x, '*** DELTA G ONLY (CHARGED AQUEOUS SPECIES) ***',/)",
           {c1, c2, c3, logKr, dGr});
  } else {
    notecautions(run.report.tabcautions, ireac, c1, c2, c3, mkwarn, pwarn);
    if (mkwarn == 1 && rows.mkdone == 0) {
      rows.mkdone = 1;
      fmtwrt(tf, "(3(2x,f9.3,1x),2x,' *** CAUTION: BEYOND T LIMIT', ' OF CP COEFFS FOR A MINERAL OR GAS ***',/)",
             {c1, c2, c3});
    }
    if (pwarn == 1 && rows.pdone == 0) {
      rows.pdone = 1;
      fmtwrt(tf,
             "(3(2x,f9.3,1x),2x,' *** CAUTION: BEYOND P LIMIT', ' OF APPROXIMATIONS IN MINERAL/GAS EQNS ***',/)",
             {c1, c2, c3});
    }
    if (xcp == 1) {
      fmtwrt(tf,
             "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,1x, 1x,f10.0,1x, 1x,f9.1,2x, 1x,f9.1,2x,'  TRANSITION',/)",
             {c1, c2, c3, logKr, dGr, dHr, dSr, dVr});
    } else {
      fmtwrt(tf,
             "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,1x, 1x,f10.0,1x, 1x,f9.1,2x, 1x,f9.1,2x, 1x,f9.1,/)",
             {c1, c2, c3, logKr, dGr, dHr, dSr, dVr, dCpr});
    }
  }
}

}  // namespace veltraq
