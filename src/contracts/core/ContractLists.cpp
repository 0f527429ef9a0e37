#include "contracts/core/ContractLists.h"

#include "shared/core/TextFunctions.h"

namespace ContractLists {

namespace {

constexpr int Cliente = ContractField("Cliente");
constexpr int Recapito = ContractField("Recapito");
constexpr int Data = ContractField("Data");
constexpr int Scadenza = ContractField("Scadenza");
constexpr int Rimanenti = ContractField("Rimanenti");
constexpr int Note = ContractField("Note");
constexpr int Archivia = ContractField("Archivia");

// The longest finder line: the padded columns, the captions and full notes.
constexpr qsizetype LongestLine = 28 + 7 + 15 + 13 + 10 + 13 + 10 + 11 + 10 + 8 + 250;

QString ContractLine(const QByteArray &record, bool hoursLeft)
{
    ListLines::LineBuilder line(LongestLine);
    line.padded(Field(record, Cliente), 28)
        .caption(u"  Tel. ")
        .padded(Field(record, Recapito), 15)
        .caption(u"  Data stip. ")
        .padded(Field(record, Data), 10)
        .caption(u"  Data scad. ")
        .padded(Field(record, Scadenza), 10);
    if (hoursLeft)
        line.caption(u"  Ore rim. ").padded(Field(record, Rimanenti), 10);
    line.caption(u"  Note: ").last(Field(record, Note));
    return line.text();
}

}  // namespace

QString Field(const QByteArray &record, int field)
{
    return RecordField::load(record.constData(), ContractLayout.slot(std::size_t(field)));
}

QString ExpiredLine(const QByteArray &record)
{
    return ContractLine(record, false);
}

QString FinderLine(const QByteArray &record)
{
    return ContractLine(record, true);
}

const QList<CriterionField> &Criteria()
{
    static const QList<CriterionField> criteria = ListLines::CriteriaOf(
        {
            {ContractField("Data"), "Data stipula (GG/MM/AAAA):"},
            {ContractField("Scadenza"), "Data scadenza (GG/MM/AAAA):"},
            {ContractField("Cliente"), "Cognome e nome Cliente:"},
            {ContractField("CodFisc"), "Codice fiscale:"},
            {ContractField("Citta"), "Città di residenza:"},
            {ContractField("Corrispettivo"), "Corrispettivo pattuito:"},
            {ContractField("Sistemi"), "Sistemi operativi:"},
            {ContractField("Hardware"), "Hardware assistiti:"},
            {ContractField("Software"), "Software assistiti:"},
            {ContractField("Note"), "Note:"},
        },
        [](int field) { return ContractEditorControls()[field]; });
    return criteria;
}

RecordTake Expired(const QByteArray &record, const QDate &today)
{
    if (Field(record, Archivia) != YesNo::No)
        return RecordTake::Left;
    const std::optional<QDate> expiry = TextToDate(Field(record, Scadenza), today.year());
    if (!expiry)
        return RecordTake::Unreadable;
    return today >= *expiry ? RecordTake::Taken : RecordTake::Left;
}

ListLines::SkippedRecords SkippedExpiries()
{
    return ListLines::SkippedRecords(
        QStringLiteral("i contratti in archivio con una data di scadenza non valida"));
}

HandBack EditorLoad(const TSchedaContratto &card, qint64 number)
{
    return ListLines::CardLoad(QStringLiteral("frmContratti"), ContractFields, ContractEditorControls(), card, number);
}

std::optional<HandBack> FinderHandBack(const QString &key, const QByteArray &record, qint64 number)
{
    if (Trim(key) != kCallerKey)
        return std::nullopt;
    return EditorLoad(TSchedaContratto::fromRecord(record), number);
}

HandBack ExpiredHandBack(const QByteArray &record, qint64 number)
{
    return EditorLoad(TSchedaContratto::fromRecord(record), number);
}

}  // namespace ContractLists
