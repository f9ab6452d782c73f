// Several threads computing different states and reactions at once get exactly the serial
// results (run under ThreadSanitizer by the tsan preset, which also reports any data race).
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <system_error>
#include <span>
#include <type_traits>
#include <thread>
#include <vector>

#include <veltraq/veltraq.h>

#include "api/parallel.h"

namespace {

// Bitwise equality of two doubles (NaN equal to the same NaN).
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same(const veltraq::ReactionProperties& a, const veltraq::ReactionProperties& b) {
  bool ok = same(a.logK, b.logK) && same(a.dG, b.dG) && same(a.dH, b.dH) && same(a.dS, b.dS) &&
            same(a.dV, b.dV) && same(a.dCp, b.dCp) && same(a.density, b.density) && same(a.P, b.P) &&
            a.species.size() == b.species.size();
  for (std::size_t k = 0; ok && k < a.species.size(); ++k)
    ok = same(a.species[k].G, b.species[k].G) && same(a.species[k].Cp, b.species[k].Cp) &&
         a.species[k].phase == b.species[k].phase;
  return ok;
}

bool same(const veltraq::WaterState& a, const veltraq::WaterState& b) {
  return same(a.density, b.density) && same(a.G, b.G) && same(a.Cp, b.Cp) && same(a.Z, b.Z) &&
         same(a.X, b.X) && same(a.viscosity, b.viscosity) && same(a.thermal_conductivity, b.thermal_conductivity) &&
         a.critical_region == b.critical_region;
}

// One job: a reaction (or water alone when empty) at a list of states of one kind.
struct Job {
  const char* equation;  // nullptr: water alone
  int kind;              // 0 (T, P); 1 (T, D); 2 saturation at T
  std::vector<std::pair<double, double>> states;
};

// The states every job walks: one phase far from and within the critical region, and
// saturation from the 1-bar liquid to near the critical point.
std::vector<std::pair<double, double>> tp_states() {
  std::vector<std::pair<double, double>> s;
  for (double T = 25; T <= 800; T += 25)
    for (double P : {250.0, 1000.0, 5000.0}) s.emplace_back(T, P);
  return s;
}

std::vector<Job> jobs() {
  std::vector<std::pair<double, double>> td, sat;
  for (double T = 300; T <= 900; T += 50)
    for (double D : {0.3, 0.6, 0.9}) td.emplace_back(T, D);
  for (double T = 5; T <= 370; T += 15) sat.emplace_back(T, 0.0);
  return {{"CALCITE + H+ = Ca+2 + HCO3-", 0, tp_states()},
          {"QUARTZ = SiO2,aq", 0, tp_states()},
          {"CALCITE + QUARTZ = WOLLASTONITE + CO2,g", 0, tp_states()},
          {"H2O = H+ + OH-", 1, td},
          {"CO2,g + H2O = H+ + HCO3-", 2, sat},
          {nullptr, 0, tp_states()},
          {nullptr, 1, td}};
}

// Results of a job as one vector of the numbers compared (errors as a marker).
struct Outcome {
  std::vector<veltraq::Result<veltraq::ReactionProperties>> rx;
  std::vector<veltraq::Result<veltraq::WaterState>> w;
};

Outcome run(const veltraq::Database& db, const Job& j) {
  Outcome o;
  if (j.equation == nullptr) {
    for (auto [a, b] : j.states) o.w.push_back(j.kind == 0 ? veltraq::water(a, b) : veltraq::water_density(a, b));
    return o;
  }
  auto r = veltraq::Reaction::parse(db, j.equation);
  EXPECT_TRUE(r.has_value());
  for (auto [a, b] : j.states)
    o.rx.push_back(j.kind == 0 ? r->at(a, b) : j.kind == 1 ? r->at_density(a, b) : r->at_saturation(a));
  return o;
}

void expect_same(const Outcome& serial, const Outcome& par, const char* what) {
  ASSERT_EQ(serial.rx.size(), par.rx.size()) << what;
  ASSERT_EQ(serial.w.size(), par.w.size()) << what;
  for (std::size_t i = 0; i < serial.rx.size(); ++i) {
    ASSERT_EQ(serial.rx[i].has_value(), par.rx[i].has_value()) << what << " state " << i;
    if (serial.rx[i]) {
      EXPECT_TRUE(same(*serial.rx[i], *par.rx[i])) << what << " state " << i;
    }
  }
  for (std::size_t i = 0; i < serial.w.size(); ++i) {
    ASSERT_EQ(serial.w[i].has_value(), par.w[i].has_value()) << what << " state " << i;
    if (serial.w[i]) {
      EXPECT_TRUE(same(*serial.w[i], *par.w[i])) << what << " state " << i;
    }
  }
}

TEST(Threads, ConcurrentJobsGiveTheSerialResultsExactly) {
  auto db = veltraq::Database::open(DEFAULT_DB);
  ASSERT_TRUE(db.has_value()) << db.error().message;
  const std::vector<Job> js = jobs();
  std::vector<Outcome> serial;
  for (const Job& j : js) serial.push_back(run(*db, j));
  // Every job on a thread of its own, all at once, twice over (two threads per job).
  std::vector<Outcome> par(2 * js.size());
  {
    std::vector<std::jthread> pool;
    for (std::size_t k = 0; k < par.size(); ++k)
      pool.emplace_back([&, k] { par[k] = run(*db, js[k % js.size()]); });
  }
  for (std::size_t k = 0; k < par.size(); ++k)
    expect_same(serial[k % js.size()], par[k], js[k % js.size()].equation ? js[k % js.size()].equation : "water");
}

TEST(Threads, ArrayCallsOnSeveralThreadsEqualTheSingleCalls) {
  auto db = veltraq::Database::open(DEFAULT_DB);
  ASSERT_TRUE(db.has_value());
  auto r = veltraq::Reaction::parse(*db, "CALCITE + 2 H+ = Ca+2 + CO2,aq + H2O");
  ASSERT_TRUE(r.has_value()) << r.error().message;
  // More states than one chunk of each of several threads takes.
  std::vector<double> T, P;
  for (double t = 25; t <= 800; t += 2)
    for (double p : {250.0, 1000.0, 5000.0}) T.push_back(t), P.push_back(p);
  ASSERT_GT(T.size(), 1000u);
  for (int threads : {1, 3, 0}) {
    const auto many = r->at(T, P, threads);
    const auto water = veltraq::water(T, P, threads);
    ASSERT_EQ(many.size(), T.size());
    ASSERT_EQ(water.size(), T.size());
    for (std::size_t i = 0; i < T.size(); ++i) {
      const auto one = r->at(T[i], P[i]);
      ASSERT_EQ(one.has_value(), many[i].has_value()) << i;
      if (one) {
        EXPECT_TRUE(same(*one, *many[i])) << "threads " << threads << " state " << i;
      }
      const auto w = veltraq::water(T[i], P[i]);
      ASSERT_EQ(w.has_value(), water[i].has_value()) << i;
      if (w) {
        EXPECT_TRUE(same(*w, *water[i])) << "threads " << threads << " state " << i;
      }
    }
  }
}

// Reactions of minerals with a Bragg-Williams ordering term, whose solves an array call keeps
// per thread: states met again (the grid twice, the second time backwards) and on several
// threads give the single calls' values bit for bit, at (T, P), (T, D) and on the curve.
TEST(Threads, ArrayCallsOfOrderingMineralsEqualTheSingleCalls) {
  auto db = veltraq::Database::open(DEFAULT_DB);
  ASSERT_TRUE(db.has_value());
  std::vector<double> T, P, D;
  for (int round = 0; round < 2; ++round)
    for (double t = 25; t <= 1000; t += 5)
      for (double p : {1000.0, 5000.0}) {
        T.push_back(round == 0 ? t : 1025.0 - t), P.push_back(p);
        D.push_back(p == 1000.0 ? 0.6 : 0.9);
      }
  ASSERT_GT(T.size(), 3 * veltraq::detail::CHUNK);
  for (const char* eq : {"KYANITE = SILLIMANITE", "ANORTHITE = CA_TSCHERMAK_PX + QUARTZ"}) {
    SCOPED_TRACE(eq);
    auto r = veltraq::Reaction::parse(*db, eq);
    ASSERT_TRUE(r.has_value()) << r.error().message;
    for (int threads : {1, 3}) {
      const auto tp = r->at(T, P, threads);
      const auto td = r->at_density(T, D, threads);
      const auto sat = r->at_saturation(std::span(T).first(T.size() / 4), threads);
      for (std::size_t i = 0; i < T.size(); ++i) {
        const auto one = r->at(T[i], P[i]);
        ASSERT_TRUE(one.has_value() && tp[i].has_value()) << i;
        EXPECT_TRUE(same(*one, *tp[i])) << "threads " << threads << " state " << i;
        const auto oned = r->at_density(T[i], D[i]);
        ASSERT_EQ(oned.has_value(), td[i].has_value()) << i;
        if (oned) {
          EXPECT_TRUE(same(*oned, *td[i])) << "threads " << threads << " density state " << i;
        }
      }
      for (std::size_t i = 0; i < sat.size(); ++i) {
        const auto one = r->at_saturation(T[i]);
        ASSERT_EQ(one.has_value(), sat[i].has_value()) << i;
        if (one) {
          EXPECT_TRUE(same(*one, *sat[i])) << "threads " << threads << " saturation " << i;
        }
      }
    }
  }
}

// Every value of a water state, bit for bit.
bool allsame(const veltraq::WaterState& a, const veltraq::WaterState& b) {
  const double x[] = {a.T, a.P, a.density, a.A, a.G, a.S, a.U, a.H, a.Cv, a.Cp, a.speed_of_sound, a.alpha,
                      a.beta, a.dielectric, a.viscosity, a.thermal_conductivity, a.surface_tension, a.Z, a.Y,
                      a.Q, a.dalpha_dT, a.X, a.V};
  const double y[] = {b.T, b.P, b.density, b.A, b.G, b.S, b.U, b.H, b.Cv, b.Cp, b.speed_of_sound, b.alpha,
                      b.beta, b.dielectric, b.viscosity, b.thermal_conductivity, b.surface_tension, b.Z, b.Y,
                      b.Q, b.dalpha_dT, b.X, b.V};
  for (std::size_t i = 0; i < std::size(x); ++i)
    if (!same(x[i], y[i])) return false;
  return a.critical_region == b.critical_region;
}

template <class R>
void expect_equal_results(const R& one, const R& many, const char* what, std::size_t i) {
  ASSERT_EQ(one.has_value(), many.has_value()) << what << " " << i;
  if (!one) return;
  if constexpr (std::is_same_v<R, veltraq::Result<veltraq::Saturation>>) {
    EXPECT_TRUE(same(one->T, many->T) && same(one->P, many->P) && allsame(one->liquid, many->liquid) &&
                allsame(one->vapour, many->vapour))
        << what << " " << i;
  } else {
    EXPECT_TRUE(allsame(*one, *many)) << what << " " << i;
  }
}

// The array calls keep one workspace per thread, whose saturation states seed later elements
// at the same temperature: temperatures that come back after many others in between (more
// than the workspace keeps), in liquid, steam, the critical region and on the saturation
// curve, must give the values of single calls bit for bit; the reaction array calls too.
TEST(Threads, ArrayCallsReusingSaturationStatesEqualTheSingleCalls) {
  auto db = veltraq::Database::open(DEFAULT_DB);
  ASSERT_TRUE(db.has_value());
  auto r = veltraq::Reaction::parse(*db, "QUARTZ = SiO2,aq");
  ASSERT_TRUE(r.has_value()) << r.error().message;
  std::vector<double> T, P, D, Ts, Ps;
  for (int round = 0; round < 3; ++round)
    for (double t = 5; t <= 370; t += 5) {
      for (double p : {1.0, 100.0, 221.0, 1000.0}) T.push_back(t), P.push_back(p);
      D.push_back(round == 2 ? 0.35 : 0.95);
      Ts.push_back(t);
      Ps.push_back(t * 0.5 + 0.01);
    }
  for (int threads : {1, 3}) {
    const auto w = veltraq::water(T, P, threads);
    const auto wd = veltraq::water_density(std::span(T).first(D.size()), D, threads);
    const auto st = veltraq::saturation_T(Ts, threads);
    const auto sp = veltraq::saturation_P(Ps, threads);
    for (std::size_t i = 0; i < T.size(); ++i) expect_equal_results(veltraq::water(T[i], P[i]), w[i], "water", i);
    for (std::size_t i = 0; i < D.size(); ++i)
      expect_equal_results(veltraq::water_density(T[i], D[i]), wd[i], "water_density", i);
    for (std::size_t i = 0; i < Ts.size(); ++i) {
      expect_equal_results(veltraq::saturation_T(Ts[i]), st[i], "saturation_T", i);
      expect_equal_results(veltraq::saturation_P(Ps[i]), sp[i], "saturation_P", i);
    }
    const auto rtp = r->at(T, P, threads);
    const auto rtd = r->at_density(std::span(T).first(D.size()), D, threads);
    const auto rsat = r->at_saturation(Ts, threads);
    auto expect_reaction = [&](const auto& one, const auto& many, const char* what, std::size_t i) {
      ASSERT_EQ(one.has_value(), many.has_value()) << what << " " << i;
      if (one) {
        EXPECT_TRUE(same(*one, *many)) << what << " " << i;
      }
    };
    for (std::size_t i = 0; i < T.size(); ++i) expect_reaction(r->at(T[i], P[i]), rtp[i], "reaction at", i);
    for (std::size_t i = 0; i < D.size(); ++i)
      expect_reaction(r->at_density(T[i], D[i]), rtd[i], "reaction at_density", i);
    for (std::size_t i = 0; i < Ts.size(); ++i)
      expect_reaction(r->at_saturation(Ts[i]), rsat[i], "reaction at_saturation", i);
  }
}

}  // namespace

