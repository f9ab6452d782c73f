// Fuzz target: free-format reads of arbitrary text into integers and reals.
// Data: byte 0, the number of items (0..15); then one byte per item (even: integer, odd:
// real); byte, the number of reads (1..4); then the text.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "textio/freeform.h"
#include "textio/units.h"

using namespace veltraq;

namespace {
constexpr int inunit = 31;
constexpr int maxitems = 15;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bytes b{data, size};
  const int n = b.take() % (maxitems + 1);
  std::int32_t ints[maxitems] = {};
  double reals[maxitems] = {};
  std::vector<In> items;
  for (int k = 0; k < n; ++k) {
    if (b.take() % 2 == 0)
      items.emplace_back(ints[k]);
    else
      items.emplace_back(reals[k]);
  }
  const int reads = 1 + b.take() % 4;
  usestringin(inunit, b.rest());
  fuzz::guarded([&] {
    for (int k = 0; k < reads; ++k) freerd(inunit, items);
  });
  closeu(inunit);
  return 0;
}
