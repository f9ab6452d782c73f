// A program of its own linked to the static library: with OWN_SYMBOLS it defines global
// functions named as routines of the library's core (power, cp, aux) that return nonsense.
// The library must keep to its own: both builds print the same numbers, and water at 25 °C and
// 1 bar has its density.
#include <cmath>
#include <cstdio>
#include <veltraq/veltraq.h>

#ifdef OWN_SYMBOLS
double power(double, double) { return 2.0; }
double cp(double, double, double, double, double) { return -1.0e6; }
void aux(double, double, double& d11, double& d10, double& chi) { d11 = d10 = chi = 7.0; }
#endif

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: own_symbols DATABASE\n");
    return 2;
  }
#ifdef OWN_SYMBOLS
  // The program's own routines are in use here.
  if (power(3.0, 2.0) != 2.0 || cp(300.0, 1, 1, 1, 1) != -1.0e6) return 2;
#endif
  int faults = 0;
  auto w = veltraq::water(25.0, 1.0);
  if (!w || std::fabs(w->density - 0.99706) > 2e-4) {
    std::printf("water at 25 C, 1 bar: %s\n", w ? "wrong density" : w.error().message.c_str());
    ++faults;
  } else {
    std::printf("water 25 C 1 bar: density %.17g G %.17g Cp %.17g\n", w->density, w->G, w->Cp);
  }
  // Near the critical point, inside the critical-region equation (aux).
  auto c = veltraq::water(375.0, 225.0);
  if (!c) {
    std::printf("water at 375 C, 225 bar: %s\n", c.error().message.c_str());
    ++faults;
  } else {
    std::printf("water 375 C 225 bar: density %.17g Cp %.17g\n", c->density, c->Cp);
  }
  // A mineral reaction away from 25 °C (heat capacity integrals) and an aqueous one.
  auto db = veltraq::Database::open(argv[1]);
  if (!db) {
    std::printf("%s\n", db.error().message.c_str());
    return 1;
  }
  for (const char* eq : {"QUARTZ = COESITE", "CALCITE = Ca+2 + CO3-2"}) {
    auto r = veltraq::Reaction::parse(*db, eq);
    auto p = r ? r->at(400.0, 2000.0) : std::unexpected(r.error());
    if (!p) {
      std::printf("%s: %s\n", eq, p.error().message.c_str());
      ++faults;
      continue;
    }
    std::printf("%s at 400 C 2000 bar: log K %.17g dH %.17g dCp %.17g\n", eq, p->logK, p->dH, p->dCp);
  }
  return faults == 0 ? 0 : 1;
}
