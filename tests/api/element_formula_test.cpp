// Element formulas as the database entries carry them, and the closest-name search.
#include <gtest/gtest.h>

#include "database/element_formula.h"
#include "database/name_search.h"

using namespace veltraq;

namespace {

struct FormulaCase {
  const char* text;
  // Order counts, since the whole vector is compared: elements stand where they first appear, and
  // repeats are summed. In KAl2(AlSi3O10)(OH)2, Al is 2 + 1 = 3 and O is 10 + 2 = 12.
  std::vector<std::pair<std::string, double>> elements;
  double charge;
};

TEST(ElementFormula, ReadsElementsAmountsGroupsAndCharge) {
  // The charge may be bracketed or bare. In CO3-2 the 3 counts oxygen and the sign starts the
  // charge; a sign without digits means one unit.
  const FormulaCase cases[] = {
      {"NaAlSi3O8", {{"Na", 1}, {"Al", 1}, {"Si", 3}, {"O", 8}}, 0},
      {"MgH2O2", {{"Mg", 1}, {"H", 2}, {"O", 2}}, 0},
      {"HCO3(-1)", {{"H", 1}, {"C", 1}, {"O", 3}}, -1},
      {"Ca(+2)", {{"Ca", 1}}, 2},
      {"CO2(0)", {{"C", 1}, {"O", 2}}, 0},
      {"  SO4(-2)  ", {{"S", 1}, {"O", 4}}, -2},
      {"KAl2(AlSi3O10)(OH)2", {{"K", 1}, {"Al", 3}, {"Si", 3}, {"O", 12}, {"H", 2}}, 0},
      {"Ca2Mg5Si8O22(OH)2", {{"Ca", 2}, {"Mg", 5}, {"Si", 8}, {"O", 24}, {"H", 2}}, 0},
      {"Fe0.5O", {{"Fe", 0.5}, {"O", 1}}, 0},
      {"NH4+", {{"N", 1}, {"H", 4}}, 1},
      {"CO3-2", {{"C", 1}, {"O", 3}}, -2},
      {"H(+)", {{"H", 1}}, 1},
  };
  for (const auto& c : cases) {
    auto f = parse_element_formula(c.text);
    // ASSERT ends the test here, because the lines below dereference f. The error text is read
    // only when the assertion fails.
    ASSERT_TRUE(f.has_value()) << c.text << ": " << f.error();
    EXPECT_EQ(f->elements, c.elements) << c.text;
    EXPECT_EQ(f->charge, c.charge) << c.text;
  }
}

TEST(ElementFormula, RefusesMalformedFormulasSayingWhere) {
  // The second string need only occur somewhere in the error message. Character positions count
  // from 1.
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty"},
      {"   ", "empty"},
      {"caCO3", "unexpected 'c' at character 1"},
      {"CaCO3)", "unmatched ')'"},
      {"Ca(OH2", "')' expected"},
      {"Ca(+2)O", "text after the charge"},
      {"Ca(-2", "')' expected after the charge"},
      {"()", "an empty group"},
      {"(+1)", "no element"},
      {"Si(O(+1))", "a charge inside a group"},
      {"Ca.", "a decimal point without digits"},
  };
  for (const auto& [text, what] : cases) {
    auto f = parse_element_formula(text);
    ASSERT_FALSE(f.has_value()) << text;
    EXPECT_NE(f.error().find(what), std::string::npos) << text << ": " << f.error();
  }
}

TEST(NameSearch, ContainingIgnoresCaseAndKeepsOrder) {
  const std::vector<std::string> names{"CALCITE", "QUARTZ", "Ca+2", "CaCl2,aq", "ARAGONITE"};
  // CALCITE, Ca+2 and CaCl2,aq hold "ca" in some case; QUARTZ and ARAGONITE do not.
  EXPECT_EQ(names_containing("ca", names), (std::vector<std::string>{"CALCITE", "Ca+2", "CaCl2,aq"}));
  EXPECT_EQ(names_containing("", names), names);
  EXPECT_TRUE(names_containing("xyz", names).empty());
}

TEST(NameSearch, ClosestPutsCaseMatchesFirstThenEditDistance) {
  // The order matters to the ties below: with CO3-2 ahead of H+, the HCO3 result would change.
  const std::vector<std::string> names{"CALCITE", "QUARTZ", "Ca+2", "H+", "HCO3-", "CO3-2", "Na+"};
  // A case-only mismatch comes first, whatever the list order.
  EXPECT_EQ(closest_names("na+", names, 1), std::vector<std::string>{"Na+"});
  // One edit away before two; ties in list order.
  EXPECT_EQ(closest_names("CALCTE", names, 2), (std::vector<std::string>{"CALCITE", "Ca+2"}));
  // H+ and CO3-2 are both three edits away: the first in the list wins.
  EXPECT_EQ(closest_names("HCO3", names, 2), (std::vector<std::string>{"HCO3-", "H+"}));
  EXPECT_EQ(closest_names("QUARTZ   ", names, 1), std::vector<std::string>{"QUARTZ"});
  // The last argument caps the distance: ten names are allowed, but only QUARTZ lies within one
  // edit.
  EXPECT_EQ(closest_names("QUARTS", names, 10, 1), std::vector<std::string>{"QUARTZ"});
  EXPECT_TRUE(closest_names("anything", {}, 3).empty());
  // Case is ignored: k to s, e to i, and an added g make three edits.
  EXPECT_EQ(name_distance("kitten", "SITTING"), 3u);
}

}  // namespace
