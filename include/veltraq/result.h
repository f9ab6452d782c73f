// Results of the library's fallible calls: the value, or an error saying what went wrong and where.
#pragma once

#include <expected>
#include <string>

#pragma GCC visibility push(default)
namespace veltraq {

// Why a call gave no value, in words, e.g. "QUARTZ: 1200 °C is beyond the range of the aqueous
// species equations (1000 °C)".
struct Error {
  std::string message;
};

// Every call that can fail returns Result<T>: the value, or an Error.
template <class T>
using Result = std::expected<T, Error>;

}  // namespace veltraq
#pragma GCC visibility pop
