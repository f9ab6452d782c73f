// The ranges of the species equations at one state.
#include "species/range_verdict.h"

#include <algorithm>
#include <cmath>

namespace veltraq {

namespace thermo {

namespace {
constexpr int MAXPHASE = 4;  // phases of a mineral with the most transitions
}  // namespace

std::string_view aqueous_beyond(double T, double P, double D, bool charged) {
  if (P > AQ_PMAX) return "above 5000 bar";
  if (T > AQ_TMAX) return "above 1000 °C";
  if (!charged) return D < AQ_DMIN_NEUTRAL ? "density of H2O below 0.05 g/cm3" : "";
  if (D < AQ_DMIN_CHARGED) return "density of H2O below 0.35 g/cm3 with charged species";
  if (P < BAND_PMAX && T > BAND_TLO && T < BAND_THI) return "charged species at 350 to 400 °C below 500 bar";
  return {};
}

bool delta_G_only(double T, double P, bool charged) { return charged && P < GONLY_PMAX && T > GONLY_TMIN; }

bool near_transition(int ntr, int phase, std::span<const double> TtrP, double TK) {
  if (ntr <= 0 || phase < 1 || phase > MAXPHASE || static_cast<std::size_t>(ntr) > TtrP.size()) return false;
  auto within = [&](int j) { return std::fabs(TK - TtrP[static_cast<std::size_t>(j - 1)]) <= TRANSITION_BAND; };
  return phase == 1 ? within(1) : within(phase - 1) || within(std::min(phase, ntr));
}

}  // namespace thermo

}  // namespace veltraq
