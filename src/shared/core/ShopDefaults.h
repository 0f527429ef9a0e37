#pragma once

#include "shared/core/IniFile.h"
#include "shared/core/ListLines.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The shop's own data that an editor proposes on every new card and keeps
// in the settings file: the issuing shop of the quotes, invoices, receipts
// and work sheets, the provider and place of the service contracts. Each
// showing of the editor reads the keys into their controls; closing it
// stores only what the user gave those controls since: typing a new free
// line makes it the default, browsing old cards that show another does not.
struct ShopDefault {
    QString key;      // "Nome"
    QString control;  // "txtDitta"
};

struct ShopDefaultsTable {
    QString section;                // "Ditta Emittente"
    std::vector<ShopDefault> keys;  // in the order they are read and written

    QStringList controls() const;
};

// The issuing shop, shared by the quote, invoice, receipt and work sheet
// editors: whichever of them stores a key last leaves its value for all.
namespace Issuer {

inline const QString Section = QStringLiteral("Ditta Emittente");

// The thirteen keys of the document editors: the shop's name, address, VAT
// number, tax code and two free lines, the payment terms, then the bank, the
// IBAN and the VAT rate.
const ShopDefaultsTable &DocumentDefaults();

// The first ten, which the work sheet editor keeps: all but the bank, the
// IBAN and the VAT rate.
const ShopDefaultsTable &WorkSheetDefaults();

// The nine fields of the shop itself that "Cancella" beside its name
// empties; the payment terms and what follows them stay.
const QStringList &ShopFields();

}  // namespace Issuer

// What one showing of an editor does with its shop defaults: the values the
// settings gave the controls, and the text the user last gave each control
// since (typed, once the field's own rules have run, chosen from a list, or
// set by a button of the window such as "Cancella"). A card loaded, emptied
// or handed back by a picker gives nothing: those texts are never stored.
class ShopDefaults {
public:
    explicit ShopDefaults(ShopDefaultsTable table);

    const ShopDefaultsTable &table() const { return m_table; }

    // Showing: each key's value as stored, the empty text when it is
    // missing, for its control, in table order. What the user gave at an
    // earlier showing is forgotten.
    QList<ListLines::ControlWrite> read(const IniFile &settings);

    // A new card: each control shows the text the user last gave it since
    // the showing, or else the key's value as stored now (another copy may
    // have stored it since), never what a card loaded meanwhile showed. A
    // value read now counts, for the closing, as the one the showing read.
    QList<ListLines::ControlWrite> newCard(const IniFile &settings);

    // The user gave the control this text. A control of no key is ignored.
    void given(const QString &control, const QString &text);

    // The field's own rules (the cut, capitals) changed its text from `from`
    // to `to`: when `from` was what the user gave it, `to` is now.
    void rewritten(const QString &control, const QString &from, const QString &to);

    // Closing: stores in `settings`, read again at closing so that what
    // another workstation stored meanwhile stays, the trimmed text the user
    // last gave each control, in table order. A text the same, trimmed, as
    // the one the showing read is not stored: the user put the shop's data
    // back as they found them. True when the content changed, and so must
    // be saved.
    bool write(IniFile &settings) const;

    // Whether closing has a key to store: a text the user gave that is not,
    // trimmed, the one the showing read.
    bool pending() const;

private:
    // The trimmed text to store for the control, if any.
    std::optional<QString> toStore(const QString &control) const;

    ShopDefaultsTable m_table;
    QHash<QString, QString> m_read;   // control -> the value the showing read
    QHash<QString, QString> m_given;  // control -> the text the user last gave it
};
