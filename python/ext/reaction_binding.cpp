// Reactions from Python: parsed from an equation or built from (coefficient, name) pairs; their
// properties over arrays of states (the library's array calls, GIL released), returned as
// matrices with one row per state and one message per state ("" where it has a value); the
// log K searches (the lowest root over arrays of targets, every root of one target); the balance.
#include <pybind11/stl.h>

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

// Unpacks results into a dict of arrays: "values" (n, 11), "cautions" (n, 6), "species"
// (n, terms, 5), "phase" (n, terms), "water" (n, NW), "water_critical" (n), "messages",
// "water_messages" (the water's own status words), and "no_covariance", the names of
// cautions.no_covariance.
py::dict reaction_rows(const veltraq::Reaction& rx, const std::vector<veltraq::Result<veltraq::ReactionProperties>>& r) {
  const std::size_t n = r.size(), nt = rx.terms().size(), nf = reaction_fields.size();
  auto values = matrix(n, nf), water = matrix(n, NW);
  py::array_t<bool> cautions({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(caution_fields.size())});
  py::array_t<double> species({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(nt),
                               static_cast<py::ssize_t>(species_fields.size())});
  py::array_t<int> phase({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(nt)});
  py::array_t<bool> wcrit(static_cast<py::ssize_t>(n));
  std::vector<std::string> messages(n), wmessages(n);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (std::size_t i = 0; i < n; ++i) {
    double* v = values.mutable_data() + i * nf;
    bool* c = cautions.mutable_data() + i * caution_fields.size();
    double* s = species.mutable_data() + i * nt * species_fields.size();
    int* ph = phase.mutable_data() + i * nt;
    if (!r[i]) {
      put_nan(v, nf);
      put_nan(water.mutable_data() + i * NW, NW);
      put_nan(s, nt * species_fields.size());
      for (std::size_t j = 0; j < caution_fields.size(); ++j) c[j] = false;
      for (std::size_t j = 0; j < nt; ++j) ph[j] = 0;
      wcrit.mutable_data()[i] = false;
      messages[i] = wmessages[i] = python_words(r[i].error().message);
      continue;
    }
    const auto& p = *r[i];
    const double row[] = {p.T, p.P, p.density, p.logK, p.dG, p.dH, p.dS, p.dV, p.dCp, p.sigma_logK, p.sigma_dG};
    for (std::size_t j = 0; j < nf; ++j) v[j] = row[j];
    c[0] = p.cautions.beyond_T_limit;
    c[1] = p.cautions.beyond_P_limit;
    c[2] = p.cautions.near_transition;
    c[3] = p.cautions.delta_G_only;
    c[4] = p.cautions.incomplete_data;
    c[5] = !p.cautions.no_covariance.empty();
    for (std::size_t j = 0; j < nt; ++j) {
      const auto& sp = j < p.species.size() ? p.species[j] : veltraq::SpeciesProperties{nan, nan, nan, nan, nan, 0};
      double* q = s + j * species_fields.size();
      q[0] = sp.G;
      q[1] = sp.H;
      q[2] = sp.S;
      q[3] = sp.V;
      q[4] = sp.Cp;
      ph[j] = sp.phase;
    }
    if (rx.needs_water()) {
      wcrit.mutable_data()[i] = put_water(p.water, water.mutable_data() + i * NW);
      wmessages[i] = missing_text(p.water);
    } else {
      put_nan(water.mutable_data() + i * NW, NW);
      wcrit.mutable_data()[i] = false;
      wmessages[i] = "the reaction needs no water: none is computed";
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
  // The species without an entry in the covariance: the same at every state with a value.
  std::vector<std::string> uncovered;
  for (const auto& x : r)
    if (x) {
      uncovered = x->cautions.no_covariance;
      break;
    }
  d["no_covariance"] = uncovered;
  return d;
}

struct Call {
  int threads;
  veltraq::Options o;
};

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
      .def(
          "temperature_at",
          [](const veltraq::Reaction& rx, const InArray& K, const InArray& P, double tmin, double tmax, int threads,
             const std::string& model, const std::string& dielectric, bool crit) {
            const auto c = call(threads, model, dielectric, crit);
            return search_rows(K, P, c.threads, [&](double k, double p) {
              return rx.temperature_at_logK(k, p, tmin, tmax, c.o);
            });
          },
          py::arg("logK"), py::arg("P"), py::arg("Tmin"), py::arg("Tmax"), py::arg("threads") = 0,
          py::arg("model") = "HGK", py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def(
          "pressure_at",
          [](const veltraq::Reaction& rx, const InArray& K, const InArray& T, double pmin, double pmax, int threads,
             const std::string& model, const std::string& dielectric, bool crit) {
            const auto c = call(threads, model, dielectric, crit);
            return search_rows(K, T, c.threads, [&](double k, double t) {
              return rx.pressure_at_logK(k, t, pmin, pmax, c.o);
            });
          },
          py::arg("logK"), py::arg("T"), py::arg("Pmin"), py::arg("Pmax"), py::arg("threads") = 0,
          py::arg("model") = "HGK", py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def(
          "temperatures_at",
          [](const veltraq::Reaction& rx, double k, double p, double tmin, double tmax, const std::string& model,
             const std::string& dielectric, bool crit) {
            const auto o = options(model, dielectric, crit);
            return root_array(unlocked([&] { return rx.temperatures_at_logK(k, p, tmin, tmax, o); }));
          },
          py::arg("logK"), py::arg("P"), py::arg("Tmin"), py::arg("Tmax"), py::arg("model") = "HGK",
          py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def(
          "pressures_at",
          [](const veltraq::Reaction& rx, double k, double t, double pmin, double pmax, const std::string& model,
             const std::string& dielectric, bool crit) {
            const auto o = options(model, dielectric, crit);
            return root_array(unlocked([&] { return rx.pressures_at_logK(k, t, pmin, pmax, o); }));
          },
          py::arg("logK"), py::arg("T"), py::arg("Pmin"), py::arg("Pmax"), py::arg("model") = "HGK",
          py::arg("dielectric") = "JN91", py::arg("critical_region") = true)
      .def("temperature_bracket", &veltraq::Reaction::temperature_bracket)
      .def("pressure_bracket", &veltraq::Reaction::pressure_bracket);
}

}  // namespace vpy
