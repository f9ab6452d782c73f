// Fuzz target: the water properties for arbitrary requests.  The data is a sequence of
// requests of 35 bytes: the ten option codes (one byte each, taken to -1..6, in range and out),
// a byte choosing for each state value either its raw bit pattern or a value spread over the
// domain and a little beyond, and the three state values (8 bytes each).  Each request goes
// through one workspace kept over the sequence and through a fresh one: both must give the
// same outcome bit for bit, a refusal must leave everything but the error flag as it was, and
// a computed state must be finite.  Anything else aborts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/state_value.h"
#include "water/h2o92.h"

using namespace veltraq;

namespace {
using fuzz::value;

constexpr std::size_t reqsize = 10 + 1 + 3 * 8;
constexpr double sentinel = -1.25e300;

struct Outcome {
  H2oSpecs specs;
  H2oStates states;
  H2oProps props;
  int error;
};

Outcome run(const H2oSpecs& specs, const H2oStates& states, WaterWorkspace& ws) {
  Outcome o{specs, states, H2oProps{}, -1};
  o.props.fill(sentinel);
  h2o92(o.specs, o.states, o.props, o.error, ws);
  return o;
}

bool same(const Outcome& a, const Outcome& b) {
  return a.error == b.error && std::memcmp(&a.specs, &b.specs, sizeof a.specs) == 0 &&
         std::memcmp(&a.states, &b.states, sizeof a.states) == 0 && std::memcmp(&a.props, &b.props, sizeof a.props) == 0;
}

void check(const Outcome& o, const H2oSpecs& specs, const H2oStates& states) {
  if (o.error == 1) {
    if (std::memcmp(&o.specs, &specs, sizeof specs) != 0 || std::memcmp(&o.states, &states, sizeof states) != 0)
      std::abort();
    for (int i = 1; i <= 46; ++i)
      if (o.props(i) != sentinel) std::abort();
    return;
  }
  if (o.error != 0) std::abort();
  const bool two = o.specs(6) == 1;
  for (int i = 1; i <= (two ? 4 : 3); ++i)
    if (!std::isfinite(o.states(i))) std::abort();
  for (int i = 1; i <= 46; ++i)
    if ((i % 2 == 1 || two) && !std::isfinite(o.props(i))) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WaterWorkspace kept;
  for (std::size_t at = 0; at + reqsize <= size; at += reqsize) {
    const std::uint8_t* b = data + at;
    H2oSpecs specs;
    for (int i = 1; i <= 10; ++i) specs(i) = b[i - 1] % 8 - 1;
    const std::uint8_t raw = b[10];
    // T (degC), P (bar) and density (g/cm3), raw or spread over the domain with margins.
    const H2oStates states{value(b + 11, raw & 1, -20.0, 2250.0), value(b + 19, raw & 2, 0.0, 30000.0),
                           value(b + 27, raw & 4, 0.0, 1.4), 0.0};
    WaterWorkspace fresh;
    const Outcome a = run(specs, states, kept), c = run(specs, states, fresh);
    if (!same(a, c)) std::abort();
    check(a, specs, states);
  }
  return 0;
}
