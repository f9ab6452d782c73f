// Named coefficients of the critical-region equation and the sums behind its second
// derivatives, shared by its routines.
#pragma once

#include "water/critical_records.h"

namespace veltraq {

namespace lvs {
inline double cc() { return coefs.a(1); }      // c, mixing of mu~ into the temperature variable
inline double beta() { return coefs.a(6); }
inline double xk0() { return coefs.a(7); }
inline double bsq() { return coefs.a(9); }     // b**2
inline double aa() { return coefs.a(10); }     // a
inline double delta() { return coefs.a(11); }
inline double xk1() { return coefs.a(12); }
inline double q9() { return coefs.q(9); }      // slope of the coexistence diameter
inline double alpha() { return coefs.q(10); }
inline double dexp() { return coefs.q(14); }   // Delta
inline double besq() { return beta() * delta(); }  // beta delta

// The sums over the two terms of w, y, z and their partial derivatives in r and theta.
struct Auxsum {
  double sw = 0, sy = 0, sz = 0;
  double swr = 0, syr = 0, szr = 0;
  double swt = 0, syt = 0, szt = 0;
};
// Given: r (nonzero), th.
Auxsum auxsum(double r, double th);
}  // namespace lvs

}  // namespace veltraq
