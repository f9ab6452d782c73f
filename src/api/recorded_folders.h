// The data folders recorded for the library: the installed share/veltraq of its install prefix
// and the data folder of the build tree it was built in.
#pragma once

namespace veltraq::detail {

// The installed share/veltraq folder of the install prefix recorded for the library, and the
// build tree's data folder ("" for none).  The library defines both (weak) with the folders of
// its build: CMAKE_INSTALL_PREFIX and the build tree.  A program linked to the installed static
// library through its CMake package compiles the package's veltraq_installed_data.cpp, written
// at install, whose definitions take their place: the prefix installed to, and no build tree.
const char* recorded_install_data();
const char* recorded_build_data();

}  // namespace veltraq::detail
