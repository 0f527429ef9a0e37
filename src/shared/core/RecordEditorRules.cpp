#include "shared/core/RecordEditorRules.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/TextFunctions.h"

#include <algorithm>

namespace RecordEditorRules {

namespace {

// A card number that names no record of an archive of `records` records.
void RequireRecord(std::int64_t card, std::int64_t records)
{
    if (card < 1 || card > records)
        throw ArchiveError(QStringLiteral("la scheda %1 non è in archivio").arg(card));
}

NavigationStep LoadStep(std::int64_t card, std::int64_t records)
{
    RequireRecord(card, records);
    return {NavigationStep::Kind::Load, card, false};
}

}  // namespace

std::optional<std::int64_t> StoredCard(const QString &label)
{
    const QString text = Trim(label);
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong card = text.toLongLong(&ok);  // locale-independent
    if (!ok)
        throw ArchiveError(QStringLiteral("posizione non valida: ") + text);
    return card;
}

QString LabelFor(std::int64_t card)
{
    return QString::number(card);
}

NavigationStep PlanNavigation(Navigation command, const QString &label, std::int64_t records)
{
    const NavigationStep emptyArchive{NavigationStep::Kind::EmptyArchive, 0, false};
    const NavigationStep nothing{};

    switch (command) {
    case Navigation::First:
        return records == 0 ? emptyArchive : LoadStep(1, records);
    case Navigation::Last:
        return records == 0 ? emptyArchive : LoadStep(records, records);
    case Navigation::Previous: {
        const auto shown = StoredCard(label);
        if (shown == 1)
            return nothing;
        if (records == 0)
            return emptyArchive;
        return LoadStep(shown ? *shown - 1 : 1, records);
    }
    case Navigation::Next: {
        const std::int64_t shown = StoredCard(label).value_or(0);
        if (records == 0)
            return {NavigationStep::Kind::EmptyArchive, 0, true};
        if (shown >= records)
            return nothing;
        return LoadStep(shown + 1, records);
    }
    }
    return nothing;
}

SaveTarget PlanSave(const QString &label, std::int64_t records)
{
    const auto shown = StoredCard(label);
    if (!shown)
        return {true, 0};
    RequireRecord(*shown, records);
    return {false, *shown};
}

QString StoredCardQuestion(StoredState state, CardCommand command)
{
    const QString &what = state == StoredState::Unknown ? kCardNotKnown : kCardChanged;
    const QString &ask = command == CardCommand::Save ? kReplaceStoredCard : kDeleteStoredCard;
    return what + QStringLiteral("\r\n\r\n") + ask;
}

QString NumberTakenAgain(const QString &stored, const QString &given)
{
    return QStringLiteral("La scheda corrente è stata inserita in archivio con il numero %1 anziché %2.\r\n\r\n"
                          "Nel frattempo il numero delle schede in archivio è cambiato.")
        .arg(stored, given);
}

bool AcceptsYear(const QString &text)
{
    return text.size() == 4
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace RecordEditorRules
