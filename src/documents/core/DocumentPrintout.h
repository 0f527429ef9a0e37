#pragma once

#include "documents/core/DocumentKind.h"
#include "documents/core/SchedaDocumento.h"
#include "shared/core/DocumentPageLayout.h"

#include <QString>
#include <QStringList>

// The printed quote, invoice or receipt: one upright page per copy, the
// same for the three kinds but for the heading of the number and the last
// totals heading, drawn from what the kind's editor shows, saved or not,
// calculated or not.
namespace DocumentPrintout {

// The family of the frame and of every text down to the totals.
inline const QString Family = QStringLiteral("Courier New");
// The family of the computer data and of the closing lines.
inline const QString DataFamily = QStringLiteral("Tahoma");

// The rows' line: row r (1 to 30) is printed at y = 102 + 4 (r - 1).
inline constexpr double FirstRowY = 102;
inline constexpr double RowStep = 4;

// The texts of the editor's controls the page prints ("txtCliente",
// "txtQuant07", "memDisco"), each trimmed. The exempt flags and the status
// are not printed and stay empty.
TSchedaDocumento TextsFrom(const ControlText &controlText);

// The three closing lines under the computer data, as printed.
const QStringList &ClosingLines();

// One page: the frame with the logo; the row table, the totals headings
// (the last one orange) and values (the document total peach puff), the
// computer data boxes; the header texts; the column headings, the 30 rows,
// every one of them at its place even when empty; the totals headings and
// values; the computer data and the closing lines. No value overprints a
// text or box beside it on its line: it is fitted into its column or cell,
// smaller, and cut only when it fits at no size.
void Draw(Canvas &canvas, TTipoDocumento kind, const TSchedaDocumento &texts, const PageLogo &logo);

}  // namespace DocumentPrintout
