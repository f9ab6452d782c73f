// Numbered menus of the set-up dialogues: the prompt is repeated until the answer is valid.
#include "run/menu.h"

#include "run/records.h"
#include "textio/format.h"
#include "textio/freeform.h"

int askmenu(const char* tmpl, int nmax) {
  for (;;) {
    fmtwrt(io.conout, tmpl);
    int ans = 0;  // a read ended by a slash leaves this, which is no valid answer
    freerd(io.conin, {ans});
    if (ans >= 1 && ans <= nmax) return ans;
  }
}
