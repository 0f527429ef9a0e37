#pragma once

#include <QStringList>

// The 112 two-letter province codes offered by the province fields of the
// customer, work sheet and document editors, in the order of their
// drop-down lists. The fields take free text as well.
const QStringList &ProvinceCodes();
