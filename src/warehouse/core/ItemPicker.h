#pragma once

#include "warehouse/core/SchedaArticolo.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The item picker of the document rows (TfrmImportaMagazzino): it finds
// items as the warehouse finder does, and writes the chosen item's code,
// description and price without VAT into one row of a quote, invoice or
// receipt, with or without unloading the row's quantity from the item's
// stock. The caller key names the row: "fat_art_07" is row 07 of the
// invoice editor.
namespace ItemPicker {

inline const QString kSelectItemWarning = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
inline const QString kAboveStockWarning = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza "
    "aggiornare la giacenza.");

// The two imports: "Importa articolo e aggiorna giacenza" and "Importa
// articolo senza aggiornare giacenza".
enum class Import { Unloading, Plain };

// A press on either import found the item of its line changed since the
// line was shown (another workstation unloaded it, repriced it, deleted its
// card), or gone from the archive (another workstation put back a shorter
// one): nothing was imported, nor unloaded. Names the item by the code its
// line shows and gives the stock stored now in its record, an empty stock
// being 0; with no stock, says the card is no longer in the archive.
QString ChangedItemWarning(const QString &code, const std::optional<QString> &storedStock, Import import);

// The 90 caller keys in the order they are compared: "fat_art_01" to
// "fat_art_30", "ric_art_01" to "ric_art_30", "pre_art_01" to "pre_art_30".
const QStringList &CallerKeys();

// The row a key names: the global window and its three controls written.
struct RowTarget {
    QString window;        // "frmFatture"
    QString codeControl;   // "txtCodice07"
    QString descControl;   // "txtDesc07"
    QString priceControl;  // "txtPrezzo07"

    bool operator==(const RowTarget &) const = default;
};

// The row of the key: the trimmed key compared whole, case included, with
// each of the 90 keys in their order; the key is never taken apart, so
// "fat_art_7" and "FAT_ART_07" name no row.
std::optional<RowTarget> TargetFor(const QString &key);

// What an import writes into the row of the key: the item's trimmed code,
// description and price without VAT (the list shows the price with VAT).
// Nothing for a key that names no row.
std::optional<ListLines::HandBack> RowHandBack(const QString &key, const TSchedaArticolo &item);

// The selection area after a click on a line: lblCodice, lblDescrizione,
// lblGiacenza, lblCosto, lblValore from the item, lblPosizione its 1-based
// record number.
QList<ListLines::ControlWrite> SelectionArea(const TSchedaArticolo &item, qint64 number);

// The unload of "Importa articolo e aggiorna giacenza", worked out on the
// record of the clicked item as it is stored now.
struct Unload {
    enum class Outcome {
        Unloaded,     // write `record` back in place, then import the item into the row
        AboveStock,   // the quantity is above the stock stored now: the warning, the picker stays open
        LineChanged,  // the record no longer gives the clicked line: nothing written, the warning
        NotANumber,   // quantity, stock or cost do not read (an empty quantity): close, writing nothing
    };
    Outcome outcome = Outcome::NotANumber;
    QByteArray record;     // Unloaded: the stored record with only Giacenza and Valore rewritten
    TSchedaArticolo item;  // Unloaded: the item as it now stands, for the row and lblGiacenza;
                           // LineChanged: the item as stored, for the warning
};

// Reads the stored record again: when its finder line still equals the
// clicked line, the quantity is subtracted from the stock stored now (a
// quantity equal to the stock leaves 0; decimals are kept, 1,5 from 4
// leaves 2,5) and the value is worked out again from the stored cost and the
// new stock. Every byte of the record but those two fields stays as stored.
// A new stock or value longer than its field is not written (NotANumber):
// cut, it would be another number. A record that is not
// TSchedaArticolo::Size bytes long throws ArchiveError.
Unload UnloadStock(const QByteArray &storedNow, const QString &clickedLine, const QString &quantity);

}  // namespace ItemPicker
