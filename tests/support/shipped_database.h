// The shipped database of the build tree (DEFAULT_DB, without its covariance), opened once per
// test program, and reactions parsed from it, for the tests of the library's public calls.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <veltraq/veltraq.h>

// The database built from data/.  A database that cannot be read fails the test that asks for
// it, with the reader's message.
inline const veltraq::Database& shipped() {
  static const veltraq::Database db = [] {
    auto d = veltraq::Database::open(DEFAULT_DB);
    if (!d) throw std::runtime_error(std::string(DEFAULT_DB) + ": " + d.error().message);
    return *std::move(d);
  }();
  return db;
}

// The reaction of the equation eq with the species of the shipped database.  An equation that
// does not parse fails the test (naming the equation and the parser's message) and ends it.
inline veltraq::Reaction reaction(const std::string& eq) {
  auto r = veltraq::Reaction::parse(shipped(), eq);
  EXPECT_TRUE(r.has_value()) << eq << ": " << (r ? "" : r.error().message);
  if (!r) throw std::runtime_error(eq + ": the test cannot go on without this reaction");
  return *std::move(r);
}
