/*
 * Supplies the finder and the unpaid list with what they need from raw work sheet records: one
 * trimmed field, the one-line summary, the finder's criteria, the unpaid filter, and the hand-back
 * that loads a chosen sheet into the editor. Line and Unpaid read stored bytes straight from the
 * record through the WorkSheetLayout slots. EditorLoad works instead on a decoded TSchedaLavoro.
 * FinderHandBack only passes through to EditorLoad when the finder's key matches.
 */
#include "worksheets/core/WorkSheetLists.h"

#include "shared/core/TextFunctions.h"

#include <tuple>

namespace WorkSheetLists {

namespace {

// Field indices used more than once in this file, resolved at compile time.
constexpr int NumScheda = WorkSheetField("NumScheda");
constexpr int Data = WorkSheetField("Data");
constexpr int Cliente = WorkSheetField("Cliente");
constexpr int Recapito = WorkSheetField("Recapito");
constexpr int IvaCliente = WorkSheetField("IvaCliente");
constexpr int Intervento = WorkSheetField("Intervento");
constexpr int Stato = WorkSheetField("Stato");
constexpr int Saldato = WorkSheetField("Saldato");

}  // namespace

QString Field(const QByteArray &record, int field)
{
    // The record must be a whole record, because the slot's position is counted from its start.
    return RecordField::load(record.constData(), WorkSheetLayout.slot(std::size_t(field)));
}

QString Line(const QByteArray &record)
{
    // The padded fields are handed to the builder as stored bytes wrapped in StoredField, not as
    // decoded QStrings. Only the first column is built from decoded text.
    const auto stored = [&record](int field) {
        return RecordField::storedBytes(record.constData(), WorkSheetLayout.slot(std::size_t(field)));
    };
    // The prefix stands inside the first column, unlike the documents' line.
    // Up to the status the line is 147 characters long.
    ListLines::LineBuilder line(200);
    // With a two-digit number the prefix "Scheda n. 12 del " already takes 17 of the 22
    // characters, so only 5 are left for the date.
    line.padded(QStringLiteral("Scheda n. ") + Field(record, NumScheda) + QStringLiteral(" del ")
                    + Field(record, Data),
                22)
        .caption(u"  Cliente: ")
        .padded(ListLines::StoredField{stored(Cliente)}, 26)
        .caption(u"  Tel. ")
        .padded(ListLines::StoredField{stored(Recapito)}, 12)
        .caption(u"  P.I. ")
        .padded(ListLines::StoredField{stored(IvaCliente)}, 11)
        .caption(u"  ")
        .padded(ListLines::StoredField{stored(Intervento)}, 40)
        .caption(u"  Stato: ")
        .last(ListLines::StoredField{stored(Stato)});
    return line.text();
}

const QList<CriterionField> &Criteria()
{
    // Built once, on the first call. Each row gives the control name, the caption and the field
    // index. Control names are read as Latin-1 and captions as UTF-8, because a caption such as
    // "Città:" holds a non-ASCII letter.
    static const QList<CriterionField> criteria = [] {
        const std::tuple<const char *, const char *, int> table[] = {
            {"txtStato", "Stato lavori:", Stato},
            {"txtData", "Data emissione Scheda Lavoro (GG/MM/AAAA):", Data},
            {"txtCliente", "Cognome e nome o ragione sociale Cliente:", Cliente},
            {"txtCitta", "Città:", WorkSheetField("CittaCliente")},
            {"txtCodFiscCliente", "Codice fiscale:", WorkSheetField("CodFiscCliente")},
            {"txtIvaCliente", "Partita IVA:", IvaCliente},
            {"txtCodice", "Codice articolo:", WorkSheetField("Codice")},
            {"txtMarca", "Marca e modello:", WorkSheetField("Marca")},
            {"txtIntervento", "Intervento tecnico eseguito:", Intervento},
            {"txtRicambi", "Ricambi sostituiti:", WorkSheetField("Ricambi")},
        };
        QList<CriterionField> list;
        for (const auto &[control, label, field] : table)
            list.append({QString::fromLatin1(control), QString::fromUtf8(label), field});
        return list;
    }();
    return criteria;
}

bool Unpaid(const QByteArray &record)
{
    // The flag has room for two characters, so its text trimmed reads "No"
    // exactly when it stores those two bytes; the list looks at every
    // record of the year, and the bytes need no decoding.
    static_assert(WorkSheetFields[Saldato].capacity == 2);
    // The raw bytes are compared without decoding. The static_assert above keeps this comparison
    // tied to a two-character slot.
    return RecordField::storedBytes(record.constData(), WorkSheetLayout.slot(std::size_t(Saldato))) == "No";
}

HandBack EditorLoad(const TSchedaLavoro &sheet, qint64 number)
{
    // The hand-back names the editor form and starts with no writes. Fields are appended first,
    // then the position.
    HandBack load{QStringLiteral("frmLavoro"), {}};
    const QStringList &controls = WorkSheetEditorControls();
    // The controls list must hold at least as many names as WorkSheetFields, in the same order:
    // field i is written into control i.
    for (std::size_t i = 0; i < WorkSheetFields.size(); ++i)
        load.writes.append({controls[qsizetype(i)], Trim(sheet.*(WorkSheetFields[i].member))});
    // The position goes in after every field, as the number passed by the caller.
    load.writes.append({QStringLiteral("lblPosizione"), QString::number(number)});
    return load;
}

std::optional<HandBack> FinderHandBack(const QString &key, const TSchedaLavoro &sheet, qint64 number)
{
    // The comparison is exact after trimming, so " Lavoro " matches, while "lavoro" hands nothing
    // back.
    if (Trim(key) != FinderKey)
        return std::nullopt;
    return EditorLoad(sheet, number);
}

}  // namespace WorkSheetLists
