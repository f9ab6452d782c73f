// Running the real programs for end-to-end tests: a fresh scratch folder, standard input from a
// text, standard output, standard error and the exit status captured.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/files.h"

struct RunResult {
  int status = -1;  // exit status of the program
  std::string out;  // standard output
  std::string err;  // standard error
};

// Copy the default database into dir under its default name.
inline void copydefaultdb(const std::filesystem::path& dir) {
  std::filesystem::copy_file(DEFAULT_DB, dir / "dkelvahp.dat",
                             std::filesystem::copy_options::overwrite_existing);
}

// Run exe in dir with input on standard input (and the command-line words args, if any).
inline RunResult runprogram(const std::string& exe, const std::filesystem::path& dir,
                            const std::string& input, const std::string& args = "") {
  writefile(dir / ".stdin", input);
  const std::string cmd = "cd '" + dir.string() + "' && '" + exe + "' " + args +
                          " < .stdin > .stdout 2> .stderr";
  const int raw = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readfile(dir / ".stdout");
  r.err = readfile(dir / ".stderr");
  std::filesystem::remove(dir / ".stdin");
  std::filesystem::remove(dir / ".stdout");
  std::filesystem::remove(dir / ".stderr");
  return r;
}
