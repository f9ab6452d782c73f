#!/usr/bin/python3
"""Generate the differential fixture of the format-template interpreter.

Writes a GNU Fortran program that performs formatted writes under every format template the
programs use and under many random templates with random values, formatted reads of random
fields, and free-format (list-directed) writes and reads; compiles and runs it with gfortran and
stores the results as tests/textio/fixtures/format_oracle.txt.  The test suite compares the
interpreter against that file byte for byte and does not need gfortran.

Usage: scripts/gen_format_oracle.py [--seed N] [--out PATH]
"""

import argparse
import math
import os
import random
import struct
import sys
import tempfile

from fortran_relay import run_fortran, text_literal

# Format templates used by the reads and writes of the programs.
PROGRAM_TEMPLATES = [
    '(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3, 2x,3x,f7.2,3x)',
    '(24X,A9)',
    '()',
    '(1x,f9.3,2x,a20,2x,a30)',
    '(9(e14.7,2x))',
    "(12x,a10,' range: min, max, increment:', 3(2x,f10.4))",
    "(/,1x,a10,', ',a10,/)",
    "(//,' STANDARD STATE PROPERTIES OF THE SPECIES AT', ' 25 DEG C AND 1 BAR')",
    '(///)',
    '(////////////)',
    "(/,' LOG K = ',e12.5,' ; ',a10,', ',a10,' = ',/)",
    '(2x,a20,30x,5x,f8.3,3x,4x,f8.3,4x,4x,f6.1,6x)',
    "(/,a7,11(2x,a1,'(logK =',e11.4,')'))",
    '(12(e14.7,2x))',
    '(1x,a20,a30)',
    '(8x,f7.2)',
    "(/,' nonexistant file or invalid specifications',' ... try again',/)",
    '(a1)',
    '(a13)',
    '(a16)',
    '(a20)',
    '(a80)',
    "(/,' execution in progress ... ',/)",
    "(' calculating H2O properties ...',/)",
    "(' calculating properties for reaction ',i2,' of ',i2,' ...')",
    "(/,' ... execution completed.',/)",
    "(/,' would you like to use the default thermodynamic',' database? (y/n)',/)",
    "(/,' specify filename for thermodynamic database: ',/)",
    '(6(1x,i4))',
    "(/,' Cannot find ',a20,/,' enter correct filename: ',/)",
    "(/,' I am tired of looking for this file;',/,' please do the legwork yourself!',//,' Bye for now ...',/)",
    "(/,' choose file option for specifying',' reaction-independent parameters: ',/,'      1 = select one of three default files',/,'      2 = select an existing non-default file',/,'      3 = build a new file:',/)",
    "(/,' input solvent phase region',/,'      1 = one-phase region ',/,'      2 = liq-vap saturation curve:',/,'      3 = EQ3/6 one-phase/sat grid:',/)",
    "(/,' specify file name:',/)",
    "(/,1x,a1,'min >= ',a1,'max ',/,1x,' revise specifications')",
    "(/,' Number of specified odd-increment pairs ','(',i3,') exceeds MAXODD (',i3,').',/,' Revise specifications.')",
    "(/,' Number of specified increments ','(',i3,') exceeds MAXINC (',i3,').',/,' Revise specifications.')",
    "(/,' Number of specified isopleths (',i4,')',' exceeds MAXISO (',i3,').',/,' Revise specifications.')",
    "(/,' Ill-defined ',' min,max,increment  trio',/,' Revise specifications.')",
    "(' Line 1 (free format):',' isat, iopt, iplot, univar, noninc')",
    "(66('*'))",
    "(' Line 2 (free format): v2min, v2max, v2inc')",
    "(' Lines i=2..',i2,' (free format): oddv1(i)')",
    "(' Lines i=2..',i2,' (free format): oddv1(i), oddv2(i)')",
    "(' Line 2 (free format): isomin, isomax, isoinc')",
    "(' Line 3 (free format):',' v2min, v2max, v2inc')",
    "(' Line 3 (free format):',' Kmin, Kmax, Kinc')",
    "(' Line 4 (free format):',' v2min, v2max')",
    '(5(1x,i3))',
    "(/,' specify solvent phase region ',/,'      1 = one-phase region ',/,'      2 = liq-vap saturation curve:',/)",
    "(/,' specify independent liq-vap saturation variable:',/,'      1 = temperature (degC)',/,'      2 = pressure (bars)',/)",
    "(/,' specify independent state variables: ',/,'      1 = temperature (degC), density[H2O] (g/cc) '/,'      2 = temperature (degC), pressure (bars)',/)",
    "(/,' specify table-increment option: ',/,'      1 = calculate tables having uniform increments',/,'      2 = calculate tables having unequal increments',/)",
    "(/,' specify liq-vap saturation ',a10,' values',/,' one per line, concluding with a zero:',/)",
    "(/,' Only ',i3,' coordinates separated',' by unequal increments',/,' can be',' processed during one VELTRAQ execution',/)",
    "(/,' specify ',a10,' range:',/,' min, max, increment:',/)",
    "(/,' Maximum saturation temperature ','(',f4.0,') > critical temperature',' (373.917).',/,' Revise specifications.')",
    "(/,' Number of specified isopleths',' (',i4,') exceeds MAXINC (',i3,').',/,' Revise specifications.')",
    "(/,' would you like to use the univariant curve',' option;',/,' i.e., calculate T(logK,P) or P(logK,T) ',' (y/n)',/)",
    "(/,' specify univariant calculation option:',/,'      1 = calculate T(logK,isobars), ',/,'      2 = calculate P(logK,isotherms): ',/)",
    "(/,' specify ISO',a12,/,' min, max, increment ',/)",
    "(/,' specify logK range: ',/,' Kmin, Kmax, Kincrement: ',/)",
    "(/,' specify bounding ',a10,' range:',/,1x,a1,'min, ',a1,'max: ',/)",
    "(/,' specify tablulation option:',/,'      1 = calculate ISO',a6,'(T) tables, ',/,'      2 = calculate ISOTHERMAL(',a1,') ','tables ',/)",
    "(/,' specify ',a10,', ',a10,' values; ',/,' one pair per line, concluding with 0,0:',/)",
    "(/,' specify ISO',a12,/,' min, max, increment',/)",
    "(/,' specify ',a10,' range',/,' min, max, increment',/)",
    "(/,' Number of specified increments',' (',i4,') exceeds MAXINC (',i3,').',/,' Revise specifications.')",
    "(/,' would you like to save these reaction-independent',/,' parameters to a file (y/n):',/)",
    "(/,' choose file option for specifying reactions ',/,'      1 = use an existing reaction file',/,'      2 = build a new reaction file:',/)",
    "(/,' specify name of reaction file:',/)",
    '(/,1x,a80)',
    "(//,' Reaction ',i2,' species ',a20,/,' not found in database ',a20,//,' re-run with correct database or re-create',/,' reaction file from this database.',/)",
    "(' Line 1:  nreac, iwet',12x,'(free format)')",
    "(' Line 2:  [blank]',16x,'(free format)')",
    "(' Line 3:  descriptive title',6x,'(a80)')",
    "(' Line 4:  nm, na, ng, nw',9x,'(free format)')",
    "(' nm Lines:  coeff  mname  mform',2x,'(1x,f9.3,2x,a20,2x,a30)')",
    "(' [1 Line:   coeff  H2O    H2O] ',2x,'(1x,f9.3,2x,a20,2x,a30)',/)",
    "('*** each of the nreac reaction blocks',/,'*** contains 3+nm+ng+na+nw lines',/)",
    "(55('*'),/)",
    '(2(1x,i2))',
    '(/,1x,a80,/,4(1x,i3))',
    "(/,' specify number of reactions to be processed: ',/)",
    "(/,' input title for reaction ',i2,' of ',i2,':',/)",
    "(/,' enter [coeff  species] pairs, separated by'/,' blanks, one pair per line, for reaction ',i2,/,' (conclude with [0 done]) ',/)",
    "(/,' ill-defined [coeff species] pair; ','try again',/)",
    "(/,' would you like to save these reactions to a file ','(y/n)',/)",
    "(/,' the following species were not',/,' found in database ',a20,/)",
    '(5x,a20)',
    "(/,' input new [coeff  species] pairs',/,' to replace these incorrect entries',/,' (conclude with [0 done]) ',/)",
    "(/,' reaction ',i2,' stoichiometry:',/)",
    '(6x,f7.3,3x,a20,3x,a30)',
    '(6x,f7.3,3x,a20,3x,a20)',
    "(/,' is this correct? (y/n)',/)",
    "(/,' specify name for tabulated output file:',/)",
    "(/,' specify option for x-y plot files:',/,' logK, G, H, S, Cp, and V of reaction: ',/,'      1 = do not generate plot files ',/,'      2 = generate plot files in generic format',/,'      3 = generate plot files in KaleidaGraph format',/)",
    "(/,' neg base ** real exp is complex',/,' base,exp: ',2e20.13,/)",
    "(/,' zero base ** (exp <= 0) is undefined',/,' base,exp: ',2e20.13)",
    "(/, 'Gmin, Gfmin, SPrTrm*(T-Tref), CprdT, T*CprdlT, Gpttrm' ,f30.4,f30.4,f12.4,f12.4, f12.4,f12.4 ,/)",
    '(1x,a15,5x,a40)',
    '(1x,a12,8x,a9)',
    '(4x,2(2x,f12.1),2(2x,f8.3))',
    '(4x,4(2x,f12.6),2x,f7.2,2x,f8.1,2(2x,f10.3))',
    '(4x,3(2x,f12.6),2x,f15.6)',
    '(8x, f6.2, 2x, f8.1, 2x, f6.2, 2x, f8.4, 2x, f7.3)',
    '(4x,2(2x,f10.0),4x,f8.3)',
    '(4x,4(2x,f8.4,2x))',
    '(4x,3(2x,f8.4,2x),9x,f3.0)',
    '(4x,3(2x,f12.6),2x,f7.2,2x,f8.1,2(2x,f10.3))',
    '(4x,3(2x,f12.6))',
    "(/,' specify name of INPUT sequential-access',' THERMODYNAMIC DATABASE: ',/)",
    "(/,' specify name of OUTPUT direct-access',' THERMODYNAMIC DATABASE: ',/)",
    "(/,' State conditions fall beyond validity limits of',/,' the Haar et al. (1984) H2O equation of state:',/,' T < Tfusion@P; T > 2250 degC; or P > 30kb.',/,' VELTRAQ stopped in SUBROUTINE getsct:',//,' T = ',e12.5,/,' P = ',e12.5,/,' D = ',e12.5,/)",
    "(/,' State conditions fall beyond validity limits of',/,' the Haar et al. (1984) H2O equation of state:',/,' T < Tfusion@P; T > 2250 degC; or P > 30kb.',/,' VELTRAQ stopped in LOGICAL FUNCTION foundK:',//,' T = ',e12.5,/,' P = ',e12.5,/,' D = ',e12.5,/)",
    "(/,'********** VELTRAQ: input/output specifications for', ' this run',/)",
    "( '            USER-SPECIFIED  CON FILE  containing ', /,'            T-P-D grid & option switches: ',a20,/)",
    "( '            USER-SPECIFIED  RXN FILE  containing ', /,'            chemical reactions: ',a20,/)",
    "( '            THERMODYNAMIC DATABASE: ',a20,/)",
    "( '            VELTRAQ-GENERATED  TAB FILE  containing ', /,'            tabulated reaction properties ', '(this file): ',a20)",
    "(/,'            VELTRAQ-GENERATED  PLT FILES  containing ', /,'            reaction properties for x-y plots: ' ,a20,' etc.')",
    "(/,'********** summary of option switches ',/)",
    "( '            isat, iopt, iplot, univar, noninc: ',5i3)",
    "(/,'********** summary of state conditions ',/)",
    "(12x,'ISO',a12,':  min, max, increment:', 3(2x,f10.4))",
    "(12x,'saturation ',a10,' range: min, max,', ' increment:',3(2x,f10.4))",
    "(12x,'nonincremental ',a10,', ',a10, ' coordinates: ',i2,' pair')",
    "(12x,'nonincremental saturation ',a10,': ',i2, ' points')",
    "(//,36('*'),' REACTION ',i2,2x,36('*'),/)",
    '(//,a80,//)',
    "(' REACTION STOICHIOMETRY: ',/)",
    "(8x,' COEFF.',3x,'NAME',16x,3x,'FORMULA',22x,/, 8x,7('-'),3x,20('-'),3x,20('-'))",
    '(6x,f9.3,3x,a20,3x,a30)',
    '(6x,f9.3,3x,a20,3x,a20)',
    "(6x,f9.3,3x,'H2O',17x,3x,'H2O')",
    "(//,' STANDARD STATE PROPERTIES OF THE REACTION', ' AT ELEVATED TEMPERATURES AND PRESSURES ',//)",
    "(' CAUTION: INCOMPLETE DATA FOR ONE OR MORE SPECIES',//)",
    "(50x,' DELTA G  ',1x, 1x,' DELTA H  ',1x, 1x,' DELTA S  ',1x, 1x,' DELTA V  ',1x, ' DELTA Cp ',1x,/, 2x,a10,2x,a10,2x,a10, 2x,'  LOG K   ',1x, 1x,'  (cal)   ',1x, 1x,'  (cal)   ',1x, 1x,' (cal/K)  ',1x, 1x,'   (cc)   ',1x, 1x,' (cal/K)  ',1x,/, 3(2x,10('-')),1x,6(1x,10('-'),1x))",
    "(//,42x,' ...... MINERALS ...... ',///, 24x,'   DELTA G   ',1x, 1x,'   DELTA H   ',1x, 1x,'      S      ',1x, 1x,'      V      ',1x, 1x,'      Cp     ',1x,/, 7x,'NAME',12x, 1x,'  (cal/mol)  ',1x, 1x,'  (cal/mol)  ',1x, 1x,' (cal/mol/K) ',1x, 1x,'  (cc/mol)   ',1x, 1x,' (cal/mol/K) ',/, 2x,20('-'),2x,13('-'),2x,13('-'),2x,13('-'), 2x,13('-'),2x,13('-'))",
    '(2x,a20,3x,f10.0,2x,3x,f10.0,2x,5x,f8.3,3x, 4x,f8.3,4x,4x,f6.1,6x)',
    "(//,24x,'HOLLAND & POWELL COEFFICIENTS', 32x,'PHASE TRANSITION DATA',/, 7x,'NAME',11x, 1x,'  a(10**0)  ', '  b(10**3)  ', '  c(10**-5) ', ' T limit (C)', 1x,' Htr (cal/mol)',1x, 1x,' Vtr (cc/mol) ',1x, 1x,'dPdTtr (bar/K)',1x,/, 2x,20('-'), 2x,10('-'),1x, 1x,10('-'),1x, 1x,10('-'),1x, 1x,11('-'),1x, 1x,13('-'),1x, 1x,14('-'),1x, 1x,14('-'),1x)",
    "(///,42x,' ...... GASES ...... ',///, 24x,'   DELTA G   ',1x, 1x,'   DELTA H   ',1x, 1x,'      S      ',1x, 1x,'      V      ',1x, 1x,'      Cp     ',1x,/, 7x,'NAME',12x, 1x,'  (cal/mol)  ',1x, 1x,'  (cal/mol)  ',1x, 1x,' (cal/mol/K) ',1x, 1x,'   (cc/mol)  ',1x, 1x,' (cal/mol/K) ',/, 2x,20('-'),2x,13('-'),2x,13('-'),2x,13('-'), 2x,13('-'),2x,13('-'))",
    '(2x,a20, 3x,f10.0,2x, 3x,f10.0,2x, 5x,f8.3,3x, 7x,f2.0,7x, 4x,f6.1,6x)',
    "(//,29x,'MAIER-KELLY COEFFICIENTS',/, 7x,'NAME',11x, 1x,'  a(10**0)  ', '  b(10**3)  ', '  c(10**-5) ', ' T limit (C)',/, 2x,20('-'), 2x,10('-'),1x, 1x,10('-'),1x, 1x,10('-'),1x, 1x,10('-'))",
    '(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x,3x, f7.2)',
    "(///,36x,' ...... AQUEOUS SPECIES ...... ',///, 24x,'   DELTA G   ',1x, 1x,'   DELTA H   ',1x, 1x,'      S      ',1x, 1x,'      V      ',1x, 1x,'      Cp     ',1x,/, 7x,'NAME',12x, 1x,'  (cal/mol)  ',1x, 1x,'  (cal/mol)  ',1x, 1x,' (cal/mol/K) ',1x, 1x,'   (cc/mol)  ',1x, 1x,' (cal/mol/K) ',/, 2x,20('-'),2x,13('-'),2x,13('-'),2x,13('-'), 2x,13('-'),2x,13('-'))",
    '(2x,a20, 3x,f10.0,2x, 3x,f10.0,2x, 5x,f8.3,3x, 5x,f6.1,5x, 4x,f6.1,6x)',
    "(//,50x,'EQUATION-OF-STATE COEFFICIENTS',/, 7x,'NAME',11x, 2x,' a1(10**1)  ',1x, 1x,' a2(10**-2) ',1x, 1x,' a3(10**0)  ',1x, 1x,' a4(10**-4) ',1x, 1x,' c1(10**0)  ',1x, 1x,' c2(10**-4) ', 2x,'omega(10**-5)',/, 2x,20('-'), 2x,12('-'),1x, 1x,12('-'),1x, 1x,12('-'),1x, 1x,12('-'),1x, 1x,12('-'),1x, 1x,12('-'),1x, 1x,13('-'))",
    '(2x,a20,1x,56x,3(3x,f8.4,3x))',
    '(2x,a20,1x,7(3x,f8.4,3x))',
    "(///,' STANDARD STATE PROPERTIES OF THE REACTION AT', ' 25 DEG C AND 1 BAR',//)",
    '(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,1x, 1x,f10.0,1x, 1x,f9.1,2x, 1x,f9.1,2x, 1x,f9.1,/)',
    '(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3, 2x,3x,f7.2,3x,5x,f6.0,5x)',
    '(2x,a20,1x,f9.3,2x,1x,f9.3,2x,1x,f9.3, 2x,3x,f7.2,3x,5x,f6.0,5x,4x,f7.3,5x, 4x,f7.3,5x)',
    '(A1)',
    '(24X,A10)',
    '(23X,F9.3)',
    "(4x,'post-transition ',i1,1x, 1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x, 3x,f7.2,3x)",
    "(4x,'post-transition ',i1,1x, 1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x, 3x,f7.2,3x,5x,f6.0,5x)",
    "(4x,'post-transition ',i1,1x, 1x,f9.3,2x,1x,f9.3,2x,1x,f9.3,2x, 3x,f7.2,3x,5x,f6.0,5x,4x,f7.3,5x, 4x,f7.3,5x)",
    "(4x,'post-transition ',i1,1x,1x,f9.3,2x, 1x,f9.3,2x,1x,f9.3,2x,3x,f7.2)",
    "(2(2x,f9.3,1x),23x, ' T-DH2O FALLS WITHIN LIQ-VAP T-DH2O DOME ',/)",
    "(2(2x,f9.3,1x),14x,' *** BEYOND RANGE OF', ' APPLICABILITY OF H2O EQUATION OF STATE **',/)",
    "(2x,f9.3,26x,f10.3,4x, ' LOG K NOT FOUND: ',f10.3,' <= ',a1,' <= ',f10.3,/)",
    "(3(2x,f9.3,1x),11x, ' PHASE TRANSITION #',i1,' for ', a20,/)",
    "(3(2x,f9.3,1x),2x,' *** BEYOND RANGE OF', ' APPLICABILITY OF AQUEOUS SPECIES EQNS ***',/)",
    "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,3x, '*** DELTA G ONLY (CHARGED AQUEOUS SPECIES) ***',/)",
    "(3(2x,f9.3,1x),2x,' *** CAUTION: BEYOND T LIMIT', ' OF CP COEFFS FOR A MINERAL OR GAS ***',/)",
    "(3(2x,f9.3,1x),2x,' *** CAUTION: BEYOND P LIMIT', ' OF APPROXIMATIONS IN MINERAL/GAS EQNS ***',/)",
    "(3(2x,f9.3,1x), 1x,f10.3,1x, 1x,f10.0,1x, 1x,f10.0,1x, 1x,f9.1,2x, 1x,f9.1,2x,'  TRANSITION',/)",
    "(//,' REACTION ',i2, /,' TITLE: ',a80)",
    "(/,' ***** VELTRAQ: input/output specifications for', ' this run',/)",
    "('            VELTRAQ-GENERATED  TAB FILE  containing ', /,'            tabulated reaction properties: ',a20)",
    "(/,'*********** summary of option switches ',/)",
    "(/,'*********** summary of state conditions ',/)",
    "(/,86('*'))",
    "(/,1x,a10,' = ',f10.4,' ; ', a10,', ',a13,/)",
    "(/,1x,a10,' = ',f10.4,' ; ', a10,', ',a10,/)",
    "(/,1x,a10,', ',a13,/)",
    '(/,3(a7,2x),6(a13,2x))',
    "(/,1x,a1,'-',a1,' grid: ',a13)",
    "(/,1x,a1,'-',a1,' grid: ',a7)",
    "(/,a7,11(2x,a7,' =',e11.4))",
    "(/,1x,a1,'-logK grid: ',a7)",
    '(2(1x,e14.7))',
]

