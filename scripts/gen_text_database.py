#!/usr/bin/python3
"""Write the shipped sequential text thermodynamic database from the curated species tables.

Usage: gen_text_database.py [--data DIR] [--out FILE]

DIR holds the species tables minerals.csv, minerals_ds62.csv, minerals_ds62_ordering.csv,
shipped_ordering_terms.csv, gases.csv, aqueous.csv and elements.csv (default: data/sources of
the project, where their README names the literature they come from); FILE is the text
database written (default: data/kelvahp.txt).  Minerals with a Landau or Bragg-Williams
ordering term (a model in minerals_ds62_ordering.csv, or a row of shipped_ordering_terms.csv
for a mineral of the other tables) go to the section of minerals with an ordering term, which
follows the aqueous species.
Every value of the tables is already in the stored scale of its field; this script only lays
the entries out, line by line, under the record templates of the database (the same layout
kelvaconv reads), so that a corrected value is changed in the tables alone.

The script stops with a message when a value does not fit its field or when a species fails
the formation check, or when an ordering term is not one the equations can take or its
table-unit columns do not convert its source columns; it warns when a value has more decimals
than its field keeps.
"""

import argparse
import csv
import os
import re
import sys

PROJECT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_DATA = os.path.join(PROJECT, "data", "sources")
DEFAULT_OUT = os.path.join(PROJECT, "data", "kelvahp.txt")

DATE = "22.Dec.26"        # date of this compilation, the 9-character date field of every entry
NULLMG = 999999.0         # missing mineral and gas data
NULLAQ = 999.0            # missing aqueous equation-of-state parameters
TREF = 298.15             # K
FORMTOL = 60.0            # cal/mol, formation check of the tables
JCAL = 4.184              # J per cal
MAXTR = 3                 # phase transitions a mineral entry can carry

# The mineral tables, in the order they are read, with what each holds (for the header).  The
# entries of a class follow this order, so that the minerals of the first table keep the
# records they had before the second was added.
MINERAL_TABLES = [
    ("minerals.csv", "minerals of the original set"),
    ("minerals_ds62.csv", "further minerals of the dataset ds62"),
    ("minerals_ds62_ordering.csv", "minerals of the dataset ds62 with an ordering term"),
]
# The Bragg-Williams terms of minerals of the tables above, by name.
ORDERING_TERMS = ("shipped_ordering_terms.csv", "ordering terms of minerals of the tables above")
# Rows of the mineral tables left out, and why.  ds62 has three FeS end-members that differ
# and would compete: TROILITE_2 (tro) is the least G of them at 1 bar from 416 K up and is
# carried; LOW_TROILITE (lot) is lowest only below 416 K and TROILITE (trot) nowhere at 1 bar.
NOT_SHIPPED = {"TROILITE": "never the stable FeS end-member at 1 bar",
               "LOW_TROILITE": "the stable FeS end-member only below 416 K"}
# What the mineral tables do not carry of the dataset ds62, and why (see data/sources/README.md).
LEFT_OUT = [" Not carried from the dataset ds62: melts and fluids, phases with Mn, Zr or Cu,",
            " fractional formulae, diamond (its kappa'' does not fit its field), and two of its",
            " three FeS end-members (TROILITE, never the least G at 1 bar, and LOW_TROILITE, the",
            " least only below 416 K; TROILITE_2 is carried)."]
OTHER_TABLES = [
    ("gases.csv", "gases"),
    ("aqueous.csv", "aqueous species"),
    ("elements.csv", "element entropies of the formation check"),
]

