// Real powers with the sign rules of the water equations.
#pragma once

namespace veltraq {

// Given: base, e.  Returned: base**e; 0 for a base within 1e-7 of zero and e > 0; for a
// negative base an integral e gives the signed power.  A zero base with e <= 0 and a negative
// base with a non-integral exponent have no value: NaN, which makes the request that met it
// refused (h2o92 returns only finite properties).
double power(double base, double e);

}  // namespace veltraq
