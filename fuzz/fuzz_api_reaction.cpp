// Fuzz target: Reaction::parse of arbitrary text with the shipped database, and the reaction at
// arbitrary states.  The data: a byte of options (water model, dielectric formulation,
// critical-region switch, g function), a byte choosing for each state value its raw bit
// pattern or a value spread over the domain and a little beyond, three state values of 8 bytes
// (T, P, density), then the equation (at most 300 bytes).  A parsed reaction must write back
// an equation that parses to the same terms; each call at the states must give finite numbers
// with its species' (NaN only in the water members of a reaction that needs no water and those
// WaterState leaves without a value), the state given back as given, and the array call must
// give the single call's outcome bit for bit.  Anything else aborts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/state_value.h"
#include "veltraq/veltraq.h"

namespace {

using fuzz::same;
using fuzz::value;

constexpr std::size_t head = 2 + 3 * 8;
constexpr std::size_t maxeq = 300;

const veltraq::Database& shipped() {
  static const veltraq::Database db = [] {
    auto d = veltraq::Database::open(DEFAULT_DB);
    if (!d) std::abort();
    return *d;
  }();
  return db;
}

std::vector<double> numbers(const veltraq::ReactionProperties& p) {
  std::vector<double> v{p.T, p.P, p.density, p.logK, p.dG, p.dH, p.dS, p.dV, p.dCp};
  for (const auto& s : p.species) v.insert(v.end(), {s.G, s.H, s.S, s.V, s.Cp});
  return v;
}

void check(const veltraq::Reaction& r, const veltraq::Result<veltraq::ReactionProperties>& p,
           const veltraq::Result<veltraq::ReactionProperties>& q) {
  if (p.has_value() != q.has_value()) std::abort();
  if (!p) {
    if (p.error().message != q.error().message || p.error().message.empty()) std::abort();
    return;
  }
  const auto a = numbers(*p), b = numbers(*q);
  if (a.size() != b.size() || p->species.size() != r.terms().size()) std::abort();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) std::abort();
    if (i == 2 && !r.needs_water()) continue;  // no water computed: its density is NaN
    if (!std::isfinite(a[i])) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < head) return 0;
  veltraq::Options o;
  o.model = data[0] & 1 ? veltraq::WaterModel::IAPWS95 : veltraq::WaterModel::HGK;
  o.dielectric = data[0] & 2 ? veltraq::Dielectric::IAPWS97 : veltraq::Dielectric::JN91;
  o.critical_region = (data[0] & 4) != 0;
  o.g_function = data[0] & 8 ? veltraq::GFunction::none : veltraq::GFunction::Shock92;
  const double T = value(data + 2, data[1] & 1, -30.0, 2500.0);
  const double P = value(data + 10, data[1] & 2, 0.0, 12000.0);
  const double D = value(data + 18, data[1] & 4, 0.0, 1.4);
  const std::string eq(reinterpret_cast<const char*>(data + head), std::min(size - head, maxeq));
  const auto r = veltraq::Reaction::parse(shipped(), eq);
  if (!r) {
    if (r.error().message.empty()) std::abort();
    return 0;
  }
  // The equation written back names the same terms.
  const auto again = veltraq::Reaction::parse(shipped(), r->equation());
  if (!again || again->terms().size() != r->terms().size() || again->water_coefficient() != r->water_coefficient())
    std::abort();
  for (std::size_t k = 0; k < r->terms().size(); ++k)
    if (again->terms()[k].species.name != r->terms()[k].species.name) std::abort();
  const std::vector<double> ts{T}, ps{P}, ds{D};
  const auto tp = r->at(T, P, o);
  check(*r, tp, r->at(ts, ps, 1, o)[0]);
  if (tp && (!same(tp->T, T) || !same(tp->P, P))) std::abort();
  const auto td = r->at_density(T, D, o);
  check(*r, td, r->at_density(ts, ds, 1, o)[0]);
  if (td && !same(td->T, T)) std::abort();
  check(*r, r->at_saturation(T, o), r->at_saturation(ts, 1, o)[0]);
  return 0;
}