// The pool's thread count: all cores for 0 (or less), the count asked for up to
// THREADS_PER_CORE per core, never more than there are chunks of work, at least 1.
TEST(Threads, TheThreadCountIsCappedAtAMultipleOfTheCores) {
  namespace d = veltraq::detail;
  const std::size_t hw = std::thread::hardware_concurrency();
  const std::size_t cores = hw > 0 ? hw : d::CORES_UNKNOWN, cap = d::THREADS_PER_CORE * cores;
  struct Case {
    int threads;
    std::size_t n, want;
  };
  const Case cases[] = {{0, 1000000, cores}, {-3, 1000000, cores},  {1, 1000000, 1},
                        {2, 1000000, 2},     {100000, 1000000, cap}, {2147483647, 1000000, cap},
                        {100000, 5, 5},      {8, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(d::thread_count(c.threads, c.n), c.want) << c.threads << " " << c.n;
}

// Threads the system refuses to start (std::system_error, as under a limit of threads or
// memory) leave the work to those that started, the calling thread at least: every element is
// still computed, equal to the serial result, and nothing terminates.
TEST(Threads, ThreadsTheSystemRefusesLeaveTheWorkToThoseStarted) {
  namespace d = veltraq::detail;
  const std::size_t n = 16 * d::CHUNK;
  auto f = [](std::size_t i, d::NoState&) -> veltraq::Result<double> {
    const auto w = veltraq::water(20.0 + 0.01 * static_cast<double>(i % 500), 1000.0);
    if (!w) return std::unexpected(w.error());
    return w->density;
  };
  const auto serial = d::map_parallel_with<veltraq::Result<double>, d::NoState>(n, 1, f);
  // Starts at most `allowed` threads, then throws as std::thread does when the system refuses.
  static int allowed = 0, started = 0;
  const d::ThreadStart start = [](const std::function<void()>& work) {
    if (started == allowed) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    ++started;
    return std::thread(work);
  };
  for (const int k : {0, 1, 3}) {
    SCOPED_TRACE(k);
    allowed = k;
    started = 0;
    const auto got = d::map_parallel_with<veltraq::Result<double>, d::NoState>(n, 8, f, start);
    EXPECT_EQ(started, allowed);
    ASSERT_EQ(got.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_TRUE(got[i]) << i;
      ASSERT_TRUE(same(*got[i], *serial[i])) << i;
    }
    // run_threads says how many threads ran the work.
    std::atomic<int> ran{0};
    started = 0;
    EXPECT_EQ(d::run_threads(8, [&] { ++ran; }, start), static_cast<std::size_t>(allowed) + 1);
    EXPECT_EQ(ran.load(), allowed + 1);
  }
  // An array call asking for far more threads than the machine has gives every element.
  std::vector<double> T(4000, 300.0);
  const auto many = veltraq::water(T, std::vector<double>{1000.0}, 100000);
  ASSERT_EQ(many.size(), T.size());
  const auto one = veltraq::water(300.0, 1000.0);
  for (const auto& w : many) ASSERT_TRUE(w && same(*w, *one));
}
