// Fuzz target: formatted reads of arbitrary lines under the programs' own input templates
// (with their own item lists or with items chosen by the data) and under arbitrary templates.
// Data: byte 0 picks the template (past the table: the template is the first line of the
// rest); byte 1 picks the item list and the number of reads; then item kinds; then the input.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/record_layout.h"
#include "fuzz/harness.h"
#include "textio/format.h"
#include "textio/units.h"

using namespace veltraq;

namespace {

constexpr int inunit = 30;         // the string unit read from
constexpr int maxitems = 16;       // items of one read
constexpr int maxtext = 96;        // longest text item
constexpr int INT = 0, REAL = -1;  // item kinds in a signature; > 0 is a text of that length

struct Own {
  const char* tmpl;
  std::vector<int> items;
};

// Every input template of the two programs with the items it is read into.
const std::array<Own, 20> own{{
    {"()", {}},
    {"(/,1x,a80)", {80}},
    {"(///)", {}},
    {"(////////////)", {}},
    {"(1x,f9.3,2x,a20,2x,a30)", {REAL, 20}},
    {"(a1)", {1}},
    {"(a20)", {20}},
    {"(a80)", {80}},
    {dirfmt, {INT, INT, INT, INT, INT, INT}},
    {namfmt, {20, 30}},
    {abrfmt, {15, 40}},
    {reffmt, {12, 9}},
    {refmfmt, {REAL, REAL, REAL, REAL}},
    {trnfmt, {REAL, REAL, REAL, REAL, REAL, REAL, REAL, REAL}},
    {cpfmt, {REAL, REAL, REAL, REAL}},
    {volfmt, {REAL, REAL, REAL, REAL, REAL}},
    {tmaxfmt, {REAL}},
    {refafmt, {REAL, REAL, REAL}},
    {hkfafmt, {REAL, REAL, REAL, REAL}},
    {hkfcfmt, {REAL, REAL, REAL, REAL}},
}};

// Storage of the items read into.
struct Store {
  char text[maxitems][maxtext];
  std::int32_t ints[maxitems];
  double reals[maxitems];
};

// Item list from a signature.
std::vector<In> makeitems(const std::vector<int>& sig, Store& s) {
  std::vector<In> v;
  for (std::size_t k = 0; k < sig.size() && k < maxitems; ++k) {
    if (sig[k] == INT)
      v.emplace_back(s.ints[k]);
    else if (sig[k] == REAL)
      v.emplace_back(s.reals[k]);
    else
      v.emplace_back(s.text[k], static_cast<std::size_t>(sig[k]));
  }
  return v;
}

// Largest product of the group repeat counts of an arbitrary template that the target tries.
// Nested repeat counts multiply into walks of up to 1e6**64 nodes, which run for ages without
// a data descriptor to stop at (a known fault with its own disabled regression test); such
// templates are left out so that the fuzzer keeps exploring.
constexpr double maxwalk = 1e7;

// Product of the group repeat counts (digit runs before a '(', blanks inside ignored) of a
// template text.
double walkbound(const std::string& t) {
  double prod = 1.0, v = -1.0;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      v = (v < 0 ? 0 : v * 10) + (c - '0');
    } else if (c != ' ') {
      if (c == '(' && v > 0) prod *= v;
      v = -1.0;
    }
  }
  return prod;
}

// Signature from the data: a count, then one byte per item (kind and text length).
std::vector<int> datasig(fuzz::Bytes& b) {
  std::vector<int> sig(b.take() % (maxitems + 1));
  for (int& k : sig) {
    const int c = b.take();
    k = c % 3 == 0 ? INT : c % 3 == 1 ? REAL : 1 + (c / 3) % maxtext;
  }
  return sig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bytes b{data, size};
  const unsigned pick = b.take();
  const unsigned how = b.take();
  std::string random;
  const char* tmpl = nullptr;
  std::vector<int> sig;
  if (pick < own.size()) {
    tmpl = own[pick].tmpl;
    sig = (how & 1) ? datasig(b) : own[pick].items;
  } else {
    sig = datasig(b);
    random = b.line(120);
    if (walkbound(random) > maxwalk) return 0;
    tmpl = random.c_str();
  }
  const int reads = 1 + static_cast<int>((how >> 1) % 3);
  const bool witheof = (how & 8) && sig.empty();
  Store s{};
  std::vector<In> items = makeitems(sig, s);
  usestringin(inunit, b.rest());
  fuzz::guarded([&] {
    for (int k = 0; k < reads; ++k) {
      if (witheof) {
        int eof = 0;
        fmtrd(inunit, tmpl, {}, eof);
        if (eof != 0) break;
      } else {
        fmtrd(inunit, tmpl, items);
      }
    }
  });
  closeu(inunit);
  return 0;
}
