// Formatted reads and writes under format templates such as "(1x,a20,2x,f9.3)".
// A template is parsed once and its tree kept, keyed by the template text.
// Faults (a bad field, end of file, an item that does not match its descriptor, a malformed
// template) stop the program with exit status 2 and a diagnostic naming the unit and file.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "textio/items.h"

namespace veltraq {

// Write items under tmpl to a sequential unit, starting a new line.
void fmtwrt(int unit, const char* tmpl, std::initializer_list<Out> items = {});
void fmtwrt(int unit, const char* tmpl, std::span<const Out> items);
// Write items under tmpl to record rec (from 1) of a fixed-length-record unit.
void fmtwrt(int unit, int rec, const char* tmpl, std::initializer_list<Out> items);

// Lines written by the million with one layout, without walking a template: the caller
// edits the fields the template's descriptors would give straight onto the output of a
// sequential unit (linebuffer) and ends the line as a formatted write ends it (endline).
struct Unit;
// Append to s the field of x under Ew.d, or under Fw.d.
void editereal(std::string& s, int w, int d, double x);
void editfreal(std::string& s, int w, int d, double x);
// The connection of a unit for such lines: nullptr when the unit is not connected; fatal
// when it is not connected for sequential output.  linesink: fatal when not connected too.
Unit* lineunit(int unit);
Unit& linesink(int unit);
// The output of the unit not yet written to its file, the next line to go at its end.
std::string& linebuffer(Unit& u);
// End the line appended to linebuffer(u) of unit number unit.
void endline(int unit, Unit& u);

// Read items under tmpl from the next line(s) of a sequential unit.
void fmtrd(int unit, const char* tmpl, std::initializer_list<In> items = {});
void fmtrd(int unit, const char* tmpl, std::span<const In> items);
// Read items under tmpl from record rec (from 1) of a fixed-length-record unit.
void fmtrd(int unit, int rec, const char* tmpl, std::initializer_list<In> items);
// As fmtrd, but reaching the end of the file sets eof to 1 (else 0) instead of stopping.
void fmtrd(int unit, const char* tmpl, std::initializer_list<In> items, int& eof);

}  // namespace veltraq
