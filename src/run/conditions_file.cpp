// Reaction-independent parameters of a run: the choice of their source, the three built-in
// default grids and the conditions-file reader.
#include <initializer_list>

#include "records/setup.h"
#include "run/count_rule.h"
#include "run/questions.h"
#include "run/setup.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr int neqpts = 8;  // state points of the EQ3/6 grid

// EQ3/6 grid: temperatures (degC) and pressures (bars), the last five on the saturation curve.
constexpr double eqtemp[neqpts] = {0.01, 25.0, 60.0, 100.0, 150.0, 200.0, 250.0, 300.0};
constexpr double eqpres[neqpts] = {1.01322, 1.01322, 1.01322, 1.01322,
                                   4.75717, 15.5365, 39.73649, 85.83784};


// Write a limit message to console output and end the run in an orderly way.
[[noreturn]] void limstp(const char* tmpl, std::initializer_list<Out> items = {}) {
  fmtwrt(io.conout, tmpl, items);
  stoprun(RUNSTOP);
}

// Count a range of the conditions file; an ill-defined range ends the run.
// Returned: the number of values.
int cntcf(double vmin, double vmax, double vinc) {
  int n = 0;
  if (countrange(vmin, vmax, vinc, n) != 0) {
    if (isterminal(io.conin)) {
      fmtwrt(io.conout, illdef);
      limstp(illdefwhy);
    }
    limstp(illdef);
  }
  return n;
}

// Default 1: isobars 500..5000 bars, rows 0..1000 degC.
void defone(Setup& setup) {
  setup.icon.iopt = 2;
  setup.icon.iplot = 1;
  setup.grid.isomin = defval.isomin;
  setup.grid.isomax = defval.isomax;
  setup.grid.isoinc = defval.isoinc;
  setup.grid.v2min = defval.v2min;
  setup.grid.v2max = defval.v2max;
  setup.grid.v2inc = defval.v2inc;
  countrange(setup.grid.isomin, setup.grid.isomax, setup.grid.isoinc, setup.grid.niso);
  countrange(setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc, setup.grid.nv2);
}

// Default 2: the saturation curve 0..350 degC, temperature independent.
void defsat(Setup& setup) {
  setup.icon.iopt = 1;
  setup.icon.iplot = 3;
  setup.grid.v2min = defval.satmin;
  setup.grid.v2max = defval.satmax;
  setup.grid.v2inc = defval.satinc;
  countrange(setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc, setup.grid.nv2);
  setup.grid.isomin = setup.grid.isomax = setup.grid.isoinc = 0.0;
  setup.grid.niso = 1;
}

// Default 3: the eight state points of the EQ3/6 grid as isotherms in pressure.
void defeq(Setup& setup) {
  setup.icon.isat = 0;
  setup.icon.iopt = 2;
  setup.icon.iplot = 2;
  setup.grid.niso = 0;
  setup.grid.nv2 = 0;
  setup.icon.noninc = neqpts;
  setup.eq36.eqgrid = 1;
  for (int i = 1; i <= neqpts; ++i) {
    setup.grid.oddv1(i) = eqtemp[i - 1];
    setup.grid.oddv2(i) = eqpres[i - 1];
  }
}

// Ask for the name of a conditions file until it opens on cfunit.
void opencf(Setup& setup) {
  for (;;) {
    fmtwrt(io.conout, "(/,' specify file name:',/)");
    if (readfname(io.conin, io.conout, setup.fnames.connam) &&
        openf(io.conout, io.cfunit, setup.fnames.connam, 1, 1, 1, 0))
      return;
  }
}

// True when the switches form a run that the conditions dialogue or a default grid makes:
// the saturation curve in table layout 3 and without univariant curves; the one-phase region
// in layout 1 or 2; univariant curves only in temperature and pressure, on a regular grid.
bool swtrun(const Setup& setup) {
  if (setup.icon.univar != 0 && setup.icon.univar != 1) return false;
  if (setup.icon.isat == 1) return setup.icon.iplot == 3 && setup.icon.univar == 0;
  if (setup.icon.iplot == 3) return false;
  return setup.icon.univar == 0 || (setup.icon.iopt == 2 && setup.icon.noninc == 0);
}

// Refuse switches that would index outside the name and role tables, a negative number of
// unequally spaced points, and combinations that no dialogue writes.
void chkswt(const Setup& setup) {
  if (setup.icon.isat < 0 || setup.icon.isat > 1 || setup.icon.iopt < 1 || setup.icon.iopt > 2 ||
      setup.icon.iplot < 1 || setup.icon.iplot > 3)
    limstp(
        "(/,' Run switches isat, iopt, iplot ','(',3i3,') out of range.',/,"
        "' Revise specifications.')",
        {setup.icon.isat, setup.icon.iopt, setup.icon.iplot});
  if (setup.icon.noninc < 0)
    limstp(
        "(/,' Number of specified odd-increment pairs ','(',i3,') is negative.',/,"
        "' Revise specifications.')",
        {setup.icon.noninc});
  if (!swtrun(setup))
    limstp(
        "(/,' Run switches isat, iopt, iplot, univar, noninc ','(',5i3,')',/,"
        "' form no run of the conditions dialogue.',/,' Revise specifications.')",
        {setup.icon.isat, setup.icon.iopt, setup.icon.iplot, setup.icon.univar, setup.icon.noninc});
}

