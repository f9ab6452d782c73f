// Conditions dialogue: builds the state-condition records interactively.
#include "run/setup.h"

void makecf(int& wetcon, int& unirun)
{
    wetcon = 0;
    unirun = 0;
}
