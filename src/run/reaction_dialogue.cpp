// Reaction dialogue: builds the reaction records interactively.
#include "run/setup.h"

void makerf(int& nreac, int& wetrxn)
{
    nreac = 0;
    wetrxn = 0;
}
