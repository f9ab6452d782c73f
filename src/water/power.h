// Real powers with the sign rules of the water equations.
#pragma once

// Given: base, e.  Returned: base**e; 0 for a base within 1e-7 of zero and e > 0; for a
// negative base an integral e gives the signed power.  A negative base with a non-integral
// exponent, or a zero base with e <= 0, writes a message and stops the program.
double power(double base, double e);
