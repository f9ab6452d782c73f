// Free-format (list-directed) reads and writes: values separated by blanks or commas.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "textio/items.h"

namespace veltraq {

// Read integers and reals from the next line(s) of a sequential unit; the rest of the last
// line read is discarded.  A bad value or end of file stops the program (exit status 2).
void freerd(int unit, std::initializer_list<In> items);
void freerd(int unit, std::span<const In> items);
// As freerd, but a token that is no value of its item's kind ends the read (the rest of that
// line dropped) and returns false with bad saying what was expected and what was read.
bool freerd(int unit, std::span<const In> items, std::string& bad);

// Write one line: a leading blank, then the items separated by single blanks (none between
// two texts); integers in 11 columns, reals with 17 significant digits in 25 columns.
void freewrt(int unit, std::initializer_list<Out> items);
void freewrt(int unit, std::span<const Out> items);

}  // namespace veltraq
