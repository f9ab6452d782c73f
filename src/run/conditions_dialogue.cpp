// Conditions dialogue: the solvent phase region, state variables, table layout and grid of
// state points asked on the console, with an optional save as a conditions file.
#include "records/setup.h"
#include "run/count_rule.h"
#include "run/questions.h"
#include "run/setup.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

namespace {

constexpr double TCRIT = 373.917;  // critical temperature of H2O, degC
constexpr double PCRIT = 220.46;   // critical pressure of H2O, bars

// Prompt words by iopt (ptype1, ptype2) and by iplot (tp).
const Arr1<Text<6>, 2> ptype1{Text<6>("CHORIC"), Text<6>("BARIC ")};
const Arr1<Text<1>, 2> ptype2{Text<1>("D"), Text<1>("P")};
const Arr1<Text<1>, 2> tp{Text<1>("T"), Text<1>("P")};

constexpr const char* ISOMSG =
    "(/,' Number of specified isopleths',' (',i4,') exceeds MAXINC (',i3,').',/,"
    "' Revise specifications.')";
constexpr const char* INCMSG =
    "(/,' Number of specified increments',' (',i4,') exceeds MAXINC (',i3,').',/,"
    "' Revise specifications.')";
constexpr const char* ONLY =
    "(/,' Only ',i3,' coordinates separated',' by unequal increments',/,' can be',"
    "' processed during one VELTRAQ execution',/)";
constexpr const char* NOVALS = "(/,' at least one value is needed; try again',/)";
constexpr const char* INCMNU =
    "(/,' specify table-increment option: ',/,'      1 = calculate tables having uniform increments',"
    "/,'      2 = calculate tables having unequal increments',/)";

// Count a trio typed by the user and judge it.
// Given: vmin, vmax, vinc; limit, the largest count allowed (0 = no limit) and limtmpl, the
// message written when it is exceeded.  Returned: count; true when the trio is accepted,
// false after writing the message that refuses it.
bool trioin(double vmin, double vmax, double vinc, int& count, int limit, const char* limtmpl) {
  int n = 0;
  if (countrange(vmin, vmax, vinc, n) != 0) {
    fmtwrt(io.conout, illdef);
    if (isterminal(io.conin)) fmtwrt(io.conout, illdefwhy);
    return false;
  }
  if (limit > 0 && n > limit) {
    fmtwrt(io.conout, limtmpl, {n, limit});
    return false;
  }
  count = n;
  return true;
}

// Write the prompt and read a trio until it is accepted (see trioin).
void rdtrio(const char* prompt, std::initializer_list<Out> pitems, double& vmin, double& vmax,
            double& vinc, int& count, int limit, const char* limtmpl) {
  do {
    fmtwrt(io.conout, prompt, pitems);
    answer(prompt, pitems, {vmin, vmax, vinc});
  } while (!trioin(vmin, vmax, vinc, count, limit, limtmpl));
}

// Saturation range of the independent variable; its maximum must not pass the critical point.
void satrng(Setup& setup) {
  const bool temp = setup.icon.iopt == 1;
  for (;;) {
    const char* const ask = "(/,' specify ',a10,' range:',/,' min, max, increment:',/)";
    fmtwrt(io.conout, ask, {stvars.satnam(setup.icon.iopt)});
    answer(ask, {stvars.satnam(setup.icon.iopt)}, {setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc});
    if (temp && setup.grid.v2max > TCRIT) {
      fmtwrt(io.conout,
             "(/,' Maximum saturation temperature ','(',f4.0,') > critical temperature',"
             "' (373.917).',/,' Revise specifications.')",
             {setup.grid.v2max});
    } else if (!temp && setup.grid.v2max > PCRIT) {
      fmtwrt(io.conout,
             "(/,' Maximum saturation pressure ','(',f8.2,') > critical pressure',"
             "' (220.46).',/,' Revise specifications.')",
             {setup.grid.v2max});
    } else if (trioin(setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc, setup.grid.nv2, MAXINC, ISOMSG)) {
      break;
    }
  }
  setup.grid.niso = 1;
  setup.grid.isomin = setup.grid.isomax = setup.grid.isoinc = 0.0;
}

// Unequally spaced points after their prompt: one value (pairs = false) or one pair per
// read, until a first value of 0 or MAXODD points.  An empty list is refused.
void rdodd(Setup& setup, const char* prompt, std::initializer_list<Out> pitems, bool pairs) {
  for (;;) {
    fmtwrt(io.conout, prompt, pitems);
    int k = 1;
    for (; k <= MAXODD; ++k) {
      if (pairs)
        answer(prompt, pitems, {setup.grid.oddv1(k), setup.grid.oddv2(k)});
      else
        answer(prompt, pitems, {setup.grid.oddv1(k)});
      if (setup.grid.oddv1(k) == 0.0) break;
    }
    if (k > MAXODD) {
      setup.icon.noninc = MAXODD;
      fmtwrt(io.conout, ONLY, {MAXODD});
      return;
    }
    setup.icon.noninc = k - 1;
    if (setup.icon.noninc > 0) return;
    fmtwrt(io.conout, NOVALS);
  }
}

// Saturation curve: uniform or unequal increments of the independent variable.
void satcon(Setup& setup) {
  setup.icon.univar = 0;
  setup.icon.iplot = 3;
  setup.icon.noninc = askmenu(INCMNU, 2) - 1;
  if (setup.icon.noninc > 0)
    rdodd(setup,
          "(/,' specify liq-vap saturation ',a10,' values',/,' one per line, concluding with a zero:',/)",
          {stvars.satnam(setup.icon.iopt)}, false);
  else
    satrng(setup);
}

// Univariant curves: isopleths, log K values and the bounding range of the curve variable.
void unicon(Setup& setup) {
  setup.icon.univar = 1;
  setup.icon.noninc = 0;
  setup.icon.iplot = askmenu(
      "(/,' specify univariant calculation option:',/,'      1 = calculate T(logK,isobars), ',/,"
      "'      2 = calculate P(logK,isotherms): ',/)",
      2);
  const int o = setup.icon.iopt, p = setup.icon.iplot;
  rdtrio("(/,' specify ISO',a12,/,' min, max, increment ',/)", {stvars.isonam(o, p)}, setup.grid.isomin,
         setup.grid.isomax, setup.grid.isoinc, setup.grid.niso, MAXISO, ISOMSG);
  rdtrio("(/,' specify logK range: ',/,' Kmin, Kmax, Kincrement: ',/)", {}, setup.grid.Kmin, setup.grid.Kmax,
         setup.grid.Kinc, setup.grid.nlogk, 0, nullptr);
  for (;;) {
    const char* const ask = "(/,' specify bounding ',a10,' range:',/,1x,a1,'min, ',a1,'max: ',/)";
    fmtwrt(io.conout, ask, {headmp.inchdr(o, p), tp(p), tp(p)});
    answer(ask, {headmp.inchdr(o, p), tp(p), tp(p)}, {setup.grid.v2min, setup.grid.v2max});
    if (setup.grid.v2max > setup.grid.v2min) break;
    fmtwrt(io.conout, "(/,1x,a1,'min >= ',a1,'max ',/,1x,' revise specifications')", {tp(p), tp(p)});
  }
  setup.grid.v2inc = 0.0;
}

// One-phase tables: isopleths by increments, uniform or as a list of state points.
void tabcon(Setup& setup) {
  setup.icon.univar = 0;
  const int o = setup.icon.iopt;
  setup.icon.iplot = askmenu(
      "(/,' specify tablulation option:',/,'      1 = calculate ISO',a6,'(T) tables, ',/,"
      "'      2 = calculate ISOTHERMAL(',a1,') ','tables ',/)",
      2, {ptype1(o), ptype2(o)});
  const int p = setup.icon.iplot;
  setup.icon.noninc = askmenu(INCMNU, 2) - 1;
  if (setup.icon.noninc > 0) {
    rdodd(setup, "(/,' specify ',a10,', ',a10,' values; ',/,' one pair per line, concluding with 0,0:',/)",
          {headmp.isohdr(o, p), headmp.inchdr(o, p)}, true);
    return;
  }
  rdtrio("(/,' specify ISO',a12,/,' min, max, increment',/)", {stvars.isonam(o, p)}, setup.grid.isomin,
         setup.grid.isomax, setup.grid.isoinc, setup.grid.niso, MAXISO, ISOMSG);
  rdtrio("(/,' specify ',a10,' range',/,' min, max, increment',/)", {headmp.inchdr(o, p)}, setup.grid.v2min,
         setup.grid.v2max, setup.grid.v2inc, setup.grid.nv2, MAXINC, INCMSG);
}

// The four header lines of a conditions file: what the data lines hold, then asterisks.
void wrthdr(const Setup& setup) {
  const int cf = io.cfunit;
  int nhead = 2;
  fmtwrt(cf, "(' Line 1 (free format):',' isat, iopt, iplot, univar, noninc')");
  if (setup.icon.noninc > 0) {
    fmtwrt(cf,
           setup.icon.isat == 1 ? "(' Lines i=2..',i2,' (free format): oddv1(i)')"
                                : "(' Lines i=2..',i2,' (free format): oddv1(i), oddv2(i)')",
           {setup.icon.noninc + 1});
  } else if (setup.icon.isat == 1) {
    fmtwrt(cf, "(' Line 2 (free format): v2min, v2max, v2inc')");
  } else {
    fmtwrt(cf, "(' Line 2 (free format): isomin, isomax, isoinc')");
    if (setup.icon.univar == 1) {
      fmtwrt(cf, "(' Line 3 (free format):',' Kmin, Kmax, Kinc')");
      fmtwrt(cf, "(' Line 4 (free format):',' v2min, v2max')");
      nhead = 4;
    } else {
      fmtwrt(cf, "(' Line 3 (free format):',' v2min, v2max, v2inc')");
      nhead = 3;
    }
  }
  for (; nhead < 4; ++nhead) fmtwrt(cf, "(66('*'))");
}

// Write the conditions file on cfunit: header, switches, then the grid as free-format lines.
void wrtcf(const Setup& setup) {
  const int cf = io.cfunit;
  wrthdr(setup);
  fmtwrt(cf, "(5(1x,i3))",
         {setup.icon.isat, setup.icon.iopt, setup.icon.iplot, setup.icon.univar, setup.icon.noninc});
  if (setup.icon.noninc > 0) {
    for (int i = 1; i <= setup.icon.noninc; ++i) {
      if (setup.icon.isat == 1)
        freewrt(cf, {setup.grid.oddv1(i)});
      else
        freewrt(cf, {setup.grid.oddv1(i), setup.grid.oddv2(i)});
    }
    return;
  }
  if (setup.icon.isat == 0) freewrt(cf, {setup.grid.isomin, setup.grid.isomax, setup.grid.isoinc});
  if (setup.icon.univar == 1) {
    freewrt(cf, {setup.grid.Kmin, setup.grid.Kmax, setup.grid.Kinc});
    freewrt(cf, {setup.grid.v2min, setup.grid.v2max});
  } else {
    freewrt(cf, {setup.grid.v2min, setup.grid.v2max, setup.grid.v2inc});
  }
}

}  // namespace

