// Version of the programs, printed in their banners.
#pragma once

inline constexpr const char* progversion = "1.0.0";