SOURCES = [
    ("HP11", "Holland T.J.B. & Powell R. (2011) An improved and extended internally consistent",
     "thermodynamic dataset for phases of petrological interest. J. Metamorphic Geol. 29,",
     "333-383 (dataset ds62). Gf computed as Hf - 298.15*(S - sum of element entropies);",
     "ENSTATITE per MgSiO3 (half the dataset's Mg2Si2O6 unit)."),
    ("HDNB78", "Helgeson H.C., Delany J.M., Nesbitt H.W. & Bird D.K. (1978) Summary and critique",
     "of the thermodynamic properties of rock-forming minerals. Am. J. Sci. 278-A."),
    ("SH88", "Shock E.L. & Helgeson H.C. (1988) Calculation of the thermodynamic and transport",
     "properties of aqueous species at high pressures and temperatures: correlation",
     "algorithms for ionic species and equation of state predictions to 5 kb and 1000 C.",
     "Geochim. Cosmochim. Acta 52, 2009-2036."),
    ("SHS89", "Shock E.L., Helgeson H.C. & Sverjensky D.A. (1989) Calculation of the",
     "thermodynamic and transport properties of aqueous species at high pressures and",
     "temperatures: standard partial molal properties of inorganic neutral species.",
     "Geochim. Cosmochim. Acta 53, 2157-2183."),
    ("SSWS97", "Shock E.L., Sassani D.C., Willis M. & Sverjensky D.A. (1997) Inorganic species in",
     "geologic fluids: correlations among standard molal thermodynamic properties of aqueous",
     "ions and hydroxide complexes. Geochim. Cosmochim. Acta 61, 907-950."),
    ("SSH97", "Sverjensky D.A., Shock E.L. & Helgeson H.C. (1997) Prediction of the thermodynamic",
     "properties of aqueous metal complexes to 1000 C and 5 kb. Geochim. Cosmochim. Acta 61,",
     "1359-1412."),
    ("CODATA89", "Cox J.D., Wagman D.D. & Medvedev V.A. (1989) CODATA Key Values for",
     "Thermodynamics. H2O,g: Hf and S from CODATA; its heat-capacity coefficients are a fit",
     "to the IAPWS-95 ideal-gas heat capacity over 273-1500 K (largest deviation 0.5 %)."),
    ("convention", "H+: all properties zero by convention."),
]

CLASSES = [  # (class, number of transitions, title)
    ("min1", 0, "minerals without phase transition"),
    ("min2", 1, "minerals with one phase transition"),
    ("min3", 2, "minerals with two phase transitions"),
    ("min4", 3, "minerals with three phase transitions"),
]


class DataError(Exception):
    pass


def fnum(x, w, d, what):
    """x under Fw.d: rounded to d decimals, right-justified, the point always written."""
    s = "%#.*f" % (d, x)
    if len(s) > w and s.lstrip("-").startswith("0."):
        s = s.replace("0.", ".", 1)  # the zero before the point only when a column is left
    if len(s) > w:
        raise DataError("%s: %r does not fit its %d-column field (F%d.%d)" % (what, x, w, w, d))
    return s.rjust(w)


def atext(s, w, what):
    """Text s in a w-character field, blank-padded on the right."""
    if len(s) > w:
        raise DataError("%s: %r is longer than its %d-character field" % (what, s, w))
    return s.ljust(w)


def value(row, key, what, marker=None):
    """The number in column key; an empty cell gives marker (a field that may be missing)."""
    cell = row.get(key, "").strip()
    if cell == "":
        if marker is None:
            raise DataError("%s: no value for %s and the field has no missing-data marker" % (what, key))
        return marker
    return float(cell)


ROUNDED = []  # values with more decimals than their field keeps: (what, value, as written)


def warn_rounding(x, w, d, what):
    if float(fnum(x, w, d, what)) != x:
        ROUNDED.append((what, x, fnum(x, w, d, what).strip()))


def line(*fields):
    """One line: the fields joined, trailing blanks dropped (a short line reads as blank-padded)."""
    return "".join(fields).rstrip()


def fields(values, fmts, what):
    """Numbers under (skip, w, d) descriptors: skip blanks before each field."""
    out = []
    for x, (skip, w, d, name) in zip(values, fmts):
        warn_rounding(x, w, d, "%s %s" % (what, name))
        out.append(" " * skip + fnum(x, w, d, "%s %s" % (what, name)))
    return out


# The record templates, descriptor by descriptor: (blanks before the field, w, d, field name).
# (4x,2(2x,f12.1),2(2x,f8.3))
REFM = [(6, 12, 1, "gf"), (2, 12, 1, "hf"), (2, 8, 3, "sref"), (2, 8, 3, "vref")]
# (4x,4(2x,f12.6),2x,f7.2,2x,f8.1,2(2x,f10.3))
TRN = [(6, 12, 6, "a"), (2, 12, 6, "b"), (2, 12, 6, "c"), (2, 12, 6, "d"), (2, 7, 2, "ttr"),
       (2, 8, 1, "htr"), (2, 10, 3, "vtr"), (2, 10, 3, "tslope")]
