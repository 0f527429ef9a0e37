#pragma once

#include <QString>

class QWidget;

// The widths of the fields that hold codes, dates and amounts. Such a field
// is short by nature, and a layout that shares out a line among several
// fields can leave it too narrow to read ("100" of the postcode "00100"):
// each is made wide enough for its usual content, as long as that content
// runs, in the field's own font.
namespace FieldWidth {

// The usual content of such fields at its longest.
inline const QString Postcode = QStringLiteral("00000");
inline const QString Province = QStringLiteral("MM");
inline const QString Date = QStringLiteral("00/00/0000");
inline const QString Amount = QStringLiteral("0000000,00");
inline const QString Hours = QStringLiteral("000000");
inline const QString VatNumber = QStringLiteral("00000000000");
inline const QString TaxCode = QStringLiteral("MRTMSM80M41H501W");
inline const QString Email = QStringLiteral("massimo.moretti@gmail.com");  // 25 characters
// A town's name, readable: most Italian towns are this long or shorter.
inline const QString Town = QStringLiteral("Reggio nell'Emilia");

// The usual content of a field of the record editors, known by the field's
// name in the window of class `window` ("TfrmContratti"); empty for a field
// of no such content. A name is a kind's stem ("txtCap"), alone or followed
// by the party the field describes: "Ditta" (the issuing shop) or "Cliente"
// ("txtCapCliente"). Nothing else after the stem matches: "txtData" is a
// date, "txtDati" is not; "txtPrezzo" is an amount, a row's "txtPrezzo01"
// keeps the width of its column.
QString UsualContent(const QString &window, const QString &field);

// Makes every line edit, combo edit and label in `area` named for a usual
// content (UsualContent) wide enough to show that content whole, as
// ShowWhole does. Set the fields' fonts first.
void ShowUsualContent(QWidget *area, const QString &window);

// Makes `field`, a line edit, a combo edit or a label that shows a figure,
// at least wide enough to show `content` whole in its own font, frame,
// margins and drop-down arrow included. Set the field's font (and a
// label's style) first.
void ShowWhole(QWidget *field, const QString &content);

}  // namespace FieldWidth
