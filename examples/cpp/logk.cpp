// log K of calcite dissolution along an isobar and on the saturation curve, and water at
// 25 °C and 1 bar, from the shipped database.
#include <cstdio>
#include <veltraq/veltraq.h>

int main() {
  auto db = veltraq::Database::open_default();
  if (!db) {
    std::fprintf(stderr, "%s\n", db.error().message.c_str());
    return 1;
  }
  std::printf("database: %s (%zu species)\n", db->path().c_str(), db->size());

  auto w = veltraq::water(25.0, 1.0);  // °C, bar
  if (w) std::printf("water at 25 C, 1 bar: density %.6f g/cm3, G %.2f cal/mol, dielectric %.4f\n",
                     w->density, w->G, w->dielectric);

  auto calcite = veltraq::Reaction::parse(*db, "CALCITE + H+ = Ca+2 + HCO3-");
  if (!calcite) {
    std::fprintf(stderr, "%s\n", calcite.error().message.c_str());
    return 1;
  }
  std::printf("%s\n", calcite->equation().c_str());
  for (double T : {25.0, 100.0, 200.0, 300.0, 400.0}) {
    auto p = calcite->at(T, 1000.0);
    if (p)
      std::printf("  %6.1f C  1000 bar  logK %8.3f  dG %10.0f cal/mol\n", T, p->logK, p->dG);
    else
      std::printf("  %6.1f C  1000 bar  %s\n", T, p.error().message.c_str());
  }
  for (double T : {50.0, 150.0, 250.0, 350.0}) {
    auto p = calcite->at_saturation(T);
    if (p) std::printf("  %6.1f C  %8.3f bar (Psat)  logK %8.3f\n", T, p->P, p->logK);
  }

  // Unknown names are reported with the closest names of the database.
  auto bad = veltraq::Reaction::parse(*db, "CALCTE + H+ = Ca+2 + HCO3-");
  if (!bad) std::printf("error: %s\n", bad.error().message.c_str());
  return 0;
}