# Descriptors the programs write and read, with their widths (and digit counts).
OUT_A = [1, 6, 7, 9, 10, 12, 13, 15, 20, 30, 40, 80]
OUT_I = [1, 2, 3, 4]
OUT_F = [(2, 0), (3, 0), (4, 0), (6, 0), (6, 1), (6, 2), (7, 2), (7, 3), (8, 1), (8, 3), (8, 4), (9, 1),
         (9, 3), (10, 0), (10, 3), (10, 4), (12, 1), (12, 4), (12, 6), (15, 6), (30, 4)]
OUT_E = [(11, 4), (12, 5), (14, 7), (20, 13)]
IN_A = [1, 9, 12, 13, 15, 16, 20, 30, 40, 80]
IN_F = [(3, 0), (6, 2), (7, 2), (7, 3), (8, 1), (8, 3), (8, 4), (9, 3), (10, 0), (10, 3), (12, 1), (12, 6),
        (15, 6)]
MAXITEMS = 400  # items of one read, at most
TEXT_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.;:-+*()[]=/'\"#$%&"
SPECIAL_REALS = [1e300, 1.7976931348623157e308, 5e-324, 2.2250738585072014e-308, 1e-310, 1e100, 1e-100,
                 1e-99, 9.9999999e99, 1e-120, 1e99, 0.99999996, 0.099999999, 123456.7, 1000.0, 0.5, 0.25,
                 0.125, 2.5, 25.0]


