// Element-by-element evaluation of many states on several threads: the one thread pool of the
// library's array calls and of the Python package.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "veltraq/result.h"

namespace veltraq::detail {

// A request for more threads than this many per core is taken as this many per core: threads
// beyond it only add stacks.  Where the system does not tell its cores, CORES_UNKNOWN are assumed.
inline constexpr std::size_t THREADS_PER_CORE = 4, CORES_UNKNOWN = 4;

// Threads to use for n elements: threads (0 = every core), at most THREADS_PER_CORE per core,
// at most n, at least 1.
inline std::size_t thread_count(int threads, std::size_t n) {
  if (n <= 1) return 1;  // without asking for the cores, which costs more than one element
  const std::size_t hw = std::thread::hardware_concurrency();
  const std::size_t cores = hw > 0 ? hw : CORES_UNKNOWN;
  const std::size_t k = threads > 0 ? std::min(static_cast<std::size_t>(threads), THREADS_PER_CORE * cores) : cores;
  return std::max<std::size_t>(1, std::min(k, n));
}

// Starts a thread running work; throws std::system_error when the system refuses one.
using ThreadStart = std::thread (*)(const std::function<void()>& work);
inline std::thread start_thread(const std::function<void()>& work) { return std::thread(work); }

// Runs work on the calling thread and on up to k - 1 more started by start, and returns when
// every one has finished.  A thread the system refuses (std::system_error: a limit on threads,
// processes or memory) is not started, nor is any after it: work then runs on those that did
// start, the calling thread at least.  Returned: the number of threads that ran work.
inline std::size_t run_threads(std::size_t k, const std::function<void()>& work, ThreadStart start = start_thread) {
  std::vector<std::thread> pool;
  pool.reserve(k > 0 ? k - 1 : 0);
  for (std::size_t b = 1; b < k; ++b) {
    try {
      pool.push_back(start(work));
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& t : pool) t.join();  // every thread done before the caller goes on
  return pool.size() + 1;
}

// Length of the element-by-element pairing of a and b: equal lengths, or one of length 1 taken
// for every element of the other; 0 with ok false otherwise.
inline std::size_t paired_length(std::size_t a, std::size_t b, bool& ok) {
  ok = a == b || a == 1 || b == 1;
  if (!ok) return std::max(a, b);
  return a == 0 || b == 0 ? 0 : std::max(a, b);
}

// Elements a thread takes at a time: large enough that taking them costs nothing, small
// enough that threads slowed by other work on the machine do not leave a long tail.
inline constexpr std::size_t CHUNK = 256;

// out[i] = f(i, s) for i in 0..n-1, on thread_count(threads, n) threads taking chunks of
// consecutive elements in turn (fewer when the system refuses some, see run_threads), s a
// working state S of the thread's own (made once per thread, handed to every element it
// takes).  f must be callable from several threads at once, and its result must not depend on
// what s keeps from earlier elements.
template <class T, class S, class F>
std::vector<T> map_parallel_with(std::size_t n, int threads, F f, ThreadStart start = start_thread) {
  std::vector<T> out(n, T(std::unexpect, Error{}));
  const std::size_t k = thread_count(threads, (n + CHUNK - 1) / CHUNK);
  if (k <= 1) {
    S s{};
    for (std::size_t i = 0; i < n; ++i) out[i] = f(i, s);
    return out;
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    S s{};
    for (std::size_t lo; (lo = next.fetch_add(CHUNK, std::memory_order_relaxed)) < n;)
      for (std::size_t i = lo, hi = std::min(n, lo + CHUNK); i < hi; ++i) out[i] = f(i, s);
  };
  run_threads(k, work, start);
  return out;
}

// out[i] = f(i) as map_parallel_with, without a working state.
struct NoState {};
template <class T, class F>
std::vector<T> map_parallel(std::size_t n, int threads, F f) {
  return map_parallel_with<T, NoState>(n, threads, [&](std::size_t i, NoState&) { return f(i); });
}

// Evaluates f(a[i], b[i], s) over the element-by-element pairing of a and b, s the working
// state of the thread (as map_parallel_with).
template <class T, class S, class F>
std::vector<T> map_pairs_with(std::span<const double> a, std::span<const double> b, int threads, F f,
                              const char* names) {
  bool ok = true;
  const std::size_t n = paired_length(a.size(), b.size(), ok);
  if (!ok)
    return std::vector<T>(n, T(std::unexpect, Error{std::string(names) + " arrays differ in length (" +
                                                    std::to_string(a.size()) + " and " +
                                                    std::to_string(b.size()) + ")"}));
  return map_parallel_with<T, S>(n, threads, [&](std::size_t i, S& s) {
    return f(a[a.size() == 1 ? 0 : i], b[b.size() == 1 ? 0 : i], s);
  });
}

// Evaluates f(a[i], b[i]) over the element-by-element pairing of a and b.
template <class T, class F>
std::vector<T> map_pairs(std::span<const double> a, std::span<const double> b, int threads, F f,
                         const char* names) {
  return map_pairs_with<T, NoState>(a, b, threads, [&](double x, double y, NoState&) { return f(x, y); }, names);
}

}  // namespace veltraq::detail
