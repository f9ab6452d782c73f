// The shipped databases: every line of the text database stands in the form of its record
// template, and every record of the built direct-access database reads back under its
// template and writes out again unchanged, the same as its text line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "converter/text_db.h"
#include "textio/freeform.h"

using namespace veltraq;

namespace {

constexpr int inunit = 70, outunit = 71;  // string units of the rewrite

// A record template with its items: the lengths of its texts or the number of its reals.
struct Layout {
  const char* tmpl;
  std::vector<std::size_t> texts;
  int reals;
};

const Layout lname{namfmt, {20, 30}, 0}, labrev{abrfmt, {15, 40}, 0}, lref{reffmt, {12, 9}, 0};
const Layout lrefm{refmfmt, {}, 4}, ltrn{trnfmt, {}, 8}, lcp{cpfmt, {}, 4}, lvol{volfmt, {}, 5};
const Layout ltmax{tmaxfmt, {}, 1}, lrefa{refafmt, {}, 3}, lhkfa{hkfafmt, {}, 4}, lhkfc{hkfcfmt, {}, 4};
const Layout lord{ordfmt, {8}, 6};

// The record layouts of one entry of a class: min1..min4 (nt = 0..3), gas (nt = 4), aqueous (5),
// minerals with an ordering term (6: those of min1 and the ordering record).
std::vector<const Layout*> entrylayout(int cls) {
  if (cls == 6) {
    std::vector<const Layout*> l = entrylayout(0);
    l.push_back(&lord);
    return l;
  }
  std::vector<const Layout*> l = {&lname, &labrev, &lref};
  if (cls == 5) {
    l.insert(l.end(), {&lrefa, &lhkfa, &lhkfc});
    return l;
  }
  l.push_back(&lrefm);
  for (int j = 0; j < cls && cls < 4; ++j) l.push_back(&ltrn);
  l.push_back(&lcp);
  if (cls < 4) l.push_back(&lvol);
  l.push_back(&ltmax);
  return l;
}

// text read under the layout and written again under it.
std::string rewrite(const std::string& text, const Layout& l) {
  std::array<std::array<char, 40>, 2> buf{};
  std::array<double, 8> x{};
  std::vector<In> in;
  std::vector<Out> out;
  for (std::size_t k = 0; k < l.texts.size(); ++k) {
    in.emplace_back(buf[k].data(), l.texts[k]);
    out.emplace_back(std::string_view(buf[k].data(), l.texts[k]));
  }
  for (int k = 0; k < l.reals; ++k) {
    in.emplace_back(x[static_cast<std::size_t>(k)]);
  }
  usestringin(inunit, text + "\n");
  fmtrd(inunit, l.tmpl, std::span<const In>(in));
  for (int k = 0; k < l.reals; ++k) out.emplace_back(x[static_cast<std::size_t>(k)]);
  usestringout(outunit, false);
  fmtwrt(outunit, l.tmpl, std::span<const Out>(out));
  std::string s = takestring(outunit);
  s.pop_back();  // the line end
  return textdb::rstrip(s);
}

// Lines of a text file without their line ends.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string s = text.substr(at, end - at);
    if (!s.empty() && s.back() == '\r') s.pop_back();
    v.push_back(s);
    at = end + 1;
  }
  return v;
}

// The first free-format integer of a line.
int firstint(const std::string& line) {
  int n = 0;
  usestringin(inunit, line + "\n");
  freerd(inunit, {n});
  return n;
}

TEST(ShippedDatabase, EveryEntryReadsBackUnderItsTemplate) {
  const auto text = lines(readfile(std::string(VELTRAQ_SOURCE_DIR) + "/data/kelvahp.txt"));
  const auto rec = textdb::records(readfile(DEFAULT_DB));
  ASSERT_GE(text.size(), 11u);
  const std::size_t trailer = text.size() - 11;
  int counts[7];  // the seventh from the first free trailer line (a count and the word ordering)
  for (int k = 0; k < 7; ++k) counts[k] = firstint(text[trailer + static_cast<std::size_t>(k)]);
  ASSERT_NE(text[trailer + 6].find("ordering"), std::string::npos);
  std::size_t line = static_cast<std::size_t>(firstint(text[trailer + 9]));  // header lines
  std::size_t r = 2;  // record 3
  int entries = 0;
  for (int cls = 0; cls < 7; ++cls) {
    line += 3;  // the section's heading lines
    const auto layout = entrylayout(cls);
    for (int e = 0; e < counts[cls]; ++e, ++entries) {
      for (const Layout* l : layout) {
        ASSERT_LT(line, trailer);
        ASSERT_LT(r, rec.size());
        SCOPED_TRACE("record " + std::to_string(r + 1) + ": " + rec[r]);
        EXPECT_EQ(rec[r], textdb::rstrip(text[line]));
        EXPECT_EQ(rewrite(rec[r], *l), rec[r]);
        EXPECT_EQ(rec[r].find('*'), std::string::npos);
        ++line;
        ++r;
      }
    }
  }
  EXPECT_EQ(r, rec.size()) << "records after the last entry";
  EXPECT_GT(entries, 0);
}

}  // namespace
