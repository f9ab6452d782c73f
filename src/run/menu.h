// Numbered menus of the set-up dialogues.
#pragma once

// Write the menu prompt tmpl to console output and read one free-format integer from console
// input, again and again until the answer is one of 1..nmax.  Returned: the answer.
int askmenu(const char* tmpl, int nmax);
