// Values of the C++ library, one state per input line, for the Python tests to compare with:
//   water T P | density T D | sat_t T | sat_p P           -> the WaterState members (both
//                                                            phases: T P liquid vapour)
//   tp T P EQUATION | td T D EQUATION | sat T EQUATION     -> T P density logK dG dH dS dV dCp
//   compare T P EQUATION | compare_sat T EQUATION          -> log K of each water model and
//                                                            dielectric, then their spread
// A line may start with MODEL/DIELECTRIC (HGK or IAPWS95 / JN91 or IAPWS97) for its options.
// Reals as %.17g; a state without a value gives "error MESSAGE".
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include <veltraq/compare.h>
#include <veltraq/veltraq.h>

namespace {

void put(double x) { std::printf(" %.17g", x); }

void put(const veltraq::WaterState& w) {
  for (double x : {w.T, w.P, w.density, w.G, w.H, w.S, w.U, w.A, w.Cv, w.Cp, w.V, w.alpha, w.beta, w.dalpha_dT,
                   w.dielectric, w.Z, w.Y, w.Q, w.X, w.speed_of_sound, w.viscosity, w.thermal_conductivity,
                   w.surface_tension})
    put(x);
}

template <class R, class F>
void show(const R& r, F body) {
  if (!r) {
    std::printf("error %s\n", r.error().message.c_str());
    return;
  }
  std::printf("ok");
  body(*r);
  std::printf("\n");
}

// The options named by a MODEL/DIELECTRIC word.
veltraq::Options options(const std::string& word) {
  veltraq::Options o;
  const auto slash = word.find('/');
  if (word.substr(0, slash) == "IAPWS95") o.model = veltraq::WaterModel::IAPWS95;
  if (word.substr(slash + 1) == "IAPWS97" || word.substr(slash + 1) == "IAPWS")
    o.dielectric = veltraq::Dielectric::IAPWS97;
  return o;
}

void reaction(const veltraq::Database& db, const std::string& kind, double a, double b, const std::string& eq,
              const veltraq::Options& o) {
  const auto rx = veltraq::Reaction::parse(db, eq);
  if (!rx) {
    std::printf("error %s\n", rx.error().message.c_str());
    return;
  }
  if (kind == "compare" || kind == "compare_sat") {
    const auto c = kind == "compare" ? veltraq::compare_models(*rx, a, b, o) : veltraq::compare_models_saturation(*rx, a, o);
    show(c, [](const veltraq::LogKComparison& x) {
      for (const auto& k : x.cases) put(k.logK);
      put(x.spread);
    });
    return;
  }
  const auto r = kind == "tp" ? rx->at(a, b, o) : kind == "td" ? rx->at_density(a, b, o) : rx->at_saturation(a, o);
  show(r, [](const veltraq::ReactionProperties& p) {
    for (double x : {p.T, p.P, p.density, p.logK, p.dG, p.dH, p.dS, p.dV, p.dCp}) put(x);
  });
}

}  // namespace

int main() {
  const auto db = veltraq::Database::open_default();
  if (!db) {
    std::fprintf(stderr, "library_values: %s\n", db.error().message.c_str());
    return 2;
  }
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream in(line);
    std::string kind;
    double a = 0.0, b = 0.0;
    veltraq::Options o;
    if (!(in >> kind)) continue;
    if (kind.find('/') != std::string::npos) {
      o = options(kind);
      in >> kind;
    }
    if (!(in >> a)) continue;
    const auto sat = [](const veltraq::Saturation& s) {
      put(s.T);
      put(s.P);
      put(s.liquid);
      put(s.vapour);
    };
    if (kind == "sat_t") {
      show(veltraq::saturation_T(a, o), sat);
    } else if (kind == "sat_p") {
      show(veltraq::saturation_P(a, o), sat);
    } else if (kind == "sat" || kind == "compare_sat") {
      std::string eq;
      std::getline(in >> std::ws, eq);
      reaction(*db, kind, a, 0.0, eq, o);
    } else {
      in >> b;
      if (kind == "water") {
        show(veltraq::water(a, b, o), [](const veltraq::WaterState& w) { put(w); });
      } else if (kind == "density") {
        show(veltraq::water_density(a, b, o), [](const veltraq::WaterState& w) { put(w); });
      } else {
        std::string eq;
        std::getline(in >> std::ws, eq);
        reaction(*db, kind, a, b, eq, o);
      }
    }
    std::fflush(stdout);
  }
  return 0;
}
