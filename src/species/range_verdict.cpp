// The ranges of the species equations at one state.
#include "species/range_verdict.h"

#include "species/conversions.h"

#include <algorithm>
#include <cmath>

namespace veltraq {

namespace thermo {

namespace {
// One more than the three transitions a mineral can hold; near_transition returns false for phase
// numbers above it.
constexpr int MAXPHASE = 4;  // phases of a mineral with the most transitions
constexpr std::string_view STEAM = "H2O,g";
}  // namespace

// The tests run in order and the first limit broken gives the reason, so 6000 bar at 1200 °C
// reports only the pressure.
std::string_view aqueous_beyond(double T, double P, double D, bool charged) {
  if (P > AQ_PMAX) return "above 5000 bar";
  if (T > AQ_TMAX) return "above 1000 °C";
  // A neutral reaction leaves here, so the higher density floor and the low-pressure band below
  // apply to charged species only.
  if (!charged) return D < AQ_DMIN_NEUTRAL ? "density of H2O below 0.05 g/cm3" : "";
  if (D < AQ_DMIN_CHARGED) return "density of H2O below 0.35 g/cm3 with charged species";
  if (P < BAND_PMAX && T > BAND_TLO && T < BAND_THI) return "charged species at 350 to 400 °C below 500 bar";
  return {};
}

bool delta_G_only(double T, double P, bool charged) { return charged && P < GONLY_PMAX && T > GONLY_TMIN; }

bool near_transition(int ntr, int phase, std::span<const double> TtrP, double TK) {
  // Comparing ntr with the span's size keeps the index j - 1 inside TtrP for j up to ntr.
  if (ntr <= 0 || phase < 1 || phase > MAXPHASE || static_cast<std::size_t>(ntr) > TtrP.size()) return false;
  auto within = [&](int j) { return std::fabs(TK - TtrP[static_cast<std::size_t>(j - 1)]) <= TRANSITION_BAND; };
  // Phase p lies between transitions p - 1 and p. The last phase has no upper one, so min repeats
  // its lower: with ntr = 2, phase 2 tests transitions 1 and 2, phase 3 tests only 2.
  return phase == 1 ? within(1) : within(phase - 1) || within(std::min(phase, ntr));
}

MineralGasLimits mineral_gas_limits(double TK, double P, std::span<const MineralData> minerals,
                                    std::span<const GasData> gases) {
  MineralGasLimits r;
  if (minerals.empty() && gases.empty()) return r;
  r.beyond_P = P > MG_PMAX;
  auto below = [TK](const auto& s) { return s.tmax < TK; };
  r.beyond_T = std::ranges::any_of(gases, below) || std::ranges::any_of(minerals, below);
  return r;
}

NoValueCause no_value_cause(bool steam, bool mineral_gas) {
  // Steam is tested first because state_verdict sets the mineral and gas flag for steam as well.
  if (steam) return NoValueCause::water;
  return mineral_gas ? NoValueCause::mineral_gas : NoValueCause::aqueous;
}

bool is_steam(std::string_view name) {
  // An all-blank name gives npos and so an empty view, which does not match STEAM.
  const std::size_t end = name.find_last_not_of(' ');
  return name.substr(0, end == std::string_view::npos ? 0 : end + 1) == STEAM;
}

StateVerdict state_verdict(const ReactionSpecies& r, double TC, double P, double D,
                           std::span<const MineralState> minerals, std::span<const StandardProps> gases,
                           std::span<const AqueousState> aqueous, const ReactionSums& sums) {
  StateVerdict v;
  const double TK = TC + TZERO;
  const bool charged = std::ranges::any_of(r.aqueous, [](const AqueousData& a) { return a.charge != 0.0; });
  if (!r.aqueous.empty()) v.aqueous_beyond = aqueous_beyond(TC, P, D, charged);
  v.delta_G_only = delta_G_only(TC, P, charged);
  const MineralGasLimits lim = mineral_gas_limits(TK, P, r.minerals, r.gases);
  v.beyond_T_limit = lim.beyond_T;
  v.beyond_P_limit = lim.beyond_P;
  v.incomplete_data = r.incomplete;
  for (std::size_t i = 0; i < minerals.size() && !v.near_transition; ++i)
    v.near_transition = near_transition(r.minerals[i].ntr, minerals[i].phase, minerals[i].TtrP, TK);
  const ReactionSums& s = sums;
  v.all_finite = sums_finite(s.logK, s.dG, s.dH, s.dS, s.dV, s.dCp, true, true);
  // Reads delta_G_only and near_transition, so both must be set before this line. With
  // delta_G_only, dH, dS, dV and dCp may all be non-finite; near a transition only dCp may.
  v.held_finite = v.all_finite || sums_finite(s.logK, s.dG, s.dH, s.dS, s.dV, s.dCp, !v.delta_G_only, !v.near_transition);
  auto finite = [](const StandardProps& p) { return props_finite(p.G, p.H, p.S, p.V, p.Cp); };
  v.mineral_gas_without_value = !std::ranges::all_of(minerals, [&](const MineralState& m) { return finite(m.props); });
  // The loop runs on past the first gas without a value, since steam may come later in the list.
  for (std::size_t i = 0; i < gases.size(); ++i) {
    if (finite(gases[i])) continue;
    v.mineral_gas_without_value = true;
    if (is_steam(r.gases[i].info.name.view())) v.steam_without_value = true;
  }
  v.aqueous_without_value = !std::ranges::all_of(aqueous, [&](const AqueousState& a) { return finite(a.props); });
  return v;
}

}  // namespace thermo

}  // namespace veltraq
