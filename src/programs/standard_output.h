// Standard output of the programs where they write it themselves (the option texts, the species
// list, the water lines), written with the system's write so that every failure is seen with
// its reason: a write that does not reach the output is a fatal diagnostic.
#pragma once

#include <string>
#include <string_view>

namespace veltraq {

class StandardOutput {
 public:
  // Given: program, the name at the start of diagnostics.
  explicit StandardOutput(const char* program) : program_(program) {}
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Add text; the buffer is written out whenever it holds more than a flush's worth.
  void put(std::string_view text);
  // Write out what is buffered.  A failed write prints "<program>: standard output: write
  // error: <reason>" on standard error and ends the program with the fatal status.
  void flush();
  // Flush, then returned: status (the program's exit status when everything was written).
  int finish(int status);

 private:
  const char* program_;
  std::string buffer_;
};

}  // namespace veltraq