// Conditions dialogue.
// Returned: wetcon = 1 when the solvent grid is needed (saturation curve or density as a
// state variable); unirun = 1 for a univariant-curve run.  Fills icon, grid, hascf, connam.
void makecf(Setup& setup, int& wetcon, int& unirun) {
  setup.icon.isat = askmenu(
                        "(/,' specify solvent phase region ',/,'      1 = one-phase region ',/,"
                        "'      2 = liq-vap saturation curve:',/)",
                        2) -
                    1;
  if (setup.icon.isat == 1)
    setup.icon.iopt = askmenu(
        "(/,' specify independent liq-vap saturation variable:',/,"
        "'      1 = temperature (degC)',/,'      2 = pressure (bars)',/)",
        2);
  else
    setup.icon.iopt = askmenu(
        "(/,' specify independent state variables: ',/,"
        "'      1 = temperature (degC), density[H2O] (g/cc) '/,"
        "'      2 = temperature (degC), pressure (bars)',/)",
        2);
  wetcon = (setup.icon.isat == 1 || setup.icon.iopt == 1) ? 1 : 0;
  if (setup.icon.isat == 1)
    satcon(setup);
  else if (setup.icon.iopt == 2 && askyn("(/,' would you like to use the univariant curve',' option;',/,"
                                         "' i.e., calculate T(logK,P) or P(logK,T) ',' (y/n)',/)") == 1)
    unicon(setup);
  else
    tabcon(setup);
  fixopt(setup);
  unirun = setup.icon.univar == 1 ? 1 : 0;
  setup.saveif.hascf = askyn(
      "(/,' would you like to save these reaction-independent',/,"
      "' parameters to a file (y/n):',/)");
  if (setup.saveif.hascf == 0) return;
  asknew(io.cfunit, setup.fnames.connam);
  wrtcf(setup);
  closeu(io.cfunit);  // complete: a run stopped later keeps it
}

}  // namespace veltraq
