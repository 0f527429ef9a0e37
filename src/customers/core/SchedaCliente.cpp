/*
 * Converts customer cards to and from raw records through the shared field table and layout, and
 * makes the blank card.
 */
#include "customers/core/SchedaCliente.h"

#include "shared/core/RecordEditorRules.h"

TSchedaCliente TSchedaCliente::blankCard()
{
    TSchedaCliente card;
    // Both marks are set to No, so MarkIsYes leaves the blank card out of the call-back and
    // advertising lists.
    card.CodCliente = RecordEditorRules::kBlankCardKey;
    card.Note = RecordEditorRules::kBlankCardNote;
    card.Ricontatta = YesNo::No;
    card.Pubblicita = YesNo::No;
    return card;
}

TSchedaCliente TSchedaCliente::fromRecord(const QByteArray &record)
{
    return DecodeCard(CustomerFields, CustomerLayout, record);
}

QByteArray TSchedaCliente::toRecord() const
{
    return EncodeCard(CustomerFields, CustomerLayout, *this);
}
