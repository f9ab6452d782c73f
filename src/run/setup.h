// Set-up steps of the calculator's run sequence.
#pragma once

namespace veltraq {

// Database dialogue: true when the database is open and rlimit is filled.
bool getdf();
// Conditions: a default grid, a conditions file or the conditions dialogue.
void getcon(int& wetcon, int& unirun);
void defaul(int& wetcon);
void readcf(int& wetcon, int& unirun);
void makecf(int& wetcon, int& unirun);
// Set the fixed run-time switches lvsopt, epsopt, gfnopt of icon.
void fixopt();
// Reactions: a reaction file or the reaction dialogue.
void getrxn(int& nreac, int& wetrxn);
void readrf(int& nreac, int& wetrxn);
void makerf(int& nreac, int& wetrxn);
// 1 when some reaction of 1..nreac holds H2O or an aqueous species, else 0.
int rxnwet(int nreac);
// Tabulation file and plot options.
void getout();

}  // namespace veltraq
