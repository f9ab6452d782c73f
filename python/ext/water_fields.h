// The numeric members of WaterState in the order of the columns the bindings return, and the
// writing of states into a row of such a matrix.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <veltraq/water.h>

namespace vpy {

inline constexpr std::array<std::pair<const char*, double veltraq::WaterState::*>, 23> water_fields{{
    {"T", &veltraq::WaterState::T},
    {"P", &veltraq::WaterState::P},
    {"density", &veltraq::WaterState::density},
    {"G", &veltraq::WaterState::G},
    {"H", &veltraq::WaterState::H},
    {"S", &veltraq::WaterState::S},
    {"U", &veltraq::WaterState::U},
    {"A", &veltraq::WaterState::A},
    {"Cv", &veltraq::WaterState::Cv},
    {"Cp", &veltraq::WaterState::Cp},
    {"V", &veltraq::WaterState::V},
    {"alpha", &veltraq::WaterState::alpha},
    {"beta", &veltraq::WaterState::beta},
    {"dalpha_dT", &veltraq::WaterState::dalpha_dT},
    {"dielectric", &veltraq::WaterState::dielectric},
    {"Z", &veltraq::WaterState::Z},
    {"Y", &veltraq::WaterState::Y},
    {"Q", &veltraq::WaterState::Q},
    {"X", &veltraq::WaterState::X},
    {"speed_of_sound", &veltraq::WaterState::speed_of_sound},
    {"viscosity", &veltraq::WaterState::viscosity},
    {"thermal_conductivity", &veltraq::WaterState::thermal_conductivity},
    {"surface_tension", &veltraq::WaterState::surface_tension},
}};

// Writes the state into row[0 .. water_fields.size()) and returns its critical-region flag.
inline bool put_water(const veltraq::WaterState& w, double* row) {
  for (std::size_t j = 0; j < water_fields.size(); ++j) row[j] = w.*(water_fields[j].second);
  return w.critical_region;
}

// The status words of a state that has a value: "" when every property has one, else the
// properties without a value (NaN in its row) with their ranges, separated by "; ".
inline std::string missing_text(const veltraq::WaterState& w) {
  std::string s;
  for (const auto& m : w.missing) s.append(s.empty() ? "" : "; ").append(m);
  return s;
}

// A row of NaN for a state without a value.
inline void put_nan(double* row, std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) row[j] = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace vpy
