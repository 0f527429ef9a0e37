#include "computers/core/ComputerLists.h"

#include "shared/core/TextFunctions.h"

namespace ComputerLists {

namespace {

constexpr int Tipologia = ComputerField("Tipologia");
constexpr int Codice = ComputerField("Codice");
constexpr int Prezzo = ComputerField("Prezzo");
constexpr int Marca = ComputerField("Marca");
constexpr int Modello = ComputerField("Modello");
constexpr int OS = ComputerField("OS");
constexpr int Software = ComputerField("Software");
constexpr int Processore = ComputerField("Processore");
constexpr int RAM = ComputerField("RAM");
constexpr int Disco = ComputerField("Disco");
constexpr int Accessori = ComputerField("Accessori");
constexpr int Note = ComputerField("Note");
constexpr int Disponibile = ComputerField("Disponibile");

QString FieldName(int field)
{
    return QString::fromLatin1(ComputerFields[std::size_t(field)].name);
}

// The control of the computer editor that shows a field: the text fields
// "txt" + name, the check box chkDisponibile, the attachment labels
// "lbl" + name after it.
QString EditorControl(int field)
{
    if (field < Disponibile)
        return QStringLiteral("txt") + FieldName(field);
    if (field == Disponibile)
        return QStringLiteral("chkDisponibile");
    return QStringLiteral("lbl") + FieldName(field);
}

QString BrandAndModel(const QString &brand, const QString &model)
{
    return brand + QLatin1Char(' ') + model;
}

bool DisponibileIs(const QByteArray &record, const QString &value)
{
    return Field(record, Disponibile) == value;
}

}  // namespace

const QList<CriterionField> &Criteria()
{
    static const QList<CriterionField> criteria = ListLines::CriteriaOf(
        {
            {Tipologia, "Tipologia computer:"},
            {Codice, "Codice articolo:"},
            {Marca, "Marca:"},
            {Modello, "Modello:"},
            {OS, "Sistema operativo:"},
            {Software, "Software preinstallati:"},
            {Processore, "Processore:"},
            {RAM, "RAM:"},
            {Accessori, "Accessori:"},
            {Note, "Note:"},
        },
        &EditorControl);
    return criteria;
}

QString Field(const QByteArray &record, int field)
{
    return RecordField::load(record.constData(), ComputerLayout.slot(std::size_t(field)));
}

QString Line(const QByteArray &record)
{
    const auto stored = [&](int field) {
        return ListLines::StoredField{
            RecordField::storedBytes(record.constData(), ComputerLayout.slot(std::size_t(field)))};
    };
    ListLines::LineBuilder line;
    line.joined({stored(Marca), stored(Modello)}, u" ", 30)
        .caption(u"  Cod. ")
        .padded(stored(Codice), 30)
        .caption(u"  CPU: ")
        .padded(stored(Processore), 22)
        .caption(u"  RAM: ")
        .padded(stored(RAM), 22)
        .caption(u"  HD: ")
        .padded(stored(Disco), 21)
        .caption(u"  Prezzo: € ")
        .last(stored(Prezzo));
    return line.text();
}

bool AvailableNow(const QByteArray &record)
{
    return DisponibileIs(record, YesNo::Si);
}

bool ToOrder(const QByteArray &record)
{
    return DisponibileIs(record, YesNo::No);
}

const QStringList &CallerKeys()
{
    static const QStringList keys{QStringLiteral("computer"), QStringLiteral("magazzino"),
                                  QStringLiteral("anagrafica"), QStringLiteral("lavoro")};
    return keys;
}

HandBack EditorLoad(const TSchedaComputer &card, qint64 number)
{
    HandBack load{QStringLiteral("frmComputer"), {}};
    for (std::size_t i = 0; i < ComputerFields.size(); ++i)
        load.writes.append({EditorControl(int(i)), card.*(ComputerFields[i].member)});
    load.writes.append({QStringLiteral("lblPosizione"), QString::number(number)});
    return load;
}

std::optional<HandBack> PickerHandBack(const QString &key, const TSchedaComputer &card, qint64 number)
{
    const QString caller = Trim(key);
    if (caller == u"computer")
        return EditorLoad(card, number);
    if (caller == u"magazzino") {
        // The stored price is without VAT, as the warehouse card's txtPrezzo;
        // its price with VAT and its position stay as they are.
        return HandBack{QStringLiteral("frmMagazzino"),
                        {{QStringLiteral("txtCodice"), card.Codice},
                         {QStringLiteral("txtTipologia"), card.Tipologia},
                         {QStringLiteral("txtMarca"), card.Marca},
                         {QStringLiteral("txtModello"), card.Modello},
                         {QStringLiteral("txtAccessori"), card.Accessori},
                         {QStringLiteral("txtPrezzo"), card.Prezzo}}};
    }
    const QList<ControlWrite> customerComputer{
        {QStringLiteral("txtCodice"), card.Codice},
        {QStringLiteral("txtMarca"), BrandAndModel(card.Marca, card.Modello)},
        {QStringLiteral("txtOS"), card.OS},
        {QStringLiteral("txtProcessore"), card.Processore},
        {QStringLiteral("txtRAM"), card.RAM},
        {QStringLiteral("txtDisco"), card.Disco}};
    if (caller == u"anagrafica")
        return HandBack{QStringLiteral("frmAnagrafica"), customerComputer};
    if (caller == u"lavoro") {
        HandBack sheet{QStringLiteral("frmLavoro"), customerComputer};
        sheet.writes.append({QStringLiteral("txtAccessori"), card.Accessori});
        return sheet;
    }
    return std::nullopt;
}

QList<CardLine> CardLines(const std::function<QString(const QString &control)> &textOf)
{
    const auto value = [&](const char *control) { return Trim(textOf(QString::fromLatin1(control))); };
    return {
        {QStringLiteral("Tipologia computer:"), value("txtTipologia")},
        {QStringLiteral("Codice articolo:"), value("txtCodice")},
        {QStringLiteral("Prezzo:"), QStringLiteral("€ ") + value("txtPrezzo")},
        {QStringLiteral("Marca e modello:"), BrandAndModel(value("txtMarca"), value("txtModello"))},
        {QStringLiteral("Anno produzione:"), value("txtAnno")},
        {QStringLiteral("Sistema operativo:"), value("txtOS")},
        {QStringLiteral("Software preinstallati:"), value("txtSoftware")},
        {QStringLiteral("Processore:"), value("txtProcessore")},
        {QStringLiteral("RAM:"), value("txtRAM")},
        {QStringLiteral("Disco rigido:"), value("txtDisco")},
        {QStringLiteral("Scheda madre:"), value("txtMadre")},
        {QStringLiteral("Lettori/Masterizzatori:"), value("txtLettori")},
        {QStringLiteral("Scheda audio:"), value("txtAudio")},
        {QStringLiteral("Scheda video:"), value("txtVideo")},
        {QStringLiteral("Scheda di rete:"), value("txtRete")},
        {QStringLiteral("Modem/Router:"), value("txtModem")},
        {QStringLiteral("Schede di memoria:"), value("txtMemoria")},
        {QStringLiteral("Accessori:"), value("txtAccessori")},
        {QStringLiteral("Note:"), value("txtNote")},
        {QStringLiteral("Disponibile subito:"), value("chkDisponibile") == YesNo::Si ? YesNo::Si : YesNo::No},
    };
}

}  // namespace ComputerLists
