// A thermodynamic database of minerals, gases and aqueous species, read once and then shared
// read-only: copies of a Database are cheap and refer to the same loaded species, so one database
// can serve any number of reactions and threads.
//
// Units of the species data: energies cal/mol, entropies and heat capacities cal/(mol K), volumes
// cm3/mol, temperatures K (the database's own), kappa kbar, transition slopes bar/K.  Every value
// is physical (the stored scale factors of the files are undone).  Missing data keep the file's
// markers: 999999.0 in mineral and gas fields, 999.0 in the aqueous a1..a4.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "veltraq/result.h"

#pragma GCC visibility push(default)
namespace veltraq {

enum class SpeciesClass { mineral, gas, aqueous };

// Heat capacity Cp = a + b T + c / T^2 + d / T^0.5 (T in K), cal/(mol K).
struct HeatCapacity {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
};

// Phase transition of a mineral at 1 bar from one phase to the next.
struct Transition {
  double T = 0.0;      // temperature at 1 bar, K
  double dH = 0.0;     // enthalpy of transition, cal/mol
  double dV = 0.0;     // volume of transition, cm3/mol
  double dPdT = 0.0;   // slope of the phase boundary, bar/K
};

// The ordering term of a mineral, added to its G and with it to H, S, V and Cp.
enum class OrderingModel { none, landau, bragg_williams };
struct Ordering {
  OrderingModel model = OrderingModel::none;
  // Landau (lambda transition): critical temperature at 1 bar, K; entropy (cal/(mol K)) and
  // volume (cm3/mol) of complete disorder.
  double Tc0 = 0.0, Smax = 0.0, Vmax = 0.0;
  // Bragg-Williams (order-disorder): enthalpy (cal/mol) and volume (cm3/mol) of disordering,
  // their interaction terms W (cal/mol) and Wv (cm3/mol), the ratio n of the two site
  // multiplicities and the factor of the configurational entropy.
  double dH = 0.0, dV = 0.0, W = 0.0, Wv = 0.0, n = 0.0, factor = 0.0;
};

// One species as the database holds it.
struct Species {
  SpeciesClass kind = SpeciesClass::mineral;
  std::string name;             // the key reactions use (exact, without trailing blanks)
  std::string formula;          // the formula shown with the name, e.g. "Mg(OH)2"
  std::string abbreviation;
  std::string element_formula;  // elements and charge, e.g. "MgH2O2", "HCO3(-1)"
  std::string reference;        // source reference code, e.g. "HP11" (Holland & Powell 2011), "HDNB78"
  std::string date;
  double G = 0.0;  // Gibbs energy of formation at 25 °C and 1 bar, cal/mol
  double H = 0.0;  // enthalpy of formation at 25 °C and 1 bar, cal/mol
  double S = 0.0;  // entropy at 25 °C and 1 bar, cal/(mol K)
  double V = 0.0;  // volume at 25 °C and 1 bar, cm3/mol (minerals: of phase 1; gases: as stored;
                   // aqueous species: the standard partial molal volume from their revised HKF
                   // equations with the console's water, NaN without their a1..a4)

  // Minerals and gases.  cp[j] is phase j + 1 (gases have one phase); d is 0 in every phase
  // of a mineral with transitions, as the calculator takes it.
  std::vector<HeatCapacity> cp;
  std::vector<Transition> transitions;  // minerals: 0 to 3
  double Tmax = 0.0;                    // upper limit of the heat-capacity coefficients, K
  // Minerals: the volume terms of the modified Tait equation.
  double alpha = 0.0;     // thermal expansion, 1/K
  double kappa = 0.0;     // bulk modulus, kbar
  double kappap = 0.0;    // its pressure derivative
  double kappadp = 0.0;   // its second pressure derivative, 1/kbar (>= 0: no equation-of-state data)
  double numatoms = 0.0;  // atoms per formula unit
  // Minerals: the ordering term (model none for most).  With a Bragg-Williams term the other
  // data are those of the fully ordered mineral.
  Ordering ordering;