# ------------------------------------------------------------------ template trees
# Nodes: ('d', letter, w, d, rep), ('x', n), ('/',), ('l', text), ('g', rep, nodes).

def parse(t):
    """Tree of a template text (well-formed templates only)."""
    pos = [0]

    def blanks():
        while pos[0] < len(t) and t[pos[0]] == ' ':
            pos[0] += 1

    def number():
        blanks()
        j = pos[0]
        while pos[0] < len(t) and t[pos[0]].isdigit():
            pos[0] += 1
        return int(t[j:pos[0]]) if pos[0] > j else None

    def literal():
        q = t[pos[0]]
        pos[0] += 1
        text = ''
        while True:
            if t[pos[0]] == q:
                if pos[0] + 1 < len(t) and t[pos[0] + 1] == q:
                    text += q
                    pos[0] += 2
                    continue
                pos[0] += 1
                return text
            text += t[pos[0]]
            pos[0] += 1

    def nodes():
        out = []
        while True:
            blanks()
            c = t[pos[0]]
            if c == ')':
                return out
            if c == ',':
                pos[0] += 1
            elif c == '/':
                pos[0] += 1
                out.append(('/',))
            elif c in "'\"":
                out.append(('l', literal()))
            else:
                r = number()
                blanks()
                c = t[pos[0]].upper()
                pos[0] += 1
                if c == '(':
                    out.append(('g', r or 1, nodes()))
                    pos[0] += 1
                elif c == 'X':
                    out.append(('x', r))
                else:
                    w = number()
                    d = None
                    if c in 'FE':
                        blanks()
                        pos[0] += 1
                        d = number()
                    out.append(('d', c, w, d, r or 1))

    blanks()
    pos[0] += 1
    return nodes()


