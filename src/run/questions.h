// Console questions shared by the set-up dialogues: menus, yes/no questions and new files.
#pragma once

#include <initializer_list>

#include "common/file_name.h"
#include "common/fixed_text.h"
#include "textio/items.h"

// Write the menu prompt (with its items) and read one integer until it lies in 1..nchoice.
// Returned: the answer.
int askmenu(const char* prompt, int nchoice, std::initializer_list<Out> items = {});
// Write the question and read one character until it is y, Y, n or N.
// Returned: 1 for yes, 0 for no.
int askyn(const char* prompt);
// Ask for the name of a new file and open it on unit (sequential, formatted), asking again
// until the open succeeds.  Returned: name, the file's name.
void asknew(int unit, Fname& name);
