// The --csv file of a completed run: FILE.csv beside the tabulation file FILE.
#pragma once

namespace veltraq {

struct Run;

// Write the CSV form of the tabulation file just written by run (named in fnames.tabnam,
// reactions titled in reac1, the rows' cautions in its report), with the column sigma_logK
// from the covariance of the enthalpies in ds62_covariance.csv beside the database the run
// read (empty without that file).  Returned: the exit status, 0 when written, 1 when the file exists or the
// covariance file cannot be read, 2 when the file cannot be written whole (a full disk; nothing of it is
// left), each with a message on standard error.  The tabulation and plot files are complete by then and kept
// whatever the status.
int writecsv(const Run& run);

}  // namespace veltraq
