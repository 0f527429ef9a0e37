#pragma once

#include <QString>

// The year archive open in the work sheet editor: the trimmed text of the
// hidden label lblFile of frmLavoro, the full path of the year's ".lav"
// file. The finder, the unpaid list and the export ask for it each time they
// read, so they always work on the year the editor has open. Empty when the
// editor or its label is missing, which no archive answers to.
QString OpenYearArchive();
