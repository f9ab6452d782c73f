// Record layout of the direct-access thermodynamic database: the record length, the number of
// records of each class of entry, and the format template of every record.  The converter
// writes each record and the calculator reads it under the template named here, so the two
// sides cannot drift apart.  The sequential text database carries its entries line by line
// under the same templates.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/field_scan.h"

namespace veltraq {

inline constexpr int DBRECL = 114;  // record length, characters
inline constexpr int DBDIRF = 9999; // largest count or start record the directory fields hold
inline constexpr int REC1M1 = 3;    // first record of the first class (records 1, 2: directory)

// Records per entry: a mineral with nt transitions has MINREC + nt, a gas GASREC, an aqueous
// species AQSREC, a mineral with an ordering term (and no transition) ORDREC.
inline constexpr int MINREC = 7;
inline constexpr int GASREC = 6;
inline constexpr int AQSREC = 6;
inline constexpr int ORDREC = MINREC + 1;

// Records 1 and 2: the six counts and the six first records of the classes min1, min2, min3,
// min4, gas, aqueous.  A database with minerals of the seventh class, those with an ordering
// term, whose entries follow the aqueous species, writes them with a seventh field each
// (dirfmt7); without them the directory is written as it always was.  Both are read with
// dirfmt7: a blank seventh field reads as 0.
inline constexpr const char* dirfmt = "(6(1x,i4))";
inline constexpr const char* dirfmt7 = "(7(1x,i4))";

// Records r, r+1, r+2 of every entry: name, scform; abrev, ecform; ref, date.
inline constexpr const char* namfmt = "(1x,a20,a30)";
inline constexpr const char* abrfmt = "(1x,a15,5x,a40)";
inline constexpr const char* reffmt = "(1x,a12,8x,a9)";

// Minerals and gases.
// r+3: gf, hf (cal/mol), sref (cal/(mol K)), vref (cc/mol).
inline constexpr const char* refmfmt = "(4x,2(2x,f12.1),2(2x,f8.3))";
// Phase j below a transition: a, b, c, d, then ttr (K), htr (cal/mol), vtr (cc/mol),
// tslope (bar/K) of transition j.
inline constexpr const char* trnfmt = "(4x,4(2x,f12.6),2x,f7.2,2x,f8.1,2(2x,f10.3))";
// Last (or only) phase: a, b, c, d.
inline constexpr const char* cpfmt = "(4x,3(2x,f12.6),2x,f15.6)";
// Minerals only: alpha, kappa (kbar), kappap, kappadp (1/kbar), numatoms.
inline constexpr const char* volfmt = "(8x, f6.2, 2x, f8.1, 2x, f6.2, 2x, f8.4, 2x, f7.3)";
// Upper temperature limit of the heat-capacity coefficients, K.
inline constexpr const char* tmaxfmt = "(8x,f7.2)";

// Minerals with an ordering term, record r+7: the model word (ordlan or ordbw), then Landau:
// Tc0 (K), Smax (cal/(mol K)), Vmax (cc/mol) and three zeros; Bragg-Williams: dH (cal/mol),
// dV (cc/mol), W (cal/mol), Wv (cc/mol), n, factor.
inline constexpr const char* ordfmt = "(4x,a8,6(2x,f13.6))";
inline constexpr const char* ordlan = "landau";
inline constexpr const char* ordbw = "bw";

// Aqueous species.
// r+3: gf, hf (cal/mol), sref (cal/(mol K)).
inline constexpr const char* refafmt = "(4x,2(2x,f10.0),4x,f8.3)";
// r+4: a1, a2, a3, a4.
inline constexpr const char* hkfafmt = "(4x,4(2x,f8.4,2x))";
// r+5: c1, c2, omega, charge.
inline constexpr const char* hkfcfmt = "(4x,3(2x,f8.4,2x),9x,f3.0)";

// Stored scales: a stored value times its factor here is the physical value (b, c of the heat
// capacity; alpha; the aqueous a1, a2, a4, c2, omega).  All other fields are stored as they are.
inline constexpr double UNSCB = 0.001;
inline constexpr double UNSCC = 100000.0;
// The single-precision value of 1e-5, the factor by which the stored alpha becomes 1/K.
inline constexpr double UNSCAL = 9.999999747378752e-06;
inline constexpr double UNSCA1 = 0.1;
inline constexpr double UNSCA2 = 100.0;
inline constexpr double UNSCA4 = 10000.0;
inline constexpr double UNSCC2 = 10000.0;
inline constexpr double UNSCOM = 100000.0;

// The trailer of a text database: its last TRLLIN lines.  Line TRLORD + 1 (the first of the
// three free lines after the six counts) counts the minerals with an ordering term, whose
// section follows the aqueous species, when it begins with an integer followed by the word
// "ordering"; any other line there is free, as in a file without that class.
inline constexpr int TRLLIN = 11;
inline constexpr int TRLORD = 6;  // from 0
inline constexpr std::string_view ORDWORD = "ordering";

// The count line TRLORD of a trailer gives, or nothing.
inline std::optional<int> ordering_count(std::string_view line) {
  const std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const std::size_t j = line.find(' ', i);
  if (j == std::string_view::npos) return std::nullopt;
  const std::size_t w = line.find_first_not_of(' ', j);
  if (w == std::string_view::npos || line.substr(w, ORDWORD.size()) != ORDWORD) return std::nullopt;
  std::int32_t n = 0;
  if (scanlistint(line.substr(i, j - i), n) != Scan::ok) return std::nullopt;
  return n;
}

}  // namespace veltraq
