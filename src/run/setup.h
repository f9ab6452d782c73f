// Set-up steps of the calculator's run sequence.
#pragma once

#include "records/setup.h"

namespace veltraq {

struct Run;

// Database dialogue: true when the database is open and rlimit is filled.
bool getdf(Setup& setup);
// Conditions: a default grid, a conditions file or the conditions dialogue.
void getcon(Setup& setup, int& wetcon, int& unirun);
void defaul(Setup& setup, int& wetcon);
void readcf(Setup& setup, int& wetcon, int& unirun);
void makecf(Setup& setup, int& wetcon, int& unirun);
// Set the fixed run-time switches lvsopt, epsopt, gfnopt of icon.
void fixopt(Setup& setup);
// Reactions: a reaction file or the reaction dialogue.
void getrxn(Setup& setup, int& nreac, int& wetrxn);
void readrf(Setup& setup, int& nreac, int& wetrxn);
void makerf(Setup& setup, int& nreac, int& wetrxn);
// 1 when some reaction of 1..nreac holds H2O or an aqueous species, else 0.
int rxnwet(const Setup& setup, int nreac);
// Tabulation file and plot options.
void getout(Setup& setup);

}  // namespace veltraq
