/*
 * Converts a contract card to and from its fixed-size archive record through the shared field
 * table and its layout, builds the card Delete leaves in place of a contract, and derives the
 * editor's control names from the field order once, kept in static lists.
 */
#include "contracts/core/SchedaContratto.h"

#include "shared/core/RecordEditorRules.h"

TSchedaContratto TSchedaContratto::blankCard()
{
    TSchedaContratto card;
    card.Cliente = RecordEditorRules::kBlankCardKey;
    card.Note = RecordEditorRules::kBlankCardNote;
    card.Ore = card.Lavorate = card.Rimanenti = QStringLiteral("0");
    card.Corrispettivo = QStringLiteral("0,00");
    card.Archivia = YesNo::Si;
    return card;
}

TSchedaContratto TSchedaContratto::fromRecord(const QByteArray &record)
{
    return DecodeCard(ContractFields, ContractLayout, record);
}

QByteArray TSchedaContratto::toRecord() const
{
    return EncodeCard(ContractFields, ContractLayout, *this);
}

const QStringList &ContractEditorControls()
{
    static const QStringList controls = [] {
        constexpr int flag = ContractField("Archivia");
        QStringList names;
        for (int i = 0; i < int(ContractFields.size()); ++i) {
            const QString name = QString::fromLatin1(ContractFields[std::size_t(i)].name);
            // Names follow record order: fields before Archivia (index 25) get "txt", Archivia
            // becomes the check box, later ones "lbl", so index 26 gives lblFile01.
            if (i < flag)
                names.append(QStringLiteral("txt") + name);
            else if (i == flag)
                names.append(QStringLiteral("chkArchivia"));
            else
                names.append(QStringLiteral("lbl") + name);
        }
        return names;
    }();
    return controls;
}

const QStringList &ContractAttachmentLabels()
{
    // ContractField("File01") is 26, so this tail holds the last six of the 32 names.
    static const QStringList labels = ContractEditorControls().mid(ContractField("File01"));
    return labels;
}