# (4x,3(2x,f12.6),2x,f15.6)
CP = [(6, 12, 6, "a"), (2, 12, 6, "b"), (2, 12, 6, "c"), (2, 15, 6, "d")]
# (8x, f6.2, 2x, f8.1, 2x, f6.2, 2x, f8.4, 2x, f7.3)
VOL = [(8, 6, 2, "alpha"), (2, 8, 1, "kappa"), (2, 6, 2, "kappap"), (2, 8, 4, "kappadp"),
       (2, 7, 3, "numatoms")]
# (8x,f7.2)
TMAX = [(8, 7, 2, "tmax")]
# (4x,a8,6(2x,f13.6)), after the model word
ORD = [(2, 13, 6, "ordering %d" % k) for k in range(1, 7)]
# (4x,2(2x,f10.0),4x,f8.3)
REFA = [(6, 10, 0, "gf"), (2, 10, 0, "hf"), (4, 8, 3, "sref")]
# (4x,4(2x,f8.4,2x))
HKFA = [(6, 8, 4, "a1"), (4, 8, 4, "a2"), (4, 8, 4, "a3"), (4, 8, 4, "a4")]
# (4x,3(2x,f8.4,2x),9x,f3.0)
HKFC = [(6, 8, 4, "c1"), (4, 8, 4, "c2"), (4, 8, 4, "omega"), (11, 3, 0, "charge")]


def headlines(name, scform, abrev, ecform, ref):
    """(1x,a20,a30), (1x,a15,5x,a40), (1x,a12,8x,a9)."""
    return [line(" ", atext(name, 20, name + " name"), atext(scform, 30, name + " formula")),
            line(" ", atext(abrev, 15, name + " abbreviation"), " " * 5, atext(ecform, 40, name + " elements")),
            line(" ", atext(ref, 12, name + " reference"), " " * 8, atext(DATE, 9, "date"))]


def mineral_lines(r, nt):
    what = r["name"]
    out = headlines(r["name"], r["formula"], r["abbrev"], r["elements"], r["ref"])
    ref = [value(r, "gf", what, NULLMG), value(r, "hf", what, NULLMG), value(r, "sref", what),
           value(r, "vref", what)]
    out.append(line(*fields(ref, REFM, what)))
    for j in range(1, nt + 1):
        ph = [value(r, k + str(j), what) for k in "abcd"]
        tr = [value(r, "ttr%d" % j, what)] + [value(r, k + str(j), what, NULLMG)
                                              for k in ("htr", "vtr", "tslope")]
        out.append(line(*fields(ph + tr, TRN, "%s phase %d" % (what, j))))
    last = [value(r, k + str(nt + 1), what) for k in "abcd"]
    out.append(line(*fields(last, CP, "%s phase %d" % (what, nt + 1))))
    vol = [value(r, k, what) for k in ("alpha", "kappa", "kappap", "kappadp", "numatoms")]
    out.append(line(*fields(vol, VOL, what)))
    out.append(line(*fields([value(r, "tmax", what)], TMAX, what)))
    return out


# The ordering models: the record's word, the table columns of its six numbers (table units;
# 0 where the model has fewer), and, per number, the source column in SI and its factor to
# table units.
MODELS = {
    "landau": ("landau", ["landau_Tc", "landau_Smax_cal", "landau_Vmax_cm3", None, None, None],
               [("landau_Tc", 1.0), ("landau_Smax", 1 / JCAL), ("landau_Vmax", 1e6)]),
    "bw": ("bw", ["BW_deltaH_cal", "BW_deltaV_cm3", "BW_W_cal", "BW_Wv_cm3", "BW_n", "BW_factor"],
           [("BW_deltaH", 1 / JCAL), ("BW_deltaV", 1e6), ("BW_W", 1 / JCAL), ("BW_Wv", 1e6),
            ("BW_n", 1.0), ("BW_factor", 1.0)]),
}


def ordering_values(r):
    """The model word and six numbers of a row's ordering term, checked: the model known,
    Landau Tc and Smax and Bragg-Williams n and factor positive, and each table-unit column
    the conversion of its source column (to the decimals the table keeps)."""
    what = r["name"]
    model = r.get("model", "").strip()
    if model not in MODELS:
        raise DataError("%s: ordering model %r is neither landau nor bw" % (what, model))
    word, cols, source = MODELS[model]
    vals = [value(r, c, what) if c else 0.0 for c in cols]
    for (src, factor), (c, v) in zip(source, zip(cols, vals)):
        want = value(r, src, what) * factor
        decimals = len(r[c].split(".")[1]) if "." in r[c] else 0
        if abs(want - v) > 0.51 * 10 ** -decimals + 1e-12 * abs(want):
            raise DataError("%s: %s = %s is not %s converted (%r)" % (what, c, r[c], src, want))
    positive = (vals[0], vals[1]) if model == "landau" else (vals[4], vals[5])
    if min(positive) <= 0:
        raise DataError("%s: the %s term needs %s > 0" % (what, model,
                                                          "Tc and Smax" if model == "landau" else "n and factor"))
    return word, vals


