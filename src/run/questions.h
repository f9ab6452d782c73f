// Console questions shared by the set-up dialogues: menus, yes/no questions and new files.
#pragma once

#include <initializer_list>

#include "common/file_name.h"
#include "common/fixed_text.h"
#include "textio/items.h"

namespace veltraq {

// Read free-format values into items: the answer to the question just written (prompt with its
// items).  At a terminal, a line that cannot be read gets one line saying what was expected and
// the question again; from a script or a pipe it stops the run as freerd does.
void answer(const char* prompt, std::initializer_list<Out> pitems, std::initializer_list<In> items);
// Write the menu prompt (with its items) and read one integer until it lies in 1..nchoice.
// At a terminal an answer out of range is named in one line before the menu comes again.
// Returned: the answer.
int askmenu(const char* prompt, int nchoice, std::initializer_list<Out> items = {});
// Write the question and read one character until it is y, Y, n or N.
// Returned: 1 for yes, 0 for no.
int askyn(const char* prompt);
// Ask for the name of a new file and open it on unit (sequential, formatted), asking again
// until the open succeeds.  Returned: name, the file's name.
void asknew(int unit, Fname& name);

}  // namespace veltraq