// Unequally spaced points: oddv1 alone on the saturation curve, else oddv1 and oddv2.
void rdodd(Setup& setup) {
  if (setup.icon.noninc > MAXODD)
    limstp(
        "(/,' Number of specified odd-increment pairs ','(',i3,') exceeds MAXODD (',i3,').',/,"
        "' Revise specifications.')",
        {setup.icon.noninc, MAXODD});
  for (int i = 1; i <= setup.icon.noninc; ++i) {
    if (setup.icon.isat == 1)
      freerd(io.cfunit, {setup.grid.oddv1(i)});
    else
      freerd(io.cfunit, {setup.grid.oddv1(i), setup.grid.oddv2(i)});
  }
}

// Read a range vmin, vmax, vinc from the conditions file and count it; an ill-defined range,
// or more than limit values (message tmpl, given the count and the limit), ends the run.
// Returned: n, the number of values.
void rdrange(double& vmin, double& vmax, double& vinc, int& n, int limit, const char* tmpl) {
  freerd(io.cfunit, {vmin, vmax, vinc});
  n = cntcf(vmin, vmax, vinc);
  if (n > limit) limstp(tmpl, {n, limit});
}

// The increment range v2min, v2max, v2inc and its count nv2, at most MAXINC.
void rdincs(Setup& setup) {
  rdrange(setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc, setup.grid.nv2, MAXINC,
          "(/,' Number of specified increments ','(',i3,') exceeds MAXINC (',i3,').',/,"
          "' Revise specifications.')");
}

// Univariant run: the log K range and the bounding range of the increment variable.
void rduniv(Setup& setup) {
  freerd(io.cfunit, {setup.grid.Kmin, setup.grid.Kmax, setup.grid.Kinc});
  setup.grid.nlogk = cntcf(setup.grid.Kmin, setup.grid.Kmax, setup.grid.Kinc);
  freerd(io.cfunit, {setup.grid.v2min, setup.grid.v2max});
  if (setup.grid.v2max > setup.grid.v2min) {
    setup.grid.v2inc = 0.0;
    return;
  }
  const char* tp = setup.icon.iplot == 1 ? "T" : "P";
  limstp("(/,1x,a1,'min >= ',a1,'max ',/,1x,' revise specifications')", {tp, tp});
}

// One-phase region: the isopleth range and count niso, at most MAXISO, then the rest.
void rdgrid(Setup& setup) {
  rdrange(setup.grid.isomin, setup.grid.isomax, setup.grid.isoinc, setup.grid.niso, MAXISO,
          "(/,' Number of specified isopleths (',i4,')',' exceeds MAXISO (',i3,').',/,"
          "' Revise specifications.')");
  if (setup.icon.univar == 1)
    rduniv(setup);
  else
    rdincs(setup);
}

}  // namespace

// Source of the reaction-independent parameters: a default grid, a file or the dialogue.
// Returned: wetcon, 1 when the solvent grid is needed; unirun, 1 for a univariant run.
void getcon(Setup& setup, int& wetcon, int& unirun) {
  const int ans = askmenu(
      "(/,' choose file option for specifying',' reaction-independent parameters: ',/,"
      "'      1 = select one of three default files',/,"
      "'      2 = select an existing non-default file',/,'      3 = build a new file:',/)",
      3);
  if (ans == 1) {
    unirun = 0;
    defaul(setup, wetcon);
  } else if (ans == 2) {
    readcf(setup, wetcon, unirun);
  } else {
    makecf(setup, wetcon, unirun);
  }
}

// One of the three default grids: one-phase isobars, the saturation curve, the EQ3/6 points.
// Returned: wetcon, 1 for the saturation curve, else 0.
void defaul(Setup& setup, int& wetcon) {
  setup.icon.univar = 0;
  setup.icon.noninc = 0;
  fixopt(setup);
  setup.eq36.eqgrid = 0;
  setup.saveif.hascf = 0;
  const int ans = askmenu(
      "(/,' input solvent phase region',/,'      1 = one-phase region ',/,"
      "'      2 = liq-vap saturation curve:',/,'      3 = EQ3/6 one-phase/sat grid:',/)",
      3);
  setup.icon.isat = ans - 1;
  wetcon = ans == 2 ? 1 : 0;
  if (ans == 1)
    defone(setup);
  else if (ans == 2)
    defsat(setup);
  else
    defeq(setup);
}

// Read a conditions file named by the user into icon and grid; a limit exceeded or an
// ill-defined range ends the run after its message.
// Returned: wetcon, 1 on the saturation curve or with density as a state variable;
//           unirun, 1 for a univariant run.
void readcf(Setup& setup, int& wetcon, int& unirun) {
  opencf(setup);
  setup.saveif.hascf = 1;
  fmtrd(io.cfunit, "(///)");
  freerd(io.cfunit,
         {setup.icon.isat, setup.icon.iopt, setup.icon.iplot, setup.icon.univar, setup.icon.noninc});
  fixopt(setup);
  chkswt(setup);
  wetcon = (setup.icon.isat == 1 || setup.icon.iopt == 1) ? 1 : 0;
  unirun = setup.icon.univar == 1 ? 1 : 0;
  if (setup.icon.noninc != 0) {
    rdodd(setup);
  } else if (setup.icon.isat == 1) {
    rdincs(setup);
    setup.grid.niso = 1;
    setup.grid.isomin = setup.grid.isomax = setup.grid.isoinc = 0.0;
  } else {
    rdgrid(setup);
  }
}

// The fixed run-time switches of the water and aqueous equations: critical-region equation
// on, dielectric formulation 4, g-function formulation 3.
void fixopt(Setup& setup) {
  setup.icon.lvsopt = 1;
  setup.icon.epsopt = 4;
  setup.icon.gfnopt = 3;
}

}  // namespace veltraq