def ordering_line(r):
    word, vals = ordering_values(r)
    return line("    ", atext(word, 8, r["name"] + " ordering model"), *fields(vals, ORD, r["name"]))


def ordering_note(r):
    """The header note of a mineral with an ordering term."""
    if r["model"].strip() == "landau":
        return "Landau term, Tc = %g K at 1 bar" % value(r, "landau_Tc", r["name"])
    return "Bragg-Williams order-disorder term"


def gas_lines(r):
    what = r["name"]
    out = headlines(r["name"], r["formula"], r["name"], r["elements"], r["ref"])
    ref = [value(r, "gf", what, NULLMG), value(r, "hf", what, NULLMG), value(r, "sref", what),
           value(r, "vref", what)]
    out.append(line(*fields(ref, REFM, what)))
    out.append(line(*fields([value(r, k, what) for k in "abcd"], CP, what)))
    out.append(line(*fields([value(r, "tmax", what)], TMAX, what)))
    return out


def charged(formula, charge):
    """Formula with its charge, e.g. Ca(+2), HCO3(-1), SiO2(0)."""
    return "%s(%+d)" % (formula, charge) if charge else "%s(0)" % formula


def aqueous_lines(r):
    what = r["name"]
    z = int(r["charge"])
    form = charged(r["formula"], z)
    out = headlines(r["name"], form, r["name"], form, r["ref"])
    out.append(line(*fields([value(r, k, what) for k in ("gf", "hf", "sref")], REFA, what)))
    out.append(line(*fields([value(r, k, what, NULLAQ) for k in ("a1", "a2", "a3", "a4")], HKFA, what)))
    hc = [value(r, k, what) for k in ("c1", "c2", "omega")] + [float(z)]
    out.append(line(*fields(hc, HKFC, what)))
    return out


def composition(formula):
    """Element counts of a plain element formula such as CaMgC2O6."""
    if not re.fullmatch(r"([A-Z][a-z]?\d*)+", formula):
        raise DataError("element formula %r is not a plain element formula" % formula)
    counts = {}
    for el, n in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        counts[el] = counts.get(el, 0) + (int(n) if n else 1)
    return counts


def formation_misfit(gf, hf, sref, formula, charge, selem):
    """gf - (hf - Tref*dS) with dS = sref - sum S(elements) + charge*S(H), cal/mol."""
    ds = sref + charge * selem["H"]
    for el, n in composition(formula).items():
        if el not in selem:
            raise DataError("no entropy for element %s of %s" % (el, formula))
        ds -= n * selem[el]
    return gf - (hf - TREF * ds)


def check_formation(name, gf, hf, sref, formula, charge, selem):
    if gf == NULLMG or hf == NULLMG:
        return
    miss = formation_misfit(gf, hf, sref, formula, charge, selem)
    if abs(miss) > FORMTOL:
        raise DataError("%s fails the formation check by %.1f cal/mol" % (name, miss))


def refcodes(rows):
    """The reference codes of a table's rows, in the order of the source list."""
    order = [src[0] for src in SOURCES]
    codes = {r["ref"] for r in rows if r.get("ref")}
    unknown = sorted(codes - set(order))
    if unknown:
        raise DataError("reference codes without a source: %s" % ", ".join(unknown))
    return [c for c in order if c in codes]


def read_csv(data, name):
    with open(os.path.join(data, name), newline="") as f:
        return list(csv.DictReader(f))


def table_lines(tables):
    """The species tables the file is made from: (file, rows, what the rows are, their ref codes)."""
    h = [" Species tables (data/sources/ of the project) and the reference codes of their rows:"]
    for name, rows, what, refs in tables:
        t = "   %-26s %4d %s" % (name, rows, what)
        h.append(t + (" (%s)" % ", ".join(refs) if refs else ""))
    return h


