// Unit machinery of the water properties.
#include "water/unit_conversion.h"

#include "water/limits.h"
#include "water/unit_factors.h"
#include "water/workspace.h"

namespace veltraq {

namespace {
// Factor tables by unit code.
constexpr double fft[4] = {1.0, 1.0, 0.555555556, 0.555555556};
constexpr double ffd[4] = {0.001, 1.0, 0.0180152, 0.016018};
constexpr double ffvd[4] = {1.0, 10.0, 0.555086816, 0.671968969};
constexpr double ffvk[4] = {1.0, 10000.0, 10000.0, 10.76391042};
constexpr double ffs[4] = {1.0, 100.0, 100.0, 3.280833};
constexpr double ffp[5] = {1.0, 10.0, 9.869232667, 145.038, 10.1971};
constexpr double ffh[6] = {1.0, 1.0, h2omw, 0.23901, calmol_per_jg, 0.4299226};
constexpr double ffst[4] = {1.0, 1000.0, 55.5086816, 2.205061};
constexpr double ffcd[4] = {1.0, 0.01, 0.01, 0.3048};
constexpr double ffch[6] = {0.001, 1.0, 1.0, 0.23901, 0.23901, 0.000947244};

// Triple-point reference values, J/g and J/(g K).
constexpr double utr = -15766.0, str = 3.5144, htr = -15971.0, atr = -12870.0, gtr = -13073.0;

}  // namespace

// Codes count from 1 and index the tables unchecked, so they must already lie in the ranges valspc
// tests. The density code also picks the units of viscosity, diffusivity, sound speed, surface
// tension and the length in conductivity.
void unit(int tunit, int dunit, int punit, int eunit, int tripl, WaterWorkspace& ws) {
  ws.units.tfac = fft[tunit - 1];
  ws.units.dfac = ffd[dunit - 1];
  ws.units.vdfac = ffvd[dunit - 1];
  ws.units.vkfac = ffvk[dunit - 1];
  ws.units.sfac = ffs[dunit - 1];
  ws.units.pfac = ffp[punit - 1];
  ws.units.efac = ffh[eunit - 1];
  ws.units.stfac = ffst[dunit - 1];
  // Conductivity combines a length and an energy factor: dunit 3 with eunit 4 gives 0.01 * 0.23901
  // = 0.0023901.
  ws.units.cfac = ffcd[dunit - 1] * ffch[eunit - 1];
  // Comes last because tpset scales by the efac set above; with tripl 0 the earlier reference
  // values stay in tpref.
  if (tripl == 1) tpset(ws);
}

void tpset(WaterWorkspace& ws) {
  ws.tpref.utri = utr * ws.units.efac;
  ws.tpref.stri = str * ws.units.efac;
  ws.tpref.htri = htr * ws.units.efac;
  ws.tpref.atri = atr * ws.units.efac;
  ws.tpref.gtri = gtr * ws.units.efac;
}

void load(int phase, const WaterProps& source, H2oProps& props) {
  // Property 3 lands in entry 5 for phase 1 and in entry 6 otherwise; the other phase's entries
  // keep what they held.
  for (int i = 1; i <= 23; ++i) props(phase == 1 ? 2 * i - 1 : 2 * i) = source(i);
}

double tdegus(int tunit, double t) {
  if (tunit == 2) return t - tzero;
  if (tunit == 3) return t * 1.8;
  if (tunit == 4) return t * 1.8 - 459.67;
  return t;
}

// Inverse of tdegus up to rounding: 212 with code 4 gives 671.67 / 1.8 = 373.15 K.
double tdegk(int tunit, double t) {
  if (tunit == 2) return t + tzero;
  if (tunit == 3) return t / 1.8;
  if (tunit == 4) return (t + 459.67) / 1.8;
  return t;
}

}  // namespace veltraq
