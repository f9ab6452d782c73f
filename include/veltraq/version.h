// Version of the library.
#pragma once

#pragma GCC visibility push(default)
namespace veltraq {

// "major.minor.patch" of the library.
constexpr const char* version() { return "1.0.0"; }

}  // namespace veltraq
#pragma GCC visibility pop