def render(nodes):
    parts = []
    for n in nodes:
        if n[0] == 'd':
            rep = str(n[4]) if n[4] > 1 else ''
            body = n[1].lower() + str(n[2]) + ('' if n[3] is None else '.' + str(n[3]))
            parts.append(rep + body)
        elif n[0] == 'x':
            parts.append('%dx' % n[1])
        elif n[0] == '/':
            parts.append('/')
        elif n[0] == 'l':
            parts.append("'" + n[1].replace("'", "''") + "'")
        else:
            parts.append(('%d' % n[1] if n[1] > 1 else '') + render(n[2]))
    return '(' + ','.join(parts) + ')'


def flatten(nodes):
    """Data descriptors (letter, w, d) met by one walk of the nodes."""
    out = []
    for n in nodes:
        if n[0] == 'd':
            out += [(n[1], n[2], n[3])] * n[4]
        elif n[0] == 'g':
            out += flatten(n[2]) * n[1]
    return out


def reverted(nodes):
    """Descriptors walked after a reversion: from the last top-level group to the end."""
    groups = [i for i, n in enumerate(nodes) if n[0] == 'g']
    return flatten(nodes[groups[-1]:]) if groups else flatten(nodes)


def kinds_for(nodes, mode):
    """Descriptors matched by the items of one statement: a full walk, fewer, or more."""
    one, again = flatten(nodes), reverted(nodes)
    if mode == 'fewer' and one:
        return one[:random.randrange(len(one))]
    if mode == 'more' and again:
        return one + (again * 3)[:random.randrange(1, 2 * len(again) + 1)]
    return one


