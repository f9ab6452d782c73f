// The calculator's species records: reference constants, missing-data markers, and the slot
// records of a run: the per-reaction species data (ten slots per class, filled by the loader
// from the database held in memory) and the results at the current state point, which the
// tables print.
// Units: T in K, P in bar, energies cal/mol, S and Cp cal/(mol K), V cc/mol.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/arrays.h"
#include "common/fixed_text.h"
#include "species/ordering.h"
#include "species/range_verdict.h"
#include "species/species_props.h"

namespace veltraq {

inline constexpr int NSLOT = 10;  // species slots per class

// Reference constants.
struct Refval {
  double h2omw = thermo::H2OMW;   // molar mass of water, g/mol
  double gascon = thermo::GASCON; // gas constant, cal/(mol K)
  double Pref = thermo::PREF;     // bar
  double Tref = thermo::TREF;     // K
  double ZPrTr = thermo::ZPRTR;   // Born Z of water at Pref, Tref
  double YPrTr = thermo::YPRTR;   // Born Y of water at Pref, Tref, 1/K
};
inline constexpr Refval refval{};

// Markers of missing data.
struct Null {
  double nullmg = thermo::NULLMG;  // mineral and gas data
  double nullaq = thermo::NULLAQ;  // aqueous equation-of-state parameters
};
inline constexpr Null null{};

// Mineral names and formulas per slot.
struct Mnames {
  Arr1<Text<20>, NSLOT> mname;
  Arr1<Text<30>, NSLOT> mform;
};

// Mineral reference data per slot, physical units.
struct Minref {
  Arr1<double, NSLOT> Gfmin, Hfmin, SPrTrm, VPrTrm;
  Arr3<double, 4, 4, NSLOT> cpm;            // cpm(k, phase, slot): a, b, c, d
  Arr2<double, 3, NSLOT> Ttr, Htr, Vtr, dPdTtr;  // (transition, slot)
  Arr1<double, NSLOT> tmaxm;
  Arr1<int, NSLOT> ntr;
  Arr1<double, NSLOT> alpha, kappa, kappap, kappadp, numatoms;
  Arr1<thermo::OrderingTerm, NSLOT> ordering;  // the ordering term, if any
};

// Transition temperatures at the current pressure and pressures at the current temperature.
struct Pttran {
  Arr2<double, 3, NSLOT> TtrP, PtrT;  // (transition, slot)
};

// Aqueous species names and formulas per slot.
struct Anames {
  Arr1<Text<20>, NSLOT> aname;
  Arr1<Text<30>, NSLOT> aform;
};

// Aqueous species reference data per slot, physical units.
struct Aqsref {
  Arr1<double, NSLOT> Gfaqs, Hfaqs, SPrTra;
  Arr1<double, NSLOT> c1, c2;
  Arr1<double, NSLOT> a1, a2, a3, a4;
  Arr1<double, NSLOT> omega, charge;
};

// Gas names and formulas per slot.
struct Gnames {
  Arr1<Text<20>, NSLOT> gname;
  Arr1<Text<30>, NSLOT> gform;
};

// Gas reference data per slot, physical units.
struct Gasref {
  Arr1<double, NSLOT> Gfgas, Hfgas, SPrTrg, VPrTrg;
  Arr2<double, 4, NSLOT> cpg;  // cpg(k, slot): a, b, c, d
  Arr1<double, NSLOT> tmaxg;
};

// Results per slot at the current state point.
struct Minsp {
  Arr1<double, NSLOT> Vmin, Smin, Cpmin, Hmin, Gmin;
  Arr1<int, NSLOT> mphase;
};

struct Gassp {
  Arr1<double, NSLOT> Vgas, Sgas, Cpgas, Hgas, Ggas;
};

struct Aqsp {
  Arr1<double, NSLOT> Vaqs, Saqs, Cpaqs, Haqs, Gaqs;
};

// Solvation parts of the aqueous species' properties.
struct Solvn {
  Arr1<double, NSLOT> Vsolv, Ssolv, Cpsolv, Hsolv, Gsolv;
};

// The reaction at the current state point, and the range verdict and cautions there.
struct Fmeq {
  double dVr = 0, dSr = 0, dCpr = 0, dHr = 0, dGr = 0;
  double logKr = 0;  // log10 K
  double dlKdT = 0;  // 1/K
  double dlKdP = 0;  // 1/bar
  thermo::StateVerdict verdict;
};

// Working records of the evaluation of the reaction in the slots: the slot data as species
// records with their coefficients, and the species' states, refilled at every state point.
struct Slotwork {
  std::array<thermo::MineralData, NSLOT> md;
  std::array<thermo::GasData, NSLOT> gd;
  std::array<thermo::AqueousData, NSLOT> ad;
  std::array<double, NSLOT> cm{}, cg{}, ca{};
  std::array<thermo::MineralState, NSLOT> ms;
  std::array<thermo::StandardProps, NSLOT> gs;
  std::array<thermo::AqueousState, NSLOT> as;
};

// The edited fields of recent mineral trace lines, each with the six values it shows: a
// mineral at a state point gives the same line for every reaction it is part of, so the line's
// fields are edited once and copied after.  Slots are taken by a hash of the values; a slot
// holding other values is edited anew.
struct Tracecache {
  static constexpr std::size_t slots = 16384;
  static constexpr std::size_t width = 2 * 30 + 4 * 12;  // f30.4, f30.4, 4 f12.4
  struct Entry {
    bool set = false;
    std::uint64_t key[6];
    char text[width];
  };
  std::vector<Entry> e = std::vector<Entry>(slots);
};

// The slot records of a run: the species data of the reaction loaded, their results at the
// current state point, the working records and caches of the evaluation, and the trace switch.
struct Slots {
  Mnames mnames;
  Minref minref;
  Pttran pttran;
  Anames anames;
  Aqsref aqsref;
  Gnames gnames;
  Gasref gasref;
  Minsp minsp;
  Gassp gassp;
  Aqsp aqsp;
  Solvn solvn;
  Fmeq fmeq;
  Slotwork slotwork;
  // Steam at 1 bar of "H2O,g" by temperature, solved once per temperature in a run.
  thermo::SteamCache steamcache;
  // The Bragg-Williams ordering solves of the minerals by state, each solved once in a run.
  thermo::OrderingCache orderingcache;
  Tracecache tracecache;
  // --quiet: the mineral trace lines (the G terms and "Old VdP=") are left out of the console text.
  bool quiettrace = false;
};

}  // namespace veltraq
