#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

// One quote, invoice or receipt: the same record for the three kinds, in
// the yearly archives 2014.pre, 2014.fat, 2014.ric... Every value is text:
// numbers and amounts with the comma, the date "dd/mm/yyyy", the flags "Sì"
// or "No". The 30 rows are stored family by family, not row by row: the 30
// quantities first, then the 30 codes, and so on.
inline constexpr int kDocumentRows = 30;

struct TSchedaDocumento {
    using Rows = std::array<QString, kDocumentRows>;

    QString NumFatt;  // a whole number, or a whole number, "/" and a year
    QString Data;
    QString Ditta;
    QString ViaDitta;
    QString CapDitta;
    QString CittaDitta;
    QString ProvDitta;
    QString IvaDitta;
    QString CodFiscDitta;
    QString Libero01;
    QString Libero02;
    QString Cliente;
    QString ViaCliente;
    QString CapCliente;
    QString CittaCliente;
    QString ProvCliente;
    QString IvaCliente;
    QString CodFiscCliente;
    QString Riferimenti;
    QString Pagamento;
    QString Banca;
    QString Iban;
    QString MemCodice;  // the customer's computer, hidden on the window
    QString MemMarca;
    QString MemOS;
    QString MemProcessore;
    QString MemRAM;
    QString MemDisco;
    Rows Quant;
    Rows Codice;
    Rows Desc;
    Rows Prezzo;
    Rows PercSconto;
    Rows Importo;
    Rows Es;  // exempt from VAT: "Sì" or "No"
    QString TotImponibile;
    QString PercIva;
    QString TotImposta;
    QString TotIva;
    QString TotEsente;
    QString TotFattura;
    QString Note;
    QString Saldata;  // "Sì" or "No"; what a tick means depends on the kind

    static constexpr qsizetype Size = 4906;

    // Every field decoded and trimmed. A record that is not Size bytes long
    // throws ArchiveError and gives no document at all.
    static TSchedaDocumento fromRecord(const QByteArray &record);
    // The record of Size bytes: each field trimmed, in Windows-1252, cut to
    // its capacity, the rest of its room zeroed.
    QByteArray toRecord() const;

    bool operator==(const TSchedaDocumento &) const = default;
};

// One field of the record, or one family of 30 row fields, in record order:
// its name, its capacity, the control of the editor that shows it (for a
// family the stem that the row numbers 01 to 30 complete: "txtQuant" gives
// txtQuant01 ... txtQuant30), and its member of the document.
struct DocumentFieldGroup {
    const char *name;
    int capacity;
    const char *control;
    QString TSchedaDocumento::*single = nullptr;
    TSchedaDocumento::Rows TSchedaDocumento::*rows = nullptr;

    constexpr int fieldCount() const { return rows ? kDocumentRows : 1; }
};

// The one description of the record, from which its layout, its conversions
// and its controls follow.
inline constexpr std::array<DocumentFieldGroup, 43> DocumentFieldGroups = {{
    {"NumFatt", 30, "txtNumFatt", &TSchedaDocumento::NumFatt},
    {"Data", 20, "txtData", &TSchedaDocumento::Data},
    {"Ditta", 50, "txtDitta", &TSchedaDocumento::Ditta},
    {"ViaDitta", 50, "txtViaDitta", &TSchedaDocumento::ViaDitta},
    {"CapDitta", 12, "txtCapDitta", &TSchedaDocumento::CapDitta},
    {"CittaDitta", 50, "txtCittaDitta", &TSchedaDocumento::CittaDitta},
    {"ProvDitta", 2, "txtProvDitta", &TSchedaDocumento::ProvDitta},
    {"IvaDitta", 30, "txtIvaDitta", &TSchedaDocumento::IvaDitta},
    {"CodFiscDitta", 30, "txtCodFiscDitta", &TSchedaDocumento::CodFiscDitta},
    {"Libero01", 50, "txtLibero01", &TSchedaDocumento::Libero01},
    {"Libero02", 50, "txtLibero02", &TSchedaDocumento::Libero02},
    {"Cliente", 50, "txtCliente", &TSchedaDocumento::Cliente},
    {"ViaCliente", 50, "txtViaCliente", &TSchedaDocumento::ViaCliente},
    {"CapCliente", 12, "txtCapCliente", &TSchedaDocumento::CapCliente},
    {"CittaCliente", 50, "txtCittaCliente", &TSchedaDocumento::CittaCliente},
    {"ProvCliente", 2, "txtProvCliente", &TSchedaDocumento::ProvCliente},
    {"IvaCliente", 30, "txtIvaCliente", &TSchedaDocumento::IvaCliente},
    {"CodFiscCliente", 30, "txtCodFiscCliente", &TSchedaDocumento::CodFiscCliente},
    {"Riferimenti", 50, "txtRiferimenti", &TSchedaDocumento::Riferimenti},
    {"Pagamento", 50, "txtPagamento", &TSchedaDocumento::Pagamento},
    {"Banca", 50, "txtBanca", &TSchedaDocumento::Banca},
    {"Iban", 50, "txtIban", &TSchedaDocumento::Iban},
    {"MemCodice", 30, "memCodice", &TSchedaDocumento::MemCodice},
    {"MemMarca", 50, "memMarca", &TSchedaDocumento::MemMarca},
    {"MemOS", 50, "memOS", &TSchedaDocumento::MemOS},
    {"MemProcessore", 50, "memProcessore", &TSchedaDocumento::MemProcessore},
    {"MemRAM", 50, "memRAM", &TSchedaDocumento::MemRAM},
    {"MemDisco", 50, "memDisco", &TSchedaDocumento::MemDisco},
    {"Quant", 6, "txtQuant", nullptr, &TSchedaDocumento::Quant},
    {"Codice", 20, "txtCodice", nullptr, &TSchedaDocumento::Codice},
    {"Desc", 55, "txtDesc", nullptr, &TSchedaDocumento::Desc},
    {"Prezzo", 10, "txtPrezzo", nullptr, &TSchedaDocumento::Prezzo},
    {"PercSconto", 6, "txtPercSconto", nullptr, &TSchedaDocumento::PercSconto},
    {"Importo", 10, "txtImporto", nullptr, &TSchedaDocumento::Importo},
    {"Es", 2, "chkEs", nullptr, &TSchedaDocumento::Es},
    {"TotImponibile", 10, "txtTotImponibile", &TSchedaDocumento::TotImponibile},
    {"PercIva", 10, "txtPercIva", &TSchedaDocumento::PercIva},
    {"TotImposta", 10, "txtTotImposta", &TSchedaDocumento::TotImposta},
    {"TotIva", 10, "txtTotIva", &TSchedaDocumento::TotIva},
    {"TotEsente", 10, "txtTotEsente", &TSchedaDocumento::TotEsente},
    {"TotFattura", 10, "txtTotFattura", &TSchedaDocumento::TotFattura},
    {"Note", 250, "txtNote", &TSchedaDocumento::Note},
    {"Saldata", 2, "chkSaldata", &TSchedaDocumento::Saldata},
}};