# ------------------------------------------------------------------ random values

def bits(x):
    return struct.unpack('<q', struct.pack('<d', x))[0]


def from_bits(b):
    return struct.unpack('<d', struct.pack('<q', b))[0]


def random_finite():
    while True:
        x = from_bits(random.getrandbits(64) - (1 << 63))
        if x == x and abs(x) != float('inf'):
            return x


def tie_f(w, d):
    """A value exactly halfway between two d-decimal numbers."""
    intdigits = max(0, min(w - d - 2, 6))
    top = min(1 << 51, (1 << (d + 1)) * 10 ** intdigits)
    return (2 * random.randrange(max(1, top // 2)) + 1) / 2.0 ** (d + 1)


def tie_e(d):
    """A value whose (d+1)-th significant digit is an exact final 5."""
    if d > 14:
        return random_finite()
    m = random.randrange(10 ** (d - 1), 10 ** d)
    e = random.randrange(0, 16 - d)
    return (2 * m + 1) * 5 * 10 ** e / 10.0 if e == 0 else float((2 * m + 1) * 5 * 10 ** (e - 1))


def real_for(letter, w, d):
    k = random.random()
    sign = random.choice([1.0, -1.0])
    if k < 0.06:
        return random.choice([0.0, -0.0])
    if k < 0.22:
        return sign * (tie_f(w, d) if letter == 'F' else tie_e(d))
    if k < 0.32:
        p = random.randrange(0, max(1, w - d))
        x = 10.0 ** p - 0.5 * 10.0 ** -d if letter == 'F' else 1.0 - 0.5 * 10.0 ** -d
        for _ in range(random.randrange(3)):
            x = math.nextafter(x, random.choice([0.0, 1e400]))
        return sign * x
    if k < 0.55:
        return sign * 10.0 ** random.uniform(-(d + 3), max(1, w - d + 1))
    if k < 0.65:
        return random_finite()
    if k < 0.75:
        return sign * random.choice(SPECIAL_REALS)
    if k < 0.79:
        return random.choice([float('inf'), float('-inf'), float('nan')])
    return round(random.uniform(-10.0 ** max(0, w - d - 2), 10.0 ** max(0, w - d - 2)), d + random.randrange(-1, 3))


def int_for(w):
    k = random.random()
    if k < 0.1:
        return random.choice([0, -2147483648, 2147483647, -1, 10 ** w, -(10 ** (w - 1))])
    if k < 0.6:
        return random.randrange(-(10 ** w), 10 ** w)
    return random.randrange(-2147483648, 2147483648)


def text_of(n, commas=True):
    chars = TEXT_CHARS if commas else TEXT_CHARS.replace(',', '')
    return ''.join(random.choice(chars) for _ in range(n))


def text_for(w):
    n = random.choice([w, w, max(1, w - random.randrange(1, 8)), w + random.randrange(1, 8)])
    s = text_of(n)
    if random.random() < 0.3:
        s = s[:max(1, n // 2)] + ' ' * (n - max(1, n // 2))  # trailing blanks are part of a text
    return s


def digitless(letter, w, d, x):
    """True for the one known disagreement: Fw.0 of a magnitude rounding to zero with no
    column left for the 0 before the point.  The rules write the point alone ([.], [-.]);
    GNU Fortran writes asterisks.  Such values are left out of the random cases."""
    if letter != 'F' or d != 0 or x != x or abs(x) > 0.5:
        return False
    return w < 2 + (1 if math.copysign(1.0, x) < 0 else 0)


def items_for(descs):
    out = []
    for letter, w, d in descs:
        if letter == 'A':
            out.append(('t', text_for(w)))
        elif letter == 'I':
            out.append(('i', max(-2147483648, min(2147483647, int_for(w)))))
        else:
            x = real_for(letter, w, d)
            while digitless(letter, w, d, x):
                x = real_for(letter, w, d)
            out.append(('r', x))
    return out


# ------------------------------------------------------------------ random templates

def random_literal():
    return ''.join(random.choice("abc XYZ=:'-*.()") for _ in range(random.randrange(1, 7)))


def random_out_desc():
    k = random.random()
    if k < 0.2:
        return ('A', random.choice(OUT_A), None)
    if k < 0.35:
        return ('I', random.choice(OUT_I + [5, 6, 11]), None)
    if k < 0.6:
        w, d = random.choice(OUT_F)
        return ('F', w, d)
    if k < 0.75:
        w = random.randrange(1, 26)
        return ('F', w, random.randrange(0, min(w, 13)))
    if k < 0.9:
        w, d = random.choice(OUT_E)
        return ('E', w, d)
    d = random.randrange(1, 14)
    return ('E', d + random.randrange(3, 11), d)


def random_nodes(depth, maker, literals):
    nodes = []
    for _ in range(random.randrange(1, 5 if depth else 7)):
        k = random.random()
        if k < 0.45:
            letter, w, d = maker()
            nodes.append(('d', letter, w, d, random.choice([1, 1, 1, 2, 3])))
        elif k < 0.65:
            nodes.append(('x', random.randrange(1, 13)))
        elif k < 0.75:
            nodes.append(('/',))
        elif k < 0.87 and literals:
            nodes.append(('l', random_literal()))
        elif depth < 2:
            nodes.append(('g', random.choice([1, 2, 3, 4]), random_nodes(depth + 1, maker, literals)))
    if not nodes and depth:
        nodes.append(('x', random.randrange(1, 13)))  # a nested group is never empty
    return nodes


# ------------------------------------------------------------------ Fortran emission

def f_real(x):
    b = bits(x)
    lit = '(-9223372036854775807_8-1_8)' if b == -(1 << 63) else '%d_8' % b
    return 'transfer(%s, 1d0)' % lit


def f_int(i):
    return '(-2147483647-1)' if i == -2147483648 else '(%d)' % i


def f_item(it):
    return {'r': f_real, 'i': f_int, 't': text_literal}[it[0]](it[1])


def fixture_item(it):
    if it[0] == 'r':
        return 'r %016x' % (bits(it[1]) & ((1 << 64) - 1))
    return '%s %s' % it


MARK = "write(10,'(a)') '@@'"


def emit_write(prog, case, fmt, items):
    prog.append(MARK)
    args = ', '.join(f_item(it) for it in items)
    prog.append('write(10, %s) %s' % (text_literal(fmt, '"'), args) if fmt else 'write(10, *) %s' % args)


def emit_read(prog, n, fmt, kinds, listed):
    """Read into xr/xi/ct under fmt (None: free format) from file r<n>.txt, then print."""
    prog.append('xr = [(k + 0.25d0, k = 1, MAXITEMS)]')
    prog.append('xi = [(-11 * k, k = 1, MAXITEMS)]')
    prog.append("ct = repeat('#', 100)")
    prog.append("open(11, file='r%05d.txt', status='old', action='read')" % n)
    vars_ = []
    for k, kind in enumerate(kinds, 1):
        vars_.append('xr(%d)' % k if kind == 'r' else 'xi(%d)' % k if kind == 'i' else 'ct(%d)(1:%s)' % (k, kind[1:]))
    prog.append('read(11, %s, iostat=ios) %s' % ('*' if listed else text_literal(fmt, '"'), ', '.join(vars_)))
    prog.append('close(11)')
    prog.append(MARK)
    prog.append("if (ios /= 0) then\n write(10,'(a)') 'x'\nelse")
    for k, kind in enumerate(kinds, 1):
        if kind == 'r':
            prog.append(" write(10,'(a,z16.16)') 'v r ', transfer(xr(%d), 0_8)" % k)
        elif kind == 'i':
            prog.append(" write(10,'(a,i0)') 'v i ', xi(%d)" % k)
        else:
            prog.append(" write(10,'(a,a)') 'v t ', ct(%d)(1:%s)" % (k, kind[1:]))
    prog.append('end if')


# ------------------------------------------------------------------ read inputs

def num_text(letter, w, d, bad):
    if bad:
        return random.choice(['abc', '1.2.3', '1e', '--1', '1e5x', '1d+', '12-', 'd', '1.5q'])
    sign = random.choice(['', '', '-', '+'])
    digits = ''.join(random.choice('0123456789') for _ in range(random.randrange(1, 9)))
    if letter == 'I':
        s = sign + digits
    else:
        k = random.random()
        if k < 0.3:
            s = sign + digits
        elif k < 0.7:
            p = random.randrange(len(digits) + 1)
            s = sign + digits[:p] + '.' + digits[p:]
        else:
            p = random.randrange(len(digits) + 1)
            mant = sign + digits[:p] + random.choice(['.', '']) + digits[p:]
            e = str(random.randrange(0, 40))
            form = random.choice(['E', 'e', 'D', 'd', 'Q', 'q', 'sign'])
            s = mant + (random.choice('+-') + e if form == 'sign' else form + random.choice(['', '+', '-']) + e)
    if random.random() < 0.15 and len(s) > 1:
        p = random.randrange(1, len(s))
        s = s[:p] + ' ' + s[p:]  # blanks inside a field are ignored
    return s


def field_text(desc):
    letter, w, d = desc
    if letter == 'A':
        return text_of(w)
    if random.random() < 0.08:
        return ' ' * w
    for _ in range(20):
        s = num_text(letter, w, d, False)
        if len(s) <= w:
            return (s.rjust(w) if random.random() < 0.7 else s.ljust(w))
    return ' ' * w


def walk_input(nodes, n_items):
    """Plausible input lines for a read of n_items under the tree."""
    lines = ['']
    left = [n_items]

    def walk(ns):
        for n in ns:
            if n[0] == 'd':
                for _ in range(n[4]):
                    if left[0] == 0:
                        return False
                    lines[-1] += field_text(n[1:4])
                    left[0] -= 1
            elif n[0] == 'x':
                lines[-1] += text_of(n[1], False)
            elif n[0] == '/':
                lines.append('')
            elif n[0] == 'g':
                for _ in range(n[1]):
                    if walk(n[2]) is False:
                        return False
        return True

    walk(nodes)
    groups = [i for i, n in enumerate(nodes) if n[0] == 'g']
    while left[0] > 0:
        lines.append('')
        walk(nodes[groups[-1]:] if groups else nodes)
    return lines


def random_in_desc():
    k = random.random()
    if k < 0.25:
        return ('A', random.choice(IN_A + [random.randrange(1, 25)]), None)
    if k < 0.45:
        return ('I', random.choice([4, 4, 1, 2, 3, 6, 10, 11]), None)
    if k < 0.8:
        w, d = random.choice(IN_F)
        return ('F', w, d)
    w = random.randrange(1, 16)
    return ('F', w, random.randrange(0, w))


# ------------------------------------------------------------------ free-format inputs

def list_token(kind, bad):
    if bad:
        return random.choice(['2.5', '1e3', 'abc', 'x']) if kind == 'i' else random.choice(['abc', '1.5e', '1..5', 'e3'])
    sign = random.choice(['', '', '-', '+'])
    digits = ''.join(random.choice('0123456789') for _ in range(random.randrange(1, 10)))
    if kind == 'i':
        return sign + digits[:9]
    k = random.random()
    if k < 0.3:
        return sign + digits
    p = random.randrange(len(digits) + 1)
    mant = sign + digits[:p] + '.' + digits[p:]
    if k < 0.7:
        return mant
    return mant + random.choice('EeDd') + random.choice(['', '+', '-']) + str(random.randrange(0, 30))


def list_lines(kinds, bad):
    toks = []
    i = 0
    while i < len(kinds):
        k = random.random()
        if k < 0.08:
            toks.append('')  # null value
            i += 1
        elif k < 0.16 and all(x == kinds[i] for x in kinds[i:i + 2]):
            r = random.randrange(1, 3)
            toks.append('%d*%s' % (r, list_token(kinds[i], False)))
            i += r
        else:
            toks.append(list_token(kinds[i], bad and random.random() < 0.5))
            i += 1
    if random.random() < 0.1 and len(toks) > 1:
        toks = toks[:random.randrange(1, len(toks))] + ['/']
    if toks[-1] == '':
        toks.append('')  # a trailing null needs a comma of its own before the line ends
    # Tokens joined by separators; a separator next to a null value must be a comma, and
    # only other separators may become line ends.
    lines, cur = [], random.choice(['', ' ', '  '])
    for n, t in enumerate(toks):
        if n:
            if '' in (t, toks[n - 1]):
                cur += random.choice([',', ' ,', ', ', ' , '])
            elif random.random() < 0.2:
                lines.append(cur)
                if random.random() < 0.3:
                    lines.append(random.choice(['', '   ']))
                cur = random.choice(['', ' '])
            else:
                cur += random.choice([' ', ',', ' , ', '  ', '\t', ', '])
        cur += t
    if random.random() < 0.3 and toks[-1] != '':
        cur += random.choice([' 99 88', ', 7', ' trailing words'])
    lines.append(cur)
    return lines


# ------------------------------------------------------------------ driver

def build(seed):
    random.seed(seed)
    cases = []  # (kind, template or None, items or kinds, input lines)
    for t in PROGRAM_TEMPLATES:
        nodes = parse(t)
        for mode in ['full', 'fewer', 'more']:
            descs = kinds_for(nodes, mode)
            if mode != 'full' and descs == kinds_for(nodes, 'full'):
                continue
            if mode == 'more' and not reverted(nodes):
                continue
            cases.append(('W', t, items_for(descs), None))
    for _ in range(2500):
        nodes = random_nodes(0, random_out_desc, True)
        descs = kinds_for(nodes, random.choice(['full', 'full', 'full', 'fewer', 'more']))
        cases.append(('W', render(nodes), items_for(descs), None))
    for _ in range(900):
        nodes = random_nodes(0, random_in_desc, False)
        descs = kinds_for(nodes, random.choice(['full', 'full', 'full', 'more']))
        if not descs:
            continue
        lines = walk_input(nodes, len(descs))
        if random.random() < 0.2:
            j = random.randrange(len(lines))
            lines[j] = lines[j][:random.randrange(len(lines[j]) + 1)]  # a short line
            while lines[j].rstrip()[-1:] in ('+', '-'):
                lines[j] = lines[j].rstrip()[:-1]  # no field cut down to a lone sign
        if random.random() < 0.2:
            lines[-1] += text_of(random.randrange(1, 10), False)  # the rest of the line is skipped
        if random.random() < 0.03:
            lines = lines[:-1]  # end of file inside the statement
        kinds = []
        for letter, w, d in descs:
            kinds.append('t%d' % random.choice([w, w, max(1, w - 3), w + 3]) if letter == 'A' else
                         'i' if letter == 'I' else 'r')
        if random.random() < 0.04:
            f = [i for i, x in enumerate(descs) if x[0] != 'A']
            if f:  # an invalid numeric field
                letter, w, d = descs[f[0]]
                bad = num_text(letter, w, d, True)[:w]
                pos = sum(1 for x in descs[:f[0]])
                lines = [bad.ljust(w) if pos == 0 and len(descs) == 1 else l for l in lines]
                nodes1 = [('d', letter, w, d, 1)]
                kinds = [kinds[f[0]]]
                cases.append(('R', render(nodes1), kinds, [bad]))
                continue
        cases.append(('R', render(nodes), kinds, lines))
    for _ in range(500):
        items = []
        for _ in range(random.randrange(1, 4)):
            k = random.random()
            if k < 0.55:
                items.append(('r', random.choice([random_finite(), 10.0 ** random.uniform(-25, 25) * random.choice([1, -1]),
                                                  random.choice(SPECIAL_REALS), random.choice([0.0, -0.0, 0.1, 1e17, 1e16]),
                                                  random.choice([float('inf'), float('-inf'), float('nan')])])))
            elif k < 0.8:
                items.append(('i', int_for(random.randrange(1, 11))))
            else:
                items.append(('t', text_for(random.randrange(1, 12))))
        cases.append(('F', None, items, None))
    for _ in range(400):
        kinds = [random.choice('ri') for _ in range(random.randrange(1, 6))]
        cases.append(('L', None, kinds, list_lines(kinds, random.random() < 0.05)))
    return cases


def run_oracle(cases, work):
    prog = ['program oracle', 'implicit none', 'integer, parameter :: MAXITEMS = %d' % MAXITEMS,
            'real(8) :: xr(MAXITEMS)', 'integer(4) :: xi(MAXITEMS)',
            'character(len=100) :: ct(MAXITEMS)', 'integer :: ios, k',
            "open(10, file='out.txt', status='replace', action='write')"]
    for n, (kind, t, items, lines) in enumerate(cases):
        if kind in 'WF':
            emit_write(prog, n, t, items)
        else:
            with open(os.path.join(work, 'r%05d.txt' % n), 'w', newline='\n') as f:
                f.write(''.join(l + '\n' for l in lines))
            emit_read(prog, n, t, items, kind == 'L')
    prog += [MARK, 'close(10)', 'end program oracle']
    run_fortran('\n'.join(prog) + '\n', work, ['-O0', '-w', '-fno-range-check'])
    with open(os.path.join(work, 'out.txt'), newline='\n') as f:
        out = f.read().split('\n')
    blocks, cur = [], None
    for line in out:
        if line == '@@':
            if cur is not None:
                blocks.append(cur)
            cur = []
        elif cur is not None:
            cur.append(line)
    return blocks


def write_fixture(path, cases, blocks, seed, header):
    with open(path, 'w', newline='\n') as f:
        f.write(header.replace('SEED', str(seed)))
        for (kind, t, items, lines), block in zip(cases, blocks):
            if kind == 'W':
                f.write('W %s\n' % t)
            elif kind == 'F':
                f.write('F\n')
            else:
                f.write(('R %s\n' % t) if kind == 'R' else 'L\n')
                f.write('k %s\n' % ' '.join(items))
                for l in lines:
                    f.write('< %s\n' % l)
            if kind in 'WF':
                for it in items:
                    f.write(fixture_item(it) + '\n')
                for l in block:
                    f.write('> %s\n' % l)
            else:
                for l in block:
                    f.write(l + '\n')
            f.write('.\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--seed', type=int, default=20261222)
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument('--out', default=os.path.join(here, '..', 'tests', 'textio', 'fixtures', 'format_oracle.txt'))
    args = ap.parse_args()
    cases = build(args.seed)
    with tempfile.TemporaryDirectory() as work:
        blocks = run_oracle(cases, work)
    if len(blocks) != len(cases):
        sys.exit('oracle output has %d blocks for %d cases' % (len(blocks), len(cases)))
    write_fixture(args.out, cases, blocks, args.seed, HEADER)


HEADER = """\
# Differential fixture of the format-template interpreter, made by scripts/gen_format_oracle.py
# (seed SEED) from the output of GNU Fortran, whose formatted and list-directed I/O follow the
# same rules.  Regenerate with: scripts/gen_format_oracle.py
#
# Cases, each ended by a line ".":
#   W <template>    formatted write; item lines, then "> " + each line written
#   F               free-format write; item lines, then "> " + the line written
#   R <template>    formatted read; "k" kinds, "< " + input lines, then "v" values or "x" (fatal)
#   L               free-format read; as R
# Items: "r <16 hex digits>" a double by its bits, "i <n>" an integer, "t <text>" a text (the
# rest of the line, trailing blanks included).  Kinds: r, i, t<length>.  Before a read, real
# item k holds k + 0.25 and integer item k holds -11 k; text items are filled with '#'.
#
# Where GNU Fortran departs from the rules of the interpreter, the rules hold and such cases are
# left out of the random ones here (format_write_test.cpp checks them):
#   - Fw.0 of a value that rounds to zero, with no column left for the 0 before the point:
#     the rules write the point alone (F1.0 of 0.3 gives [.], F2.0 of -0.3 and of -0.0 give
#     [-.]); GNU Fortran fills such fields with asterisks.
#   - A comma inside an I or F input field: the field is its w characters and the comma makes
#     it unreadable (a fatal fault); GNU Fortran ends the field at the comma.
#   - An I input field holding only a sign because the line ends inside it ([- ] at the end of
#     a short line): not a number, a fatal fault; GNU Fortran reads 0 there (and rejects the
#     same field when the line is long enough).
#   - A free-format repeat count whose copies go to a real and then an integer item (2*466):
#     every copy is stored; GNU Fortran rejects the read.
"""

if __name__ == '__main__':
    main()
