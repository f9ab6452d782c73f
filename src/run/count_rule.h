// Number of values of a (min, max, increment) trio of the state grid or of log K.
#pragma once

namespace veltraq {

// Count the values vmin, vmin + vinc, ... up to vmax.
// Given: vmin, vmax, vinc, the ends and the step (any units, any sign).
// Returned: 0 with count = the number of values when the trio is well defined; 1 (count
// unchanged) when it is ill-defined: a zero step with unequal ends, a step that does not
// divide the range to within 1e-6 of a whole number of steps, or a step that points away
// from vmax.  Equal ends always give count 1.
int countrange(double vmin, double vmax, double vinc, int& count);

// Message of an ill-defined trio, written by the file reader (then a stop) and by the dialogue
// (then the question again).
inline constexpr const char* illdef =
    "(/,' Ill-defined ',' min,max,increment  trio',/,' Revise specifications.')";
// What a well-defined trio is, written after illdef when a person answers at a terminal (the
// console text of answer scripts stays as it was).
inline constexpr const char* illdefwhy =
    "(' (max - min) must be a whole multiple of the increment, and the increment must',/,"
    "' step from min towards max (an increment of 0 only with min = max).')";

}  // namespace veltraq
