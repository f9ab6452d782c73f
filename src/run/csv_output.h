// The --csv file of a completed run: FILE.csv beside the tabulation file FILE.
#pragma once

namespace veltraq {

// Write the CSV form of the tabulation file just written (named in fnames.tabnam, reactions
// titled in reac1), with the column sigma_logK from the covariance of the enthalpies in
// ds62_covariance.csv beside the database the run read (empty without that file).  Returned:
// the exit status, 0 when written, 1 when the file cannot be made or the covariance file
// cannot be read (with a message on the console).
int writecsv();

}  // namespace veltraq
