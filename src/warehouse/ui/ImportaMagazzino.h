#pragma once

#include "warehouse/core/ItemPicker.h"
#include "shared/ui/ListWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// " Importa articoli da magazzino": the item picker of the rows of quotes,
// invoices and receipts. It finds items as the warehouse finder does; a
// click on a line shows that line's item in the selection area (a line
// found with "Trova" does not); its two imports write the item's code,
// description and price without VAT into the row named by the caller key
// ("fat_art_07": row 07 of the invoice editor), and close.
//
// "Importa articolo e aggiorna giacenza" works on the item clicked: it reads
// that record again and, while it still gives the clicked line, unloads the
// quantity from the stock stored now (never more than that stock), rewrites
// only the stock and value of that record, then fills the row. The read, the
// check and the write are one step under the archive's write lock, so two
// workstations unloading the same item lose no unload. "Importa articolo
// senza aggiornare giacenza" writes every item of the selected line into
// the row in archive order, so the last stays, and leaves the archive alone.
//
// A press that finds no item to import says so and leaves the picker open.
// No line clicked: the warning to select one. The item changed or gone
// since its line was shown (another workstation unloaded it, repriced it,
// deleted its card, or put back a shorter archive): neither import writes
// anything, a warning names the item and its stock stored now, or says its
// card is no longer in the archive, and the lines are read again, the
// selection area empty, so the item can be clicked and imported afresh. An
// archive that cannot be written shows the archive error and fills no row;
// a quantity that is not a number (one the user emptied) closes the picker
// writing nothing.
class TfrmImportaMagazzino : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmImportaMagazzino(QWidget *parent = nullptr);

    // The handlers, as the controls call them.
    void lstRecordsClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    void btnValoreClick();

    // The selection area.
    QLabel *lblCodice = nullptr;
    QLabel *lblDescrizione = nullptr;
    QLabel *lblGiacenza = nullptr;
    QLineEdit *txtQuant = nullptr;
    QLabel *lblPosizione = nullptr;  // hidden: the record of the item clicked
    QLabel *lblCosto = nullptr;      // hidden
    QLabel *lblValore = nullptr;     // hidden
    QPushButton *btnValore = nullptr;  // hidden
    QPushButton *btnAggiorna = nullptr;
    QPushButton *btnNonAggiornare = nullptr;

private:
    void clearSelection();
    // The warning of an item changed or gone since `line` was shown, after
    // the search is made again.
    void sayItemChanged(QString line, const std::optional<QString> &storedStock, ItemPicker::Import import);

    QString m_clickedLine;  // the line last clicked, whose item the selection area shows when unchanged
};

// Opens a fresh picker owned by the document editor `editor` for one of its
// rows: `callerKey` ("pre_art_07") into lblMemory, and the row's quantity
// into txtQuant when its trimmed text is not empty (otherwise the picker
// keeps its "0"); shows it modally and frees it: impMag01 ... impMag30.
void openItemPickerForRow(QWidget *editor, const QString &callerKey, const QString &quantity);