// The number of fields of the record, each row field counted once.
inline constexpr std::size_t kDocumentFieldCount = [] {
    std::size_t count = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups)
        count += std::size_t(group.fieldCount());
    return count;
}();

inline constexpr auto DocumentLayout = [] {
    std::array<int, kDocumentFieldCount> capacities{};
    std::size_t i = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        for (int n = 0; n < group.fieldCount(); ++n)
            capacities[i++] = group.capacity;
    }
    return RecordLayout<kDocumentFieldCount>(capacities);
}();

// The 0-based index in the record of the named field, and for a family of
// the 1-based row; a name the record lacks, a row outside 1..30, or a row
// given to a single field (or missing for a family) stops the compilation.
consteval int DocumentField(std::string_view name, int row = 0)
{
    int index = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (std::string_view(group.name) == name) {
            if (group.rows ? (row < 1 || row > kDocumentRows) : row != 0)
                throw std::invalid_argument("no such row of that field");
            return index + (group.rows ? row - 1 : 0);
        }
        index += group.fieldCount();
    }
    throw std::invalid_argument("no field of that name in the document");
}

static_assert(kDocumentFieldCount == 246);
static_assert(DocumentLayout.size() == TSchedaDocumento::Size);
static_assert(DocumentLayout.offset(DocumentField("Data")) == 31);
static_assert(DocumentLayout.offset(DocumentField("Cliente")) == 385);
static_assert(DocumentLayout.offset(DocumentField("MemCodice")) == 820);
static_assert(DocumentLayout.offset(DocumentField("MemDisco")) == 1055);
static_assert(DocumentLayout.offset(DocumentField("Quant", 1)) == 1106);
static_assert(DocumentLayout.offset(DocumentField("Quant", 30)) == 1106 + 7 * 29);
static_assert(DocumentLayout.offset(DocumentField("Codice", 1)) == 1316);
static_assert(DocumentLayout.offset(DocumentField("Desc", 1)) == 1946);
static_assert(DocumentLayout.offset(DocumentField("Prezzo", 1)) == 3626);
static_assert(DocumentLayout.offset(DocumentField("PercSconto", 1)) == 3956);
static_assert(DocumentLayout.offset(DocumentField("Importo", 1)) == 4166);
static_assert(DocumentLayout.offset(DocumentField("Es", 1)) == 4496);
static_assert(DocumentLayout.offset(DocumentField("TotImponibile")) == 4586);
static_assert(DocumentLayout.offset(DocumentField("TotFattura")) == 4641);
static_assert(DocumentLayout.offset(DocumentField("Note")) == 4652);
static_assert(DocumentLayout.offset(DocumentField("Saldata")) == 4903);

// The control of a row: ("txtQuant", 7) gives "txtQuant07".
QString DocumentRowControl(const QString &stem, int row);

// The controls of the document editor that show the fields, in record
// order: 246 names, txtNumFatt first and chkSaldata last. The flags are the
// check boxes chkEs01 ... chkEs30 and chkSaldata (DocumentFlag); the
// customer's computer lies in the hidden labels memCodice ... memDisco; the
// row amounts and the five totals are labels.
const QStringList &DocumentEditorControls();

// What loading a stored flag does to its check box: ticked for "Sì",
// cleared for "No", and nothing for any other text (the box stays as it
// was).
std::optional<bool> DocumentFlag(const QString &stored);