def header(counts, tables):
    """The lines before the first section: what the file is, units, sources, notes, layout."""
    h = [" kelvahp.txt: the shipped sequential text thermodynamic database of veltraq.",
         " kelvaconv converts it to the direct-access database dkelvahp.dat that veltraq reads.",
         " Written by scripts/gen_text_database.py from the curated species tables: correct a",
         " value in the tables and run the script again rather than editing this file.",
         "",
         " Standard state 298.15 K and 1 bar.  Energies cal/mol (1 cal = 4.184 J), entropies and",
         " heat capacities cal/(mol K), volumes cc/mol, temperatures K, kappa kbar, tslope bar/K.",
         " Heat capacity of minerals and gases: Cp = a + b*T + c/T**2 + d/T**0.5; the file holds",
         " b*10**3, c*10**-5 and alpha*10**5.  Aqueous species (revised HKF): the file holds",
         " a1*10, a2*10**-2, a3, a4*10**-4, c1, c2*10**-4, omega*10**-5.",
         " Missing data: 999999.0 in mineral and gas fields, 999.0 in aqueous a1..a4.",
         "",
         " Species: %d minerals without and %d with one phase transition, %d gases, %d aqueous"
         % (counts[0], counts[1], counts[4], counts[5]),
         " species, %d minerals with an ordering term." % counts[6]] + table_lines(tables) + LEFT_OUT + [
         " Reference codes (the reference line of each entry):"]
    for src in SOURCES:
        h.append("   %-10s %s" % (src[0], src[1]))
        h.extend("   %-10s %s" % ("", more) for more in src[2:])
    return h


def notes(rows):
    out = [" Notes on single species:"]
    for r in rows:
        note = ordering_note(r) if r.get("model", "").strip() else r.get("note", "").strip()
        if note:
            out.append("   %-20s %s" % (r["name"], note))
    return out


def layout_lines():
    return ["",
            " Layout: seven sections (min1, min2, min3, min4, gases, aqueous species, minerals with",
            " an ordering term), each three heading lines and then its entries, one line per record;",
            " the last eleven lines hold the six species counts, the count of minerals with an",
            " ordering term (a number and the word ordering), two free lines, the number of lines",
            " before the first section, and a closing line.",
            ""]


def section(title, legend, entries):
    """Three heading lines (a title rule and the two-line legend), then the entries."""
    rule = (" ---- %s " % title).ljust(92, "-")
    return [rule] + legend + entries


ORDTITLE = "ordering minerals: without phase transition, with a Landau or Bragg-Williams term"


def trailer(counts, nhead):
    words = ["min1: minerals without phase transition", "min2: minerals with one phase transition",
             "min3: minerals with two phase transitions", "min4: minerals with three phase transitions",
             "gases", "aqueous species"]
    t = ["%6d    %s" % (n, w) for n, w in zip(counts, words)]
    t += ["%6d    %s" % (counts[6], ORDTITLE),
          " the seven counts above and the header-line count below are read by kelvaconv",
          " " + "-" * 91,
          "%6d    lines before the first section" % nhead,
          " end of kelvahp.txt"]
    return t


def min_legend(nt):
    """Two heading lines naming the lines of a mineral entry with nt transitions."""
    if nt == 0:
        cp = "a, b, c, d"
    else:
        cp = "phases 1..%d: a, b, c, d, Ttr, Htr, Vtr, dP/dT / phase %d: a, b, c, d" % (nt, nt + 1)
    return [" entry lines: name, formula / abbreviation, elements / reference, date / Gf, Hf, S, V /",
            "   %s / alpha, kappa, kappa', kappa'', atoms / Tmax" % cp]


GASLEGEND = [" entry lines: name, formula / abbreviation, elements / reference, date / Gf, Hf, S, V /",
             "   a, b, c, d / Tmax"]
ORDLEGEND = [" entry lines: name, formula / abbreviation, elements / reference, date / Gf, Hf, S, V /",
             "   a, b, c, d / alpha, kappa, kappa', kappa'', atoms / Tmax / model, its six numbers"]
AQLEGEND = [" entry lines: name, formula / abbreviation, elements / reference, date / Gf, Hf, S /",
            "   a1, a2, a3, a4 / c1, c2, omega, charge"]


