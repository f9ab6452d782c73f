// Console questions shared by the set-up dialogues.
#include "run/questions.h"

#include "run/records.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

int askmenu(const char* prompt, int nchoice, std::initializer_list<Out> items) {
  int ans = 0;
  for (;;) {
    fmtwrt(io.conout, prompt, items);
    freerd(io.conin, {ans});
    if (ans >= 1 && ans <= nchoice) return ans;
  }
}

int askyn(const char* prompt) {
  Text<1> ans;
  for (;;) {
    fmtwrt(io.conout, prompt);
    fmtrd(io.conin, "(a1)", {ans});
    const char c = ans(1);
    if (c == 'y' || c == 'Y') return 1;
    if (c == 'n' || c == 'N') return 0;
  }
}

void asknew(int unit, Fname& name) {
  do {
    fmtwrt(io.conout, "(/,' specify file name:',/)");
    fmtrd(io.conin, fnamefmt, {name});
  } while (!openf(io.conout, unit, name, 2, 1, 1, 0));
}
