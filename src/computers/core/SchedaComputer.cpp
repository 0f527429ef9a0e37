/*
 * Builds the blank card for a new entry and converts cards to and from records, in both directions
 * through the field table ComputerFields and its layout.
 */
#include "computers/core/SchedaComputer.h"

TSchedaComputer TSchedaComputer::blank()
{
    TSchedaComputer card;
    card.Prezzo = QStringLiteral("0,00");
    card.USB = card.HDMI = card.FireWire = card.Thunderbolt = QStringLiteral("0");
    card.Disponibile = YesNo::No;
    return card;
}

TSchedaComputer TSchedaComputer::fromRecord(const QByteArray &record)
{
    return DecodeCard(ComputerFields, ComputerLayout, record);
}

QByteArray TSchedaComputer::toRecord() const
{
    return EncodeCard(ComputerFields, ComputerLayout, *this);
}
