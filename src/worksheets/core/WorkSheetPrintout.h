#pragma once

#include "shared/core/DocumentPageLayout.h"

#include <QString>

// The printed work sheet: one upright page for the signatures of the
// customer and of the shop, drawn from what the work sheet editor shows,
// saved or not.

// The texts of the work sheet editor as the page prints them, each trimmed,
// and its two check boxes.
struct WorkSheetPrintTexts {
    // The issuer
    QString ditta, viaDitta, capDitta, cittaDitta, provDitta, ivaDitta, codFiscDitta, libero01, libero02;
    // The customer
    QString cliente, viaCliente, capCliente, cittaCliente, provCliente, ivaCliente, codFiscCliente,
        recapito, email;
    // The sheet
    QString numScheda, data, pagamento, stato, fattura;
    // The device and the job
    QString codice, marca, os, processore, ram, disco, accessori, guasto, dati, software, password,
        intervento, ore, ricambi;
    bool garanzia = false;
    bool saldato = false;

    friend bool operator==(const WorkSheetPrintTexts &, const WorkSheetPrintTexts &) = default;
};

namespace WorkSheetPrintout {

// The family of every text of the page.
inline const QString Family = QStringLiteral("Tahoma");

// The texts of the editor's controls ("txtCliente", "chkSaldato"), each
// trimmed; a check box counts as checked when it reads "Sì".
WorkSheetPrintTexts TextsFrom(const ControlText &controlText);

// "Scheda di Lavoro stampata in data dd/mm/yyyy alle ore hh:mm:ss", from the
// clock.
QString PrintedOnLine();

// The seven lines of the conditions for the repair service, and the two of
// the privacy notice, as printed.
const QStringList &ConditionLines();
const QStringList &PrivacyLines();

// One page: the frame with the logo, the sheet's boxes (device, request and
// repair sections, the hours row, the footer and conditions boxes, the
// signature lines), the header texts, then the sheet's own texts, the
// printed-on line taken from the clock as the page is drawn. No value
// overprints a text or box further right on its line: it is fitted before
// it, smaller, and cut only when it fits at no size.
void Draw(Canvas &canvas, const WorkSheetPrintTexts &texts, const PageLogo &logo);

}  // namespace WorkSheetPrintout
