// log K of calcite dissolution along an isobar and on the saturation curve, from the shipped
// database; water at 25 °C and 1 bar; an unknown name and the names suggested for it.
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
  if (w) std::printf("water at 25 C, 1 bar: %.6f g/cm3, G %.2f cal/mol\n", w->density, w->G);

  auto calcite = veltraq::Reaction::parse(*db, "CALCITE + H+ = Ca+2 + HCO3-");
  if (!calcite) {
    std::fprintf(stderr, "%s\n", calcite.error().message.c_str());
    return 1;
  }
  std::printf("%s\n", calcite->equation().c_str());
  for (double T : {25.0, 100.0, 200.0, 300.0, 400.0}) {
    auto p = calcite->at(T, 1000.0);
    if (p)
      std::printf("  %5.0f C  1000 bar  log K %7.3f  dG %7.0f cal/mol\n", T, p->logK, p->dG);
    else
      std::printf("  %5.0f C  1000 bar  %s\n", T, p.error().message.c_str());
  }
  for (double T : {50.0, 150.0, 250.0, 350.0}) {
    auto p = calcite->at_saturation(T);  // 1 bar up to 99.63 °C, then the saturation pressure
    if (p) std::printf("  %5.0f C  %7.3f bar  log K %7.3f\n", T, p->P, p->logK);
  }

  auto bad = veltraq::Reaction::parse(*db, "CALCTE + H+ = Ca+2 + HCO3-");
  if (!bad) std::printf("error: %s\n", bad.error().message.c_str());
  return 0;
}
