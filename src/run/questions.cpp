// Console questions shared by the set-up dialogues.
#include "run/questions.h"

#include <span>
#include <string>

#include "records/setup.h"
#include "textio/format.h"
#include "textio/freeform.h"
#include "textio/units.h"

namespace veltraq {

void answer(const char* prompt, std::initializer_list<Out> pitems, std::initializer_list<In> items) {
  const std::span<const In> want(items.begin(), items.size());
  if (!isterminal(io.conin)) {
    freerd(io.conin, want);
    return;
  }
  std::string bad;
  // Each failed read leaves in bad the description of what was expected, so the message is built
  // anew every round before the prompt is written again with its own items.
  while (!freerd(io.conin, want, bad)) {
    std::string line(" expected ");
    line += bad;
    line += "; please answer again";
    fmtwrt(io.conout, "(a)", {std::string_view(line)});
    fmtwrt(io.conout, prompt, pitems);
  }
}

int askmenu(const char* prompt, int nchoice, std::initializer_list<Out> items) {
  // Zero lies outside every menu, so an answer ended by a slash, which leaves ans as it was, is
  // refused; in later rounds ans still holds a refused number.
  int ans = 0;
  for (;;) {
    fmtwrt(io.conout, prompt, items);
    answer(prompt, items, {ans});
    if (ans >= 1 && ans <= nchoice) return ans;
    if (isterminal(io.conin)) {
      std::string line(" ");
      line += std::to_string(ans);
      line += " is not one of the choices 1 to ";
      line += std::to_string(nchoice);
      fmtwrt(io.conout, "(a)", {std::string_view(line)});
    }
  }
}

int askyn(const char* prompt) {
  Text<1> ans;
  for (;;) {
    fmtwrt(io.conout, prompt);
    // Just the first character counts: "yes" gives 1, while a blank line brings the question
    // again.
    fmtrd(io.conin, "(a1)", {ans});
    const char c = ans(1);
    if (c == 'y' || c == 'Y') return 1;
    if (c == 'n' || c == 'N') return 0;
  }
}

void asknew(int unit, Fname& name) {
  do {
    // The order matters: openf is tried only on a name that readfname accepted, and failure of
    // either repeats the prompt.
    fmtwrt(io.conout, "(/,' specify file name:',/)");
  } while (!readfname(io.conin, io.conout, name) || !openf(io.conout, unit, name, 2, 1, 1, 0));
}

}  // namespace veltraq