  // Aqueous species: revised HKF parameters.
  double a1 = 0.0;  // cal/(mol bar)
  double a2 = 0.0;  // cal/mol
  double a3 = 0.0;  // cal K/(mol bar)
  double a4 = 0.0;  // cal K/mol
  double c1 = 0.0;  // cal/(mol K)
  double c2 = 0.0;  // cal K/mol
  double omega = 0.0;   // Born coefficient at 25 °C and 1 bar, cal/mol
  double charge = 0.0;
};

class Database {
 public:
  // Reads a direct-access database (as kelvaconv writes it) or a sequential text database (as
  // kelvaconv reads it); which of the two is told by the file's content.  Errors: the file cannot
  // be read; it is shorter than its own directory says (the message names the file and the
  // records expected); its directory or an entry is malformed (the message names the file,
  // record or line).
  // A database read this way has no covariance: the uncertainties of its reactions are NaN.
  static Result<Database> open(const std::filesystem::path& path);

  // The same, with the covariance of the enthalpies of formation of its species (cal²/mol²)
  // from covariance_path, a table of comma-separated values as the shipped
  // share/veltraq/ds62_covariance.csv: a header line, then "name_i,name_j,covariance" lines (a
  // name holding a comma in double quotes).  The table's species are those with a variance line
  // (name,name,value); an entry between two of them is given once in either order (or twice
  // alike), and an entry left out is 0.  Species of the table that the database does not hold
  // are ignored (covariance_ignored() lists them); a species of the database without a variance
  // line has no uncertainty.  Errors: as for open; the table cannot be read, a line is
  // malformed, a variance is negative, a name of an entry has no variance line, an entry is
  // given twice with different values (not symmetric), a covariance exceeds the product of the
  // two standard deviations, or the matrix is not positive semidefinite (the message names the
  // file and line or species).
  static Result<Database> open(const std::filesystem::path& path, const std::filesystem::path& covariance_path);

  // Opens the default database dkelvahp.dat from the first of the folders the programs search
  // (README, "Where the default database is looked for"), with the library's file in place of
  // the program: the working folder; the folder named by VELTRAQ_DATA (when set and not empty);
  // share/veltraq beside the installed library (or beside the folder of the program it is
  // linked into); the data folder beside the library's file (the Python package's veltraq/data,
  // beside its extension module); share/veltraq of the install prefix (for the installed static
  // library, the prefix it was installed to); the data folder of the build tree the library was
  // built in (not for the installed static library).  The covariance ds62_covariance.csv beside
  // it is read with it; a database of one's own in the working folder or VELTRAQ_DATA may come
  // without one (its uncertainties are then NaN).
  // Errors: no database is found (the message lists the folders looked in), the shipped
  // database lacks its covariance, or either cannot be read.
  static Result<Database> open_default();

  // The file the database was read from.
  const std::filesystem::path& path() const;

  // The covariance file read with the database; empty when none was.
  const std::filesystem::path& covariance_path() const;

  // The names of the covariance file that are not species of the database, in the file's order.
  std::vector<std::string> covariance_ignored() const;

  // The covariance of the enthalpies of formation of two species of the database (a variance
  // when a == b), cal²/mol²; NaN when either has no entry or no covariance was read, and also
  // when a name is not a species of the database (find() or species() tells the two apart).
  double covariance(std::string_view a, std::string_view b) const;

  // Every species name, in database order (minerals, gases, aqueous species, then the minerals
  // with an ordering term, which follow the aqueous species in the file).
  std::vector<std::string> names() const;

  // The names of the species whose name, formula or element formula contains text,
  // case-insensitive, in database order ("KAlSi3O8" finds MICROCLINE; "" finds every species).
  std::vector<std::string> search(std::string_view text) const;

  // Up to n names closest to a name: the name but for case first, then the species whose formula
  // or element formula is the name given ("KAlSi3O8") or whose formula is that of a mineral
  // known by that other name ("K_FELDSPAR": MICROCLINE), then the others by edit distance.
  std::vector<std::string> closest(std::string_view name, std::size_t n = 5) const;

  // The species of that exact name (trailing blanks ignored).  Errors: no such species (the
  // message gives the closest names).
  Result<Species> species(std::string_view name) const;

  // The same, without copying: nullptr when there is none.  Valid while any copy of this
  // Database lives.
  const Species* find(std::string_view name) const;

  // The number of species.
  std::size_t size() const;

  // The loaded species in the form the library's implementation reads (opaque to callers).
  struct Data;
  const Data& data() const { return *data_; }

 private:
  explicit Database(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

}  // namespace veltraq
#pragma GCC visibility pop
