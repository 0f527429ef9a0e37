/*
 * Holds the tables behind the customer list windows and the customer picker: field indices
 * resolved by name, the finder's criteria, the short line per record, the two mark filters, and
 * the map from a picker caller's key to the controls that receive a card. PickerHandBack is the
 * path a chosen card takes. It trims the key, matches it against PickerCallers in order, and
 * copies each listed card member, trimmed, into its named control. Only the customer editor also
 * gets the card number. EditorLoad reuses that path with the editor's own key.
 */
#include "customers/core/CustomerLists.h"

#include "shared/core/TextFunctions.h"

namespace CustomerLists {

namespace {

// These are indices into CustomerFields, fixed at compile time from the field names.
constexpr int CodCliente = CustomerField("CodCliente");
constexpr int Cliente = CustomerField("Cliente");
constexpr int Recapito = CustomerField("Recapito");
constexpr int Via = CustomerField("Via");
constexpr int Cap = CustomerField("Cap");
constexpr int Citta = CustomerField("Citta");
constexpr int Prov = CustomerField("Prov");
constexpr int Zona = CustomerField("Zona");
constexpr int Email = CustomerField("Email");
constexpr int CodFisc = CustomerField("CodFisc");
constexpr int PartitaIva = CustomerField("PartitaIva");
constexpr int Codice = CustomerField("Codice");
constexpr int Marca = CustomerField("Marca");
constexpr int OS = CustomerField("OS");
constexpr int Processore = CustomerField("Processore");
constexpr int RAM = CustomerField("RAM");
constexpr int Disco = CustomerField("Disco");
constexpr int Questioni = CustomerField("Questioni");
constexpr int Note = CustomerField("Note");
constexpr int Ricontatta = CustomerField("Ricontatta");
constexpr int Pubblicita = CustomerField("Pubblicita");
constexpr int File01 = CustomerField("File01");

// The longest line: the three padded columns, the captions and a full
// article code.
constexpr qsizetype LongestLine = 25 + 2 + 35 + 2 + 20 + 12 + 30;

QString FieldName(int field)
{
    // field must be a valid index into CustomerFields; nothing here checks the range.
    return QString::fromLatin1(CustomerFields[std::size_t(field)].name);
}

bool MarkIsYes(const QByteArray &record, int mark)
{
    // The comparison is exact: any other stored text, including a different case, counts as not
    // marked.
    return Field(record, mark) == YesNo::Si;
}

QList<PickerWrite> WholeCard()
{
    QList<PickerWrite> writes;
    // Every field is written, in the order of CustomerFields.
    for (int field = 0; field < int(CustomerFields.size()); ++field)
        writes.append({field, EditorControl(field)});
    return writes;
}

// The customer of a quote, an invoice or a receipt: name, address and tax
// data into its edits, the customer's computer into its hidden labels.
QList<PickerWrite> DocumentCustomer()
{
    return {{Cliente, QStringLiteral("txtCliente")},
            {Via, QStringLiteral("txtViaCliente")},
            {Cap, QStringLiteral("txtCapCliente")},
            {Citta, QStringLiteral("txtCittaCliente")},
            {Prov, QStringLiteral("txtProvCliente")},
            {CodFisc, QStringLiteral("txtCodFiscCliente")},
            {PartitaIva, QStringLiteral("txtIvaCliente")},
            {Codice, QStringLiteral("memCodice")},
            {Marca, QStringLiteral("memMarca")},
            {OS, QStringLiteral("memOS")},
            {Processore, QStringLiteral("memProcessore")},
            {RAM, QStringLiteral("memRAM")},
            {Disco, QStringLiteral("memDisco")}};
}

// The customer of a work sheet: the document's seven customer edits, the
// computer into edits of its own, then the preferred contact and the mail.
QList<PickerWrite> SheetCustomer()
{
    // first(7) keeps Cliente through PartitaIva (name, address and tax codes) and drops the hidden
    // mem labels; DocumentCustomer holds 13 entries, so seven are always there.
    QList<PickerWrite> writes = DocumentCustomer().first(7);
    writes.append(QList<PickerWrite>{{Codice, QStringLiteral("txtCodice")},
                                      {Marca, QStringLiteral("txtMarca")},
                                      {OS, QStringLiteral("txtOS")},
                                      {Processore, QStringLiteral("txtProcessore")},
                                      {RAM, QStringLiteral("txtRAM")},
                                      {Disco, QStringLiteral("txtDisco")},
                                      {Recapito, QStringLiteral("txtRecapito")},
                                      {Email, QStringLiteral("txtEmail")}});
    return writes;
}

// The customer of a service contract: no computer.
QList<PickerWrite> ContractCustomer()
{
    return {{Cliente, QStringLiteral("txtCliente")},
            {Via, QStringLiteral("txtVia")},
            {Cap, QStringLiteral("txtCap")},
            {Citta, QStringLiteral("txtCitta")},
            {Prov, QStringLiteral("txtProv")},
            {CodFisc, QStringLiteral("txtCodFisc")},
            {PartitaIva, QStringLiteral("txtPartitaIva")},
            {Recapito, QStringLiteral("txtRecapito")},
            {Email, QStringLiteral("txtEmail")}};
}

}  // namespace

const QList<CriterionField> &Criteria()
{
    // The list is built on the first call; each criterion's control comes from EditorControl.
    static const QList<CriterionField> criteria = ListLines::CriteriaOf(
        {
            {CodCliente, "Codice Cliente:"},
            {Cliente, "Cognome e nome:"},
            {Citta, "Città:"},
            {Zona, "Zona di appartenenza:"},
            {CodFisc, "Codice fiscale:"},
            {PartitaIva, "Partita IVA:"},
            {Codice, "Codice articolo:"},
            {Marca, "Marca e modello:"},
            {Questioni, "Questioni in sospeso:"},
            {Note, "Note:"},
        },
        &EditorControl);
    return criteria;
}

QString Field(const QByteArray &record, int field)
{
    // Only this one slot is read from the raw bytes; the card is not decoded as a whole.
    return RecordField::load(record.constData(), CustomerLayout.slot(std::size_t(field)));
}

QString Line(const QByteArray &record)
{
    // The builder is sized for 126 characters, the sum in LongestLine: the three padded columns,
    // the blanks, the 12 characters of "  Cod. art. " and 30 for the code.
    ListLines::LineBuilder line(LongestLine);
    // For example, a code is padded to 25, followed by two blanks, the name padded to 35, two
    // blanks, the contact padded to 20, then the caption and the article code as stored.
    line.padded(Field(record, CodCliente), 25)
        .caption(u"  ")
        .padded(Field(record, Cliente), 35)
        .caption(u"  ")
        .padded(Field(record, Recapito), 20)
        .caption(u"  Cod. art. ")
        .last(Field(record, Codice));
    return line.text();
}

bool ToCallBack(const QByteArray &record)
{
    return MarkIsYes(record, Ricontatta);
}

bool AcceptsAdvertising(const QByteArray &record)
{
    return MarkIsYes(record, Pubblicita);
}

QString EditorControl(int field)
{
    // This depends on the order of CustomerFields: text fields come before Ricontatta, the marks
    // run from Ricontatta up to File01, and the attachments start at File01.
    if (field < Ricontatta)
        return QStringLiteral("txt") + FieldName(field);
    if (field < File01)
        return QStringLiteral("chk") + FieldName(field);
    return QStringLiteral("lbl") + FieldName(field);
}

const QList<PickerCaller> &PickerCallers()
{
    // position is true only for "anagrafica", so only the customer editor receives lblPosizione.
    static const QList<PickerCaller> callers{
        {QStringLiteral("anagrafica"), QStringLiteral("frmAnagrafica"), WholeCard(), true},
        {QStringLiteral("preventivi"), QStringLiteral("frmPreventivi"), DocumentCustomer()},
        {QStringLiteral("ricevute"), QStringLiteral("frmRicevute"), DocumentCustomer()},
        {QStringLiteral("fatture"), QStringLiteral("frmFatture"), DocumentCustomer()},
        {QStringLiteral("lavoro"), QStringLiteral("frmLavoro"), SheetCustomer()},
        {QStringLiteral("contratti"), QStringLiteral("frmContratti"), ContractCustomer()},
    };
    return callers;
}

const PickerCaller *CallerOf(const QString &key)
{
    // The key is trimmed first, so " contratti " matches; case is not folded, so "Contratti"
    // matches nothing.
    const QString trimmed = Trim(key);
    for (const PickerCaller &caller : PickerCallers()) {
        if (caller.key == trimmed)
            return &caller;
    }
    return nullptr;
}

std::optional<HandBack> PickerHandBack(const QString &key, const TSchedaCliente &card, qint64 number)
{
    const PickerCaller *caller = CallerOf(key);
    // An unknown key gives no hand-back at all rather than a partial one.
    if (!caller)
        return std::nullopt;
    HandBack result{caller->window, {}};
    for (const PickerWrite &write : caller->writes)
        result.writes.append({write.control, Trim(card.*(CustomerFields[std::size_t(write.field)].member))});
    if (caller->position)
        result.writes.append({QStringLiteral("lblPosizione"), QString::number(number)});
    return result;
}

HandBack EditorLoad(const TSchedaCliente &card, qint64 number)
{
    // The optional is dereferenced without a check because "anagrafica" is always in
    // PickerCallers, so it is never empty here.
    return *PickerHandBack(QStringLiteral("anagrafica"), card, number);
}

}  // namespace CustomerLists
