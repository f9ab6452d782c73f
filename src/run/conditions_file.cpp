// Reaction-independent parameters of a run: the choice of their source, the three built-in
// default grids and the conditions-file reader.
#include <initializer_list>

#include "run/count_rule.h"
#include "run/questions.h"
#include "run/records.h"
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
void defone() {
  icon.iopt = 2;
  icon.iplot = 1;
  grid.isomin = defval.isomin;
  grid.isomax = defval.isomax;
  grid.isoinc = defval.isoinc;
  grid.v2min = defval.v2min;
  grid.v2max = defval.v2max;
  grid.v2inc = defval.v2inc;
  countrange(grid.isomin, grid.isomax, grid.isoinc, grid.niso);
  countrange(grid.v2min, grid.v2max, grid.v2inc, grid.nv2);
}

// Default 2: the saturation curve 0..350 degC, temperature independent.
void defsat() {
  icon.iopt = 1;
  icon.iplot = 3;
  grid.v2min = defval.satmin;
  grid.v2max = defval.satmax;
  grid.v2inc = defval.satinc;
  countrange(grid.v2min, grid.v2max, grid.v2inc, grid.nv2);
  grid.isomin = grid.isomax = grid.isoinc = 0.0;
  grid.niso = 1;
}

// Default 3: the eight state points of the EQ3/6 grid as isotherms in pressure.
void defeq() {
  icon.isat = 0;
  icon.iopt = 2;
  icon.iplot = 2;
  grid.niso = 0;
  grid.nv2 = 0;
  icon.noninc = neqpts;
  eq36.eqgrid = 1;
  for (int i = 1; i <= neqpts; ++i) {
    grid.oddv1(i) = eqtemp[i - 1];
    grid.oddv2(i) = eqpres[i - 1];
  }
}

// Ask for the name of a conditions file until it opens on cfunit.
void opencf() {
  for (;;) {
    fmtwrt(io.conout, "(/,' specify file name:',/)");
    if (readfname(io.conin, io.conout, fnames.connam) && openf(io.conout, io.cfunit, fnames.connam, 1, 1, 1, 0))
      return;
  }
}

// True when the switches form a run that the conditions dialogue or a default grid makes:
// the saturation curve in table layout 3 and without univariant curves; the one-phase region
// in layout 1 or 2; univariant curves only in temperature and pressure, on a regular grid.
bool swtrun() {
  if (icon.univar != 0 && icon.univar != 1) return false;
  if (icon.isat == 1) return icon.iplot == 3 && icon.univar == 0;
  if (icon.iplot == 3) return false;
  return icon.univar == 0 || (icon.iopt == 2 && icon.noninc == 0);
}

// Refuse switches that would index outside the name and role tables, a negative number of
// unequally spaced points, and combinations that no dialogue writes.
void chkswt() {
  if (icon.isat < 0 || icon.isat > 1 || icon.iopt < 1 || icon.iopt > 2 || icon.iplot < 1 ||
      icon.iplot > 3)
    limstp(
        "(/,' Run switches isat, iopt, iplot ','(',3i3,') out of range.',/,"
        "' Revise specifications.')",
        {icon.isat, icon.iopt, icon.iplot});
  if (icon.noninc < 0)
    limstp(
        "(/,' Number of specified odd-increment pairs ','(',i3,') is negative.',/,"
        "' Revise specifications.')",
        {icon.noninc});
  if (!swtrun())
    limstp(
        "(/,' Run switches isat, iopt, iplot, univar, noninc ','(',5i3,')',/,"
        "' form no run of the conditions dialogue.',/,' Revise specifications.')",
        {icon.isat, icon.iopt, icon.iplot, icon.univar, icon.noninc});
}