def build(data):
    tables, minerals = [], []
    for name, what in MINERAL_TABLES:
        rows = [r for r in read_csv(data, name) if r["name"] not in NOT_SHIPPED]
        tables.append((name, len(rows), what, refcodes(rows)))
        minerals += rows
    terms = read_csv(data, ORDERING_TERMS[0])
    tables.append((ORDERING_TERMS[0], len(terms), ORDERING_TERMS[1], []))
    byname = {r["name"]: r for r in minerals}
    for t in terms:
        if t["name"] not in byname:
            raise DataError("%s: %s is not a mineral of the tables" % (ORDERING_TERMS[0], t["name"]))
        if byname[t["name"]].get("model", "").strip():
            raise DataError("%s has two ordering terms" % t["name"])
        byname[t["name"]].update({k: v for k, v in t.items() if k not in ("name", "abbrev")})
    ordered = [r for r in minerals if r.get("model", "").strip()]
    for r in ordered:
        if r["class"] != "min1":
            raise DataError("%s: a mineral with an ordering term cannot have a phase transition" % r["name"])
    other = {name: read_csv(data, name) for name, _ in OTHER_TABLES}
    tables += [(name, len(other[name]), what, refcodes(other[name])) for name, what in OTHER_TABLES]
    gases, aqueous = other["gases.csv"], other["aqueous.csv"]
    selem = {r["element"]: float(r["S_cal_per_mol_K_per_atom"]) for r in other["elements.csv"]}
    names = set()
    for r in minerals + gases + aqueous:
        if r["name"] in names:
            raise DataError("species %s occurs twice" % r["name"])
        names.add(r["name"])

    body, counts = [], []
    for cls, nt, title in CLASSES:
        rows = [r for r in minerals if r["class"] == cls and not r.get("model", "").strip()]
        entries = []
        for r in rows:
            check_formation(r["name"], value(r, "gf", r["name"], NULLMG), value(r, "hf", r["name"], NULLMG),
                            value(r, "sref", r["name"]), r["elements"], 0, selem)
            entries += mineral_lines(r, nt)
        counts.append(len(rows))
        body += section("%s: %s" % (cls, title), min_legend(nt), entries)
    unknown = [r["name"] for r in minerals if r["class"] not in [c[0] for c in CLASSES]]
    if unknown:
        raise DataError("minerals of no known class: %s" % ", ".join(unknown))
    entries = []
    for r in gases:
        check_formation(r["name"], value(r, "gf", r["name"], NULLMG), value(r, "hf", r["name"], NULLMG),
                        value(r, "sref", r["name"]), r["elements"], 0, selem)
        entries += gas_lines(r)
    counts.append(len(gases))
    body += section("gases", GASLEGEND, entries)
    entries = []
    for r in aqueous:
        check_formation(r["name"], value(r, "gf", r["name"]), value(r, "hf", r["name"]),
                        value(r, "sref", r["name"]), r["formula"], int(r["charge"]), selem)
        entries += aqueous_lines(r)
    counts.append(len(aqueous))
    body += section("aqueous species", AQLEGEND, entries)
    entries = []
    for r in ordered:
        # The formation check of the base row holds for the phase too: its excess satisfies
        # dG = dH - T dS at every state.
        check_formation(r["name"], value(r, "gf", r["name"], NULLMG), value(r, "hf", r["name"], NULLMG),
                        value(r, "sref", r["name"]), r["elements"], 0, selem)
        entries += mineral_lines(r, 0) + [ordering_line(r)]
    counts.append(len(ordered))
    body += section(ORDTITLE, ORDLEGEND, entries)

    head = header(counts, tables) + notes(minerals + gases + aqueous) + layout_lines()
    return head + body + trailer(counts, len(head))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=DEFAULT_DATA, help="folder of the species tables")
    ap.add_argument("--out", default=DEFAULT_OUT, help="text database to write")
    ap.add_argument("--verbose", action="store_true", help="list every value rounded to its field")
    args = ap.parse_args()
    try:
        lines = build(args.data)
    except (DataError, KeyError, ValueError) as e:
        sys.exit("gen_text_database: %s" % e)
    with open(args.out, "w", newline="") as f:
        f.write("".join(l + "\r\n" for l in lines))
    print("wrote %s (%d lines)" % (args.out, len(lines)))
    if ROUNDED:
        print("%d values have more decimals than their field and are rounded to it%s"
              % (len(ROUNDED), "" if args.verbose else " (--verbose lists them)"))
    if args.verbose:
        for what, x, kept in ROUNDED:
            print("  %s: %r kept as %s" % (what, x, kept))


if __name__ == "__main__":
    main()
