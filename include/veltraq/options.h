// The switches of the water and aqueous-species equations.  The defaults are those the console
// calculator always runs with, except that the library solves the density of H2O to the full
// precision of the equation (WaterSolve::converged); WaterSolve::classic gives the console's
// numbers bit for bit.
#pragma once

#pragma GCC visibility push(default)
namespace veltraq {

// Equation of state of H2O: of water, of the solvent of the aqueous species and of steam
// ("H2O,g" from 99.6324 °C, its G, H, S, Cp those of H2O at 1 bar) alike.
enum class WaterModel {
  HGK,      // Haar, Gallagher & Kell (1984), with the critical-region equation below if switched on
  IAPWS95,  // Wagner & Pruss (2002), the IAPWS-95 formulation (IAPWS R6-95(2018)); G, H, S, U, A on
            // the same reference convention as HGK (equal at 25 °C and 1 bar); T on ITS-90
};

// Dielectric constant of H2O, from which the Born functions Z, Y, Q, X follow.
enum class Dielectric {
  JN91,     // Johnson & Norton (1991)
  IAPWS97,  // Fernandez et al. (1997), the IAPWS formulation of 1997 (IAPWS R8-97)
};

// Solvent function g of the revised HKF equations of the aqueous species.
enum class GFunction {
  Shock92,  // Shock et al. (1992) as modified for low densities (the console's formulation)
  none,     // g = 0 everywhere (the equations without the solvent function)
};

// How the density of H2O is solved for by the HGK equation (IAPWS-95 has one solve of its own).
enum class WaterSolve {
  converged,  // Newton's method from the auxiliary correlations' density (no saturation solve for a
              // state clearly off the saturation curve) to the full precision of the equation: a
              // relative step below 1e-14 or the pressure to rounding
  classic,    // the console programs' iteration, its first guesses and tolerance (|1 - P/p| below
              // 1e-8 to 1e-6, the phase equilibrium to |Gl - Gv|/RT <= 1e-4): the console's values
              // bit for bit.  One-phase densities differ from the converged ones by up to 2e-7
              // (relative) below 370 °C and 1.7e-6 near the critical point, G, H, S by 3e-7;
              // saturated densities by up to 2e-4 below 350 °C, 2e-3 below 370 °C and a few %
              // closer to the critical point (README "Water properties alone")
};

// Options of every water and reaction call; a default-constructed value gives the console's
// computation but for the density solve (solve = WaterSolve::classic gives it bit for bit).
struct Options {
  WaterModel model = WaterModel::HGK;
  bool critical_region = true;  // use the critical-region equation of Levelt Sengers et al. (1983)
                                // inside its region (HGK only; IAPWS-95 needs none)
  Dielectric dielectric = Dielectric::JN91;
  GFunction g_function = GFunction::Shock92;
  WaterSolve solve = WaterSolve::converged;
};

}  // namespace veltraq
#pragma GCC visibility pop