// Unequally spaced points: oddv1 alone on the saturation curve, else oddv1 and oddv2.
void rdodd() {
  if (icon.noninc > MAXODD)
    limstp(
        "(/,' Number of specified odd-increment pairs ','(',i3,') exceeds MAXODD (',i3,').',/,"
        "' Revise specifications.')",
        {icon.noninc, MAXODD});
  for (int i = 1; i <= icon.noninc; ++i) {
    if (icon.isat == 1)
      freerd(io.cfunit, {grid.oddv1(i)});
    else
      freerd(io.cfunit, {grid.oddv1(i), grid.oddv2(i)});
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
void rdincs() {
  rdrange(grid.v2min, grid.v2max, grid.v2inc, grid.nv2, MAXINC,
          "(/,' Number of specified increments ','(',i3,') exceeds MAXINC (',i3,').',/,"
          "' Revise specifications.')");
}

// Univariant run: the log K range and the bounding range of the increment variable.
void rduniv() {
  freerd(io.cfunit, {grid.Kmin, grid.Kmax, grid.Kinc});
  grid.nlogk = cntcf(grid.Kmin, grid.Kmax, grid.Kinc);
  freerd(io.cfunit, {grid.v2min, grid.v2max});
  if (grid.v2max > grid.v2min) {
    grid.v2inc = 0.0;
    return;
  }
  const char* tp = icon.iplot == 1 ? "T" : "P";
  limstp("(/,1x,a1,'min >= ',a1,'max ',/,1x,' revise specifications')", {tp, tp});
}

// One-phase region: the isopleth range and count niso, at most MAXISO, then the rest.
void rdgrid() {
  rdrange(grid.isomin, grid.isomax, grid.isoinc, grid.niso, MAXISO,
          "(/,' Number of specified isopleths (',i4,')',' exceeds MAXISO (',i3,').',/,"
          "' Revise specifications.')");
  if (icon.univar == 1)
    rduniv();
  else
    rdincs();
}

}  // namespace

// Source of the reaction-independent parameters: a default grid, a file or the dialogue.
// Returned: wetcon, 1 when the solvent grid is needed; unirun, 1 for a univariant run.
void getcon(int& wetcon, int& unirun) {
  const int ans = askmenu(
      "(/,' choose file option for specifying',' reaction-independent parameters: ',/,"
      "'      1 = select one of three default files',/,"
      "'      2 = select an existing non-default file',/,'      3 = build a new file:',/)",
      3);
  if (ans == 1) {
    unirun = 0;
    defaul(wetcon);
  } else if (ans == 2) {
    readcf(wetcon, unirun);
  } else {
    makecf(wetcon, unirun);
  }
}

// One of the three default grids: one-phase isobars, the saturation curve, the EQ3/6 points.
// Returned: wetcon, 1 for the saturation curve, else 0.
void defaul(int& wetcon) {
  icon.univar = 0;
  icon.noninc = 0;
  fixopt();
  eq36.eqgrid = 0;
  saveif.hascf = 0;
  const int ans = askmenu(
      "(/,' input solvent phase region',/,'      1 = one-phase region ',/,"
      "'      2 = liq-vap saturation curve:',/,'      3 = EQ3/6 one-phase/sat grid:',/)",
      3);
  icon.isat = ans - 1;
  wetcon = ans == 2 ? 1 : 0;
  if (ans == 1)
    defone();
  else if (ans == 2)
    defsat();
  else
    defeq();
}

// Read a conditions file named by the user into icon and grid; a limit exceeded or an
// ill-defined range ends the run after its message.
// Returned: wetcon, 1 on the saturation curve or with density as a state variable;
//           unirun, 1 for a univariant run.
void readcf(int& wetcon, int& unirun) {
  opencf();
  saveif.hascf = 1;
  fmtrd(io.cfunit, "(///)");
  freerd(io.cfunit, {icon.isat, icon.iopt, icon.iplot, icon.univar, icon.noninc});
  fixopt();
  chkswt();
  wetcon = (icon.isat == 1 || icon.iopt == 1) ? 1 : 0;
  unirun = icon.univar == 1 ? 1 : 0;
  if (icon.noninc != 0) {
    rdodd();
  } else if (icon.isat == 1) {
    rdincs();
    grid.niso = 1;
    grid.isomin = grid.isomax = grid.isoinc = 0.0;
  } else {
    rdgrid();
  }
}

// The fixed run-time switches of the water and aqueous equations: critical-region equation
// on, dielectric formulation 4, g-function formulation 3.
void fixopt() {
  icon.lvsopt = 1;
  icon.epsopt = 4;
  icon.gfnopt = 3;
}

}  // namespace veltraq
