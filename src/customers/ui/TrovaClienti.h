#pragma once

#include "shared/ui/ListWindow.h"


// The customer finder and picker, " Trova Clienti in archivio". From the
// customer editor (caller key "anagrafica") it loads the chosen card into
// the editor; from the quote, receipt, invoice, work sheet and contract
// editors ("preventivi", "ricevute", "fatture", "lavoro", "contratti") it
// copies the customer into them (CustomerLists::PickerCallers).
class TfrmTrovaClienti : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);
};

// Opens a fresh customer picker owned by `opener` with `callerKey` in its
// lblMemory, shows it modally and frees it: what every caller's customer
// command does.
void openCustomerPicker(QWidget *opener, const QString &callerKey);

// What the three lists of Clienti.pro share: the archive, the line, the
// fixed window, the print in the printer's own orientation after its
// question, and the load into the customer editor.
ListWindowSpec CustomerListSpec(const QString &windowClass, const QString &caption,
                                const QString &printTitle);

// A list of the customers that pass `filter`, titled `title` on screen
// (after a space, as the captions have it) and on paper.
ListWindowSpec CustomerFilteredListSpec(const QString &windowClass, const QString &title,
                                        bool (*filter)(const QByteArray &record));
