#include "documents/core/DocumentLists.h"

#include "shared/core/TextFunctions.h"

#include <tuple>

namespace DocumentLists {

namespace {

constexpr int NumFatt = DocumentField("NumFatt");
constexpr int Data = DocumentField("Data");
constexpr int Cliente = DocumentField("Cliente");
constexpr int IvaCliente = DocumentField("IvaCliente");
constexpr int Riferimenti = DocumentField("Riferimenti");
constexpr int TotFattura = DocumentField("TotFattura");
constexpr int Saldata = DocumentField("Saldata");

// Calls visit(control, text) for every field of the document in record
// order, with the control of the editor that shows it.
template <class Visit>
void ForEachControl(const TSchedaDocumento &document, Visit visit)
{
    const QStringList &controls = DocumentEditorControls();
    qsizetype i = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (group.rows) {
            for (const QString &text : document.*(group.rows))
                visit(controls[i++], text);
        } else {
            visit(controls[i++], document.*(group.single));
        }
    }
}

}  // namespace

QString Field(const QByteArray &record, int field)
{
    return RecordField::load(record.constData(), DocumentLayout.slot(std::size_t(field)));
}

QString Line(TTipoDocumento kind, const QByteArray &record)
{
    // Each field decoded straight into the line from its stored bytes: a
    // long year lists without a text of its own for every field.
    const auto stored = [&record](int field) {
        return ListLines::StoredField{
            RecordField::storedBytes(record.constData(), DocumentLayout.slot(std::size_t(field)))};
    };
    ListLines::LineBuilder line(170);
    line.caption(KindValues(kind).listPrefix)
        .joined({stored(NumFatt), stored(Data)}, u" del ", 25)
        .caption(u"  Cliente: ")
        .padded(stored(Cliente), 35)
        .caption(u"  P.I. ")
        .padded(stored(IvaCliente), 11)
        .caption(u"  Rif. ")
        .padded(stored(Riferimenti), 40)
        .caption(u"  TOTALE: ")
        .last(stored(TotFattura));
    return line.text();
}

QList<CriterionField> Criteria(TTipoDocumento kind)
{
    const std::tuple<const char *, const char *, int> table[] = {
        {"txtNumFatt", nullptr, NumFatt},
        {"txtData", "Data emissione (GG/MM/AAAA):", Data},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", Cliente},
        {"txtViaCliente", "Via e numero civico:", DocumentField("ViaCliente")},
        {"txtCittaCliente", "Città:", DocumentField("CittaCliente")},
        {"txtPagamento", "Pagamento:", DocumentField("Pagamento")},
        {"txtIvaCliente", "Partita IVA:", IvaCliente},
        {"txtCodFiscCliente", "Codice fiscale:", DocumentField("CodFiscCliente")},
        {"txtRiferimenti", "Riferimenti:", Riferimenti},
        {"txtNote", "Note:", DocumentField("Note")},
    };
    QList<CriterionField> criteria;
    for (const auto &[control, label, field] : table) {
        criteria.append({QString::fromLatin1(control),
                         label ? QString::fromUtf8(label) : KindValues(kind).finderNumberLabel, field});
    }
    return criteria;
}

bool IsOpen(TTipoDocumento kind, const QByteArray &record)
{
    return Field(record, Saldata) == KindValues(kind).openValue;
}

HandBack EditorLoad(TTipoDocumento kind, const TSchedaDocumento &document, qint64 number)
{
    HandBack load{KindValues(kind).editorInstance, {}};
    load.writes.reserve(qsizetype(kDocumentFieldCount) + 1);
    ForEachControl(document, [&](const QString &control, const QString &text) {
        load.writes.append({control, Trim(text)});
    });
    load.writes.append({QStringLiteral("lblPosizione"), QString::number(number)});
    return load;
}

std::optional<HandBack> FinderHandBack(TTipoDocumento kind, const QString &key, const TSchedaDocumento &document,
                                       qint64 number)
{
    if (Trim(key) != KindValues(kind).callerKey)
        return std::nullopt;
    return EditorLoad(kind, document, number);
}

namespace QuotePicker {

namespace {

// What an import leaves as the target editor shows it.
bool KeptByTarget(const QString &control)
{
    return control == u"txtNumFatt" || control == u"txtData" || control == u"chkSaldata";
}

}  // namespace

const QStringList &WrittenControls()
{
    static const QStringList controls = [] {
        QStringList written;
        for (const QString &control : DocumentEditorControls()) {
            if (!KeptByTarget(control))
                written.append(control);
        }
        return written;
    }();
    return controls;
}

const QList<Caller> &Callers()
{
    static const QList<Caller> callers = {
        {KindValues(TTipoDocumento::tdFattura).callerKey, KindValues(TTipoDocumento::tdFattura).editorInstance},
        {KindValues(TTipoDocumento::tdRicevuta).callerKey, KindValues(TTipoDocumento::tdRicevuta).editorInstance},
    };
    return callers;
}

std::optional<HandBack> Import(const QString &key, const TSchedaDocumento &quote)
{
    const QString trimmed = Trim(key);
    for (const Caller &caller : Callers()) {
        if (caller.key != trimmed)
            continue;
        HandBack import{caller.window, {}};
        import.writes.reserve(WrittenControls().size());
        ForEachControl(quote, [&](const QString &control, const QString &text) {
            if (!KeptByTarget(control))
                import.writes.append({control, Trim(text)});
        });
        return import;
    }
    return std::nullopt;
}

}  // namespace QuotePicker

}  // namespace DocumentLists
