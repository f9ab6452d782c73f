// The --csv file of a completed run: FILE.csv beside the tabulation file FILE.
#pragma once

namespace veltraq {

// Write the CSV form of the tabulation file just written (named in fnames.tabnam, reactions
// titled in reac1).  Returned: the exit status, 0 when written, 1 when the file cannot be
// made (with a message on the console).
int writecsv();

}  // namespace veltraq
