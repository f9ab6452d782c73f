// Triple point, outer bounds of the equation of state, ice boundaries, tolerances and the
// critical constants of the critical-region equation.
#pragma once

namespace veltraq {

// Triple point: temperature (K), pressure (bar), saturated liquid and vapour densities (g/cm3).
struct Tpoint {
  double ttripl = 273.16;
  double ptripl = 0.006117316771935632;
  double dltrip = 0.9997782110309366;
  double dvtrip = 4.854675834482873e-06;
};
inline constexpr Tpoint tpoint{};

// Reference values of U, S, H, A, G at the triple point in the caller's energy unit (set by
// tpset; a member of the caller's WaterWorkspace).
struct Tpref {
  double utri = 0.0, stri = 0.0, htri = 0.0, atri = 0.0, gtri = 0.0;
};

// Outer bounds of the HGK domain (degC, bar, g/cm3).
struct Hgkbnd {
  double ttop = 2250.0, tbtm = -20.0;
  double ptop = 30000.0, pbtm = 0.001;
  double dtop = 1.3807466642368695, dbtm = 8.58745555396174e-08;
};
inline constexpr Hgkbnd hgkbnd{};

// Straight-line ice boundaries (degC, bar, g/cm3).
struct Liqice {
  double sdli1 = -0.005847974017321785;  // d(rho)/dT, liquid - ice Ih
  double spli1 = -138.18080497556295;    // dP/dT, liquid - ice Ih
  double sdli37 = 0.00183244;            // d(rho)/dT, high-pressure ice
  double spli37 = 174.536875;            // dP/dT, high-pressure ice
  double sdib30 = -0.00016837543942992874;  // d(rho)/dT of the high-temperature density bound
  double tli13 = -15.0, pli13 = 2074.1, dli13 = 1.0875563157060262;  // corner point
  double tnib30 = 145.0;                 // start of the high-temperature density bound
  double dnib30 = 1.0263164058185317;
};
inline constexpr Liqice liqice{};

// Tolerances: pressure and density matches on the saturation curve (MPa, g/cm3), the
// lowest exponent argument passed to exp, the slack of the bound tests.
struct Tolers {
  double ttol = 1.0e-6, ptol = 1.0e-6, dtol = 1.0e-9, xtol = 1.0e-5, exptol = -673.5, fptol = 1.0e-7;
};
inline constexpr Tolers tolers{};

// Critical constants of the critical-region equation (K, kg/m3, MPa) and derived values.
struct Crits {
  double tc = 647.067, rhoc = 322.778, pc = 22.046;
  double pcon = 0.03407066037983702;     // Pc/Tc
  double ur = 22046.0;                   // 1000 Pc
  double sr = 34.070660379837015;        // 1000 Pc/Tc
  double cvcon = 3.270187836636607e-07;  // Pc/(rhoc**2 Tc)
};
inline constexpr Crits crits{};

}  // namespace veltraq
