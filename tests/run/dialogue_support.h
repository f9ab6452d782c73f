// Scripted runs of the set-up dialogues: console input from a text, console output captured,
// a fresh working folder, and stops turned into test failures instead of process exits.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run/records.h"
#include "textio/units.h"

// Thrown by the stop hook so that a stop inside a dialogue ends only the test.
struct DialogueStop {
  int status;
};

inline void dialoguestop(int status) { throw DialogueStop{status}; }

// Number of times needle occurs in text.
inline int countof(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Per-test set-up: a new empty working folder, every file unit closed, records reset.
class DialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::path(VELTRAQ_TEST_BINARY_DIR) / "scratch_run" / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    closeall();
    icon = Icon{};
    grid = Grid{};
    saveif = Saveif{};
    fnames = Fnames{};
    setstophook(dialoguestop);
  }
  void TearDown() override {
    closeall();
    setstophook(nullptr);
    std::filesystem::current_path(old_);
  }
  static void closeall() {
    for (int u : {io.cfunit, io.rfunit, io.dbunit, io.tfunit}) closeu(u);
  }
  // Feed the script to console input and capture console output.
  static void script(const std::string& text) {
    usestringin(io.conin, text);
    usestringout(io.conout, false);
  }
  static std::string console() { return takestring(io.conout); }
  static std::string readfile(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_, old_;
};
