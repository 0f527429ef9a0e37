#pragma once

#include "shared/ui/ListWindow.h"

// " Importa dati da preventivo in archivio": the quote picker of the invoice
// and receipt editors. It first asks for a year on its panel panAnno, then
// is the quote finder over that year's quotes (the archive named by its own
// hidden lblFile); a double click copies the chosen quote, but for its
// number, date and status, into the invoice editor (key "fatture") or the
// receipt editor (key "ricevute"), and closes.
class TfrmImportaPreventivi : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmImportaPreventivi(QWidget *parent = nullptr);

    // The year panel's button "Apri": a year of four digits names its quote
    // archive in lblFile and shows the criteria; any other text gets the
    // four-digit warning and the focus back. The archive is not opened
    // here: the first search creates a missing one.
    void btnApriClick();
};

// Opens a fresh quote picker owned by `opener` with `callerKey` in its
// lblMemory, shows it modally and frees it: the cmdImporta of the invoice
// ("fatture") and receipt ("ricevute") editors.
void openQuotePicker(QWidget *opener, const QString &callerKey);
