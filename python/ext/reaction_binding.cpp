// Reactions from Python: parsed from an equation or built from (coefficient, name) pairs; their
// properties over arrays of states (the library's array calls, GIL released), returned as
// matrices with one row per state and one message per state ("" where it has a value), or at
// one state as plain values (the scalar path); the
// log K searches (the lowest root over arrays of targets, every root of one target); the balance.
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "api/parallel.h"
#include "binding_support.h"
#include "water_fields.h"

namespace vpy {
namespace {

constexpr std::size_t NW = water_fields.size();
constexpr std::array<const char*, 11> reaction_fields{"T",  "P",  "density", "logK",       "dG",      "dH",
                                                     "dS", "dV", "dCp",     "sigma_logK", "sigma_dG"};
constexpr std::array<const char*, 6> caution_fields{"beyond_T_limit", "beyond_P_limit", "near_transition",
                                                    "delta_G_only",   "incomplete_data", "no_covariance"};
constexpr std::array<const char*, 5> species_fields{"G", "H", "S", "V", "Cp"};

veltraq::Reaction reaction_or_raise(veltraq::Result<veltraq::Reaction>&& r) {
  if (!r) throw py::value_error(python_words(r.error().message));
  return std::move(*r);
}

// One state's results as the bindings hand them on: the values in the order of reaction_fields,
// the cautions in the order of caution_fields, G, H, S, V, Cp and phase of each term, the water's
// row and critical-region flag, the message ("" where the state has a value), the water's own
// status words, and the species without an entry in the covariance.
struct Row {
  std::array<double, reaction_fields.size()> values{};
  std::array<bool, caution_fields.size()> cautions{};
  std::vector<std::array<double, species_fields.size()>> species;
  std::vector<int> phase;
  std::array<double, NW> water{};
  bool water_critical = false;
  std::string message, water_message;
  std::vector<std::string> no_covariance;
};

// The row of one result of a reaction; NaN and the error's words where it has no value.
Row row_of(const veltraq::Reaction& rx, const veltraq::Result<veltraq::ReactionProperties>& r) {
  const std::size_t nt = rx.terms().size();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Row out;
  out.species.assign(nt, {nan, nan, nan, nan, nan});
  out.phase.assign(nt, 0);
  if (!r) {
    out.values.fill(nan);
    out.water.fill(nan);
    out.message = out.water_message = python_words(r.error().message);
    return out;
  }
  const auto& p = *r;
  out.values = {p.T, p.P, p.density, p.logK, p.dG, p.dH, p.dS, p.dV, p.dCp, p.sigma_logK, p.sigma_dG};
  out.cautions = {p.cautions.beyond_T_limit, p.cautions.beyond_P_limit,  p.cautions.near_transition,
                  p.cautions.delta_G_only,   p.cautions.incomplete_data, !p.cautions.no_covariance.empty()};
  for (std::size_t j = 0; j < nt && j < p.species.size(); ++j) {
    const auto& sp = p.species[j];
    out.species[j] = {sp.G, sp.H, sp.S, sp.V, sp.Cp};
    out.phase[j] = sp.phase;
  }
  if (rx.needs_water()) {
    out.water_critical = put_water(p.water, out.water.data());
    out.water_message = missing_text(p.water);
  } else {
    out.water.fill(nan);
    out.water_message = "the reaction needs no water: none is computed";
  }
  out.no_covariance = p.cautions.no_covariance;
  return out;
}

// Unpacks results into a dict of arrays: "values" (n, 11), "cautions" (n, 6), "species"
// (n, terms, 5), "phase" (n, terms), "water" (n, NW), "water_critical" (n), "messages",
// "water_messages" (the water's own status words), and "no_covariance", the names of
// cautions.no_covariance (the same at every state with a value: the first such state's).
py::dict reaction_rows(const veltraq::Reaction& rx, const std::vector<veltraq::Result<veltraq::ReactionProperties>>& r) {
  const std::size_t n = r.size(), nt = rx.terms().size(), nf = reaction_fields.size(), nc = caution_fields.size(),
                    ns = species_fields.size();
  auto values = matrix(n, nf), water = matrix(n, NW);
  py::array_t<bool> cautions({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(nc)});
  py::array_t<double> species({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(nt), static_cast<py::ssize_t>(ns)});
  py::array_t<int> phase({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(nt)});
  py::array_t<bool> wcrit(static_cast<py::ssize_t>(n));
  std::vector<std::string> messages(n), wmessages(n), uncovered;
  bool found = false;
  for (std::size_t i = 0; i < n; ++i) {
    Row row = row_of(rx, r[i]);
    std::copy(row.values.begin(), row.values.end(), values.mutable_data() + i * nf);
    std::copy(row.cautions.begin(), row.cautions.end(), cautions.mutable_data() + i * nc);
    for (std::size_t j = 0; j < nt; ++j) {
      std::copy(row.species[j].begin(), row.species[j].end(), species.mutable_data() + (i * nt + j) * ns);
      phase.mutable_data()[i * nt + j] = row.phase[j];
    }
    std::copy(row.water.begin(), row.water.end(), water.mutable_data() + i * NW);
    wcrit.mutable_data()[i] = row.water_critical;
    messages[i] = std::move(row.message);
    wmessages[i] = std::move(row.water_message);
    if (!found && r[i]) {
      uncovered = std::move(row.no_covariance);
      found = true;
    }
  }
  py::dict d;
  d["values"] = values;
  d["cautions"] = cautions;
  d["species"] = species;
  d["phase"] = phase;
  d["water"] = water;
  d["water_critical"] = wcrit;
  d["messages"] = messages;
  d["water_messages"] = wmessages;
  d["no_covariance"] = uncovered;
  return d;
}

// One state (the scalar path): the dict of reaction_rows with one state's plain values in
// place of its arrays, "values", "cautions" and "water" as tuples, "species" a list of
// (G, H, S, V, Cp) tuples and "phase" a list, one per term, "messages" and "water_messages"
// strings.
py::dict reaction_row(const veltraq::Reaction& rx, const veltraq::Result<veltraq::ReactionProperties>& r) {
  const Row row = row_of(rx, r);
  py::list species, phase;
  for (std::size_t j = 0; j < row.species.size(); ++j) {
    species.append(py::cast(row.species[j]));
    phase.append(row.phase[j]);
  }
  py::dict d;
  d["values"] = py::tuple(py::cast(row.values));
  d["cautions"] = py::tuple(py::cast(row.cautions));
  d["species"] = species;
  d["phase"] = phase;
  d["water"] = py::tuple(py::cast(row.water));
  d["water_critical"] = row.water_critical;
  d["messages"] = row.message;
  d["water_messages"] = row.water_message;
  d["no_covariance"] = r ? row.no_covariance : std::vector<std::string>{};
  return d;
}

struct Call {
  int threads;
  veltraq::Options o;
};

// Run this before the GIL is released and the states are computed, so that an unknown model or
// dielectric name stops the call at once instead of failing state by state.
Call call(int threads, const std::string& model, const std::string& dielectric, bool critical_region) {
  return {threads, options(model, dielectric, critical_region)};
}

py::dict at_tp(const veltraq::Reaction& rx, const InArray& T, const InArray& P, int threads, const std::string& model,
               const std::string& dielectric, bool crit) {
  const auto c = call(threads, model, dielectric, crit);
  const auto t = elements(T, "T"), p = elements(P, "P");
  return reaction_rows(rx, unlocked([&] { return rx.at(t, p, c.threads, c.o); }));
}

py::dict at_td(const veltraq::Reaction& rx, const InArray& T, const InArray& D, int threads, const std::string& model,
               const std::string& dielectric, bool crit) {
  const auto c = call(threads, model, dielectric, crit);
  const auto t = elements(T, "T"), d = elements(D, "D");
  return reaction_rows(rx, unlocked([&] { return rx.at_density(t, d, c.threads, c.o); }));
}

py::dict at_sat(const veltraq::Reaction& rx, const InArray& T, int threads, const std::string& model,
                const std::string& dielectric, bool crit) {
  const auto c = call(threads, model, dielectric, crit);
  const auto t = elements(T, "T");
  return reaction_rows(rx, unlocked([&] { return rx.at_saturation(t, c.threads, c.o); }));
}

py::dict at_tp1(const veltraq::Reaction& rx, double T, double P, const std::string& model,
                const std::string& dielectric, bool crit) {
  const auto o = options(model, dielectric, crit);
  return reaction_row(rx, unlocked([&] { return rx.at(T, P, o); }));
}

py::dict at_td1(const veltraq::Reaction& rx, double T, double D, const std::string& model,
                const std::string& dielectric, bool crit) {
  const auto o = options(model, dielectric, crit);
  return reaction_row(rx, unlocked([&] { return rx.at_density(T, D, o); }));
}

py::dict at_sat1(const veltraq::Reaction& rx, double T, const std::string& model, const std::string& dielectric,
                 bool crit) {
  const auto o = options(model, dielectric, crit);
  return reaction_row(rx, unlocked([&] { return rx.at_saturation(T, o); }));
}

// The lowest-root searches over arrays of targets: (found values, their standard deviations,
// messages), NaN with the error where the bracket holds no root, the caution where it holds
// several ("" for one).
template <class Search>
py::tuple search_rows(const InArray& K, const InArray& X, int threads, Search search) {
  const auto k = elements(K, "logK"), x = elements(X, "fixed variable");
  if (k.size() != x.size()) throw py::value_error("logK and the fixed variable differ in length");
  const std::size_t n = k.size();
  const auto r = unlocked([&] {
    return veltraq::detail::map_parallel<veltraq::Result<veltraq::LowestLogKRoot>>(
        n, threads, [&](std::size_t i) { return search(k[i], x[i]); });
  });
  py::array_t<double> out(static_cast<py::ssize_t>(n)), sigma(static_cast<py::ssize_t>(n));
  std::vector<std::string> messages(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (r[i]) {
      out.mutable_data()[i] = r[i]->root.value;
      sigma.mutable_data()[i] = r[i]->root.sigma;
      messages[i] = r[i]->caution;
    } else {
      out.mutable_data()[i] = sigma.mutable_data()[i] = std::numeric_limits<double>::quiet_NaN();
      messages[i] = python_words(r[i].error().message);
    }
  }
  return py::make_tuple(out, sigma, messages);
}

// Every root of one search, ascending, and their standard deviations, as two arrays;
// ValueError for a search that cannot be made.
py::tuple root_array(veltraq::Result<std::vector<veltraq::LogKRoot>>&& r) {
  if (!r) throw py::value_error(python_words(r.error().message));
  py::array_t<double> out(static_cast<py::ssize_t>(r->size())), sigma(static_cast<py::ssize_t>(r->size()));
  for (std::size_t i = 0; i < r->size(); ++i) {
    out.mutable_data()[i] = (*r)[i].value;
    sigma.mutable_data()[i] = (*r)[i].sigma;
  }
  return py::make_tuple(out, sigma);
}

// A search of the reaction along an isobar or an isotherm: the lowest root, or every root, of
// log K within (lo, hi) with the other variable held.
using LowestSearch = veltraq::Result<veltraq::LowestLogKRoot> (veltraq::Reaction::*)(double, double, double, double,
                                                                                     const veltraq::Options&) const;
using EverySearch = veltraq::Result<std::vector<veltraq::LogKRoot>> (veltraq::Reaction::*)(
    double, double, double, double, const veltraq::Options&) const;

// The lowest root for each (log K, held value) of two arrays of the same length.
template <LowestSearch Search>
py::tuple lowest_roots(const veltraq::Reaction& rx, const InArray& K, const InArray& X, double lo, double hi,
                       int threads, const std::string& model, const std::string& dielectric, bool crit) {
  const auto c = call(threads, model, dielectric, crit);
  return search_rows(K, X, c.threads, [&](double k, double x) { return (rx.*Search)(k, x, lo, hi, c.o); });
}

// Every root for one log K and held value.
template <EverySearch Search>
py::tuple every_root(const veltraq::Reaction& rx, double k, double x, double lo, double hi, const std::string& model,
                     const std::string& dielectric, bool crit) {
  const auto o = options(model, dielectric, crit);
  return root_array(unlocked([&] { return (rx.*Search)(k, x, lo, hi, o); }));
}

}  // namespace

// The spread of log K (the library's logK_spread) at each point: logK holds one row per
// combination (model_combinations' order), one column per point.
py::array_t<double> spread_array(const py::array_t<double, py::array::c_style | py::array::forcecast>& logK) {
  if (logK.ndim() != 2) throw py::value_error("logK: a two-dimensional array (combinations, points) is expected");
  const std::size_t rows = static_cast<std::size_t>(logK.shape(0)), cols = static_cast<std::size_t>(logK.shape(1));
  py::array_t<double> out(static_cast<py::ssize_t>(cols));
  std::vector<double> column(rows);
  for (std::size_t j = 0; j < cols; ++j) {
    for (std::size_t i = 0; i < rows; ++i) column[i] = logK.data()[i * cols + j];
    out.mutable_data()[j] = veltraq::logK_spread(column);
  }
  return out;
}

void bind_reaction(py::module_& m) {
  m.def("logK_spread", &spread_array, py::arg("logK"));
  m.attr("REACTION_FIELDS") = py::cast(std::vector<std::string>(reaction_fields.begin(), reaction_fields.end()));
  m.attr("CAUTION_FIELDS") = py::cast(std::vector<std::string>(caution_fields.begin(), caution_fields.end()));
  m.attr("SPECIES_FIELDS") = py::cast(std::vector<std::string>(species_fields.begin(), species_fields.end()));
  py::class_<veltraq::Reaction>(m, "Reaction")
      .def_static(
          "parse",
          [](const veltraq::Database& db, const std::string& eq) {
            return reaction_or_raise(veltraq::Reaction::parse(db, eq));
          },
          py::arg("db"), py::arg("equation"))
      .def_static(
          "from_terms",
          [](const veltraq::Database& db, const std::vector<std::pair<double, std::string>>& terms) {
            return reaction_or_raise(veltraq::Reaction::from(db, terms));
          },
          py::arg("db"), py::arg("terms"))
      .def_static(
          "species_alone",
          [](const veltraq::Database& db, const std::string& name) {
            return reaction_or_raise(veltraq::Reaction::species_alone(db, name));
          },
          py::arg("db"), py::arg("name"))
      .def("equation", &veltraq::Reaction::equation)
      .def("terms",
           [](const veltraq::Reaction& rx) {
             std::vector<std::pair<double, std::string>> t;
             for (const auto& x : rx.terms()) t.emplace_back(x.coefficient, x.species.name);
             return t;
           })
      .def("water_coefficient", &veltraq::Reaction::water_coefficient)
      .def("covariance",
           [](const veltraq::Reaction& rx, const veltraq::Reaction& other) {
             auto c = rx.covariance(other);
             if (!c) throw py::value_error(python_words(c.error().message));
             return *c;
           },
           py::arg("other"))
      .def("needs_water", &veltraq::Reaction::needs_water)
      .def("balance",
           [](const veltraq::Reaction& rx) {
             auto b = rx.balance();
             if (!b) throw py::value_error(python_words(b.error().message));
             return *b;
           })
      .def("at", &at_tp, py::arg("T"), py::arg("P"), py::arg("threads") = 0, py::arg("model") = "HGK",
           py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("at_density", &at_td, py::arg("T"), py::arg("D"), py::arg("threads") = 0, py::arg("model") = "HGK",
           py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("at_saturation", &at_sat, py::arg("T"), py::arg("threads") = 0, py::arg("model") = "HGK",
           py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("at1", &at_tp1, py::arg("T"), py::arg("P"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
           py::arg("critical_region") = true)
      .def("at_density1", &at_td1, py::arg("T"), py::arg("D"), py::arg("model") = "HGK",
           py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("at_saturation1", &at_sat1, py::arg("T"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
           py::arg("critical_region") = true)
      .def("temperature_at", &lowest_roots<&veltraq::Reaction::temperature_at_logK>, py::arg("logK"), py::arg("P"),
           py::arg("Tmin"), py::arg("Tmax"), py::arg("threads") = 0, py::arg("model") = "HGK",
           py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("pressure_at", &lowest_roots<&veltraq::Reaction::pressure_at_logK>, py::arg("logK"), py::arg("T"),
           py::arg("Pmin"), py::arg("Pmax"), py::arg("threads") = 0, py::arg("model") = "HGK",
           py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("temperatures_at", &every_root<&veltraq::Reaction::temperatures_at_logK>, py::arg("logK"), py::arg("P"),
           py::arg("Tmin"), py::arg("Tmax"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
           py::arg("critical_region") = true)
      .def("pressures_at", &every_root<&veltraq::Reaction::pressures_at_logK>, py::arg("logK"), py::arg("T"),
           py::arg("Pmin"), py::arg("Pmax"), py::arg("model") = "HGK", py::arg("dielectric") = "JN91",
           py::arg("critical_region") = true)
      .def("temperature_bracket", &veltraq::Reaction::temperature_bracket)
      .def("pressure_bracket", &veltraq::Reaction::pressure_bracket);
}

}  // namespace vpy
