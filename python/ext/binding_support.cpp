// Array and option helpers of the bindings.
#include "binding_support.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace vpy {

namespace {
// The library's phrases that name C++ calls, with their Python words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> python_phrases{{
    {"(use saturation_T or saturation_P)", "(use veltraq.saturation(T=...) or veltraq.saturation(P=...))"},
    {"(water() gives its properties)", "(veltraq.water() gives its properties)"},
}};
}  // namespace

// Each phrase is replaced wherever it occurs, and the search resumes after the inserted text, so a
// replacement is not scanned again for the same phrase. Matching is exact, parentheses included: a
// message worded differently comes back unchanged.
std::string python_words(std::string message) {
  for (const auto& [cpp, python] : python_phrases)
    for (auto at = message.find(cpp); at != std::string::npos; at = message.find(cpp, at + python.size()))
      message.replace(at, cpp.size(), python);
  return message;
}

// The span borrows the array's buffer, so it is valid only while the array lives. Its length comes
// from the shape alone, which is enough because InArray forces contiguous elements. An empty array
// gives an empty span.
std::span<const double> elements(const InArray& a, const char* what) {
  if (a.ndim() != 1) throw py::value_error(std::string(what) + ": a one-dimensional array is expected");
  return {a.data(), static_cast<std::size_t>(a.shape(0))};
}

namespace {
// The names the Python keywords take, with the library's values.
constexpr std::array<std::pair<std::string_view, veltraq::WaterModel>, 2> models{{
    {"HGK", veltraq::WaterModel::HGK},
    {"IAPWS95", veltraq::WaterModel::IAPWS95},
}};
// The order here is the order dielectric_names reports. The keyword "IAPWS" is shorter than its
// enumerator, so neither can be derived from the other.
constexpr std::array<std::pair<std::string_view, veltraq::Dielectric>, 2> dielectrics{{
    {"JN91", veltraq::Dielectric::JN91},
    {"IAPWS", veltraq::Dielectric::IAPWS97},
}};
// Other names accepted for the same formulations.
constexpr std::array<std::pair<std::string_view, veltraq::Dielectric>, 1> dielectric_aliases{{
    {"IAPWS97", veltraq::Dielectric::IAPWS97},
}};

// The value named by word in a table of names; ValueError listing the names otherwise.
template <class T, std::size_t N>
T lookup(const std::array<std::pair<std::string_view, T>, N>& table, const std::string& word, const char* what) {
  // The comparison is exact, so case matters: "hgk" does not find HGK.
  for (const auto& [name, value] : table)
    if (name == word) return value;
  // For the word "X" in the model table this builds: unknown water model "X" (known: HGK IAPWS95).
  std::string message = "unknown ";
  message.append(what).append(" \"").append(word).append("\" (known:");
  for (const auto& entry : table) message.append(" ").append(entry.first);
  throw py::value_error(message.append(")"));
}
}  // namespace

veltraq::Options options(const std::string& model, const std::string& dielectric, bool critical_region) {
  veltraq::Options o;
  o.model = lookup(models, model, "water model");
  // The alias is tried before the table, so "IAPWS97" and "IAPWS" give the same option, while the
  // error for an unknown word lists only the table's names.
  o.dielectric = dielectric == dielectric_aliases[0].first ? dielectric_aliases[0].second
                                                           : lookup(dielectrics, dielectric, "dielectric formulation");
  o.critical_region = critical_region;
  return o;
}

std::vector<std::string> model_names() {
  std::vector<std::string> v;
  for (const auto& e : models) v.emplace_back(e.first);
  return v;
}

std::vector<std::string> dielectric_names() {
  std::vector<std::string> v;
  for (const auto& e : dielectrics) v.emplace_back(e.first);
  return v;
}

std::vector<std::pair<std::string, std::string>> combination_names() {
  std::vector<std::pair<std::string, std::string>> v;
  for (const auto& [model, dielectric] : veltraq::model_combinations()) {
    // A reverse search, from value to keyword. Both tables must hold every value that
    // model_combinations returns, since the iterators are dereferenced directly. IAPWS97 comes out
    // as "IAPWS", because the alias is not in the table.
    auto m = std::find_if(models.begin(), models.end(), [&](const auto& e) { return e.second == model; });
    auto d = std::find_if(dielectrics.begin(), dielectrics.end(), [&](const auto& e) { return e.second == dielectric; });
    v.emplace_back(m->first, d->first);
  }
  return v;
}

// The elements start uninitialised, so the caller has to write every one. Storage is row by row:
// element (i, j) is at i * cols + j.
py::array_t<double> matrix(std::size_t rows, std::size_t cols) {
  return py::array_t<double>({static_cast<py::ssize_t>(rows), static_cast<py::ssize_t>(cols)});
}

}  // namespace vpy
