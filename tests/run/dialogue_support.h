// Scripted runs of the set-up dialogues: console input from a text, console output captured,
// a fresh working folder, and stops turned into test failures instead of process exits.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "records/setup.h"
#include "support/harness.h"
#include "textio/units.h"

using namespace veltraq;

// Thrown by the stop hook so that a stop inside a dialogue ends only the test.
struct DialogueStop {
  int status;
};

inline void dialoguestop(int status) { throw DialogueStop{status}; }

// Per-test set-up: a new empty working folder, every file unit closed, records reset.
class DialogueTest : public ScratchTest, protected FreshRun {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    closeall();
    freshrun();
    setstophook(dialoguestop);
  }
  void TearDown() override {
    closeall();
    setstophook(nullptr);
    ScratchTest::TearDown();
  }
  static void closeall() {
    for (int u : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(u);
  }
  // Feed the script to console input and capture console output.
  static void script(const std::string& text) { ::console(text); }
  static std::string console() { return takestring(io.conout); }
};
