#include "warehouse/core/SchedaArticolo.h"

#include "warehouse/core/ItemCalculations.h"
#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"

#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// The bytes a field takes in a record: its length byte, its text, zeros to
// its capacity.
QByteArray StoredField(const QByteArray &text, int capacity)
{
    QByteArray bytes(1, char(text.size()));
    bytes += text;
    bytes += QByteArray(capacity - text.size(), '\0');
    return bytes;
}

// A whole record spelled out field by field in record order, from the
// capacities of the record format and the texts of the named fields.
QByteArray RecordOf(const QMap<QString, QByteArray> &texts)
{
    const std::pair<const char *, int> format[] = {
        {"Codice", 30},        {"Tipologia", 250},      {"Marca", 250},     {"Modello", 250},
        {"Accessori", 250},    {"Descrizione", 250},    {"Fornitore", 250}, {"Recapiti", 250},
        {"Data", 50},          {"Costo", 15},           {"Valore", 15},     {"Documento", 250},
        {"Ordine", 250},       {"Prezzo", 15},          {"PercIva", 2},     {"Prezzo_con_Iva", 15},
        {"Collocazione", 250}, {"Giacenza", 15},        {"Sottoscorta", 15}, {"Note", 250},
        {"File01", 250},       {"File02", 250},         {"File03", 250},    {"Desc01", 250},
        {"Desc02", 250},       {"Desc03", 250},         {"Cartella", 250},  {"CartellaDesc", 250},
    };
    QByteArray record;
    for (const auto &[name, capacity] : format)
        record += StoredField(texts.value(QString::fromLatin1(name)), capacity);
    return record;
}

// A card with every field filled with a text of its own.
TSchedaArticolo FilledCard()
{
    TSchedaArticolo card;
    int n = 0;
    for (const auto &field : ItemFields)
        card.*(field.member) = QStringLiteral("%1-%2").arg(QString::fromLatin1(field.name)).arg(++n).left(field.capacity);
    return card;
}

// The number fields of a new card, as stored.
const QMap<QString, QByteArray> kStartValues = {
    {"Costo", "0,00"},  {"Valore", "0,00"},   {"Prezzo", "0,00"},    {"PercIva", "0"},
    {"Prezzo_con_Iva", "0,00"}, {"Giacenza", "0"}, {"Sottoscorta", "0"},
};

QMap<QString, QByteArray> StartValuesWith(const QMap<QString, QByteArray> &texts)
{
    QMap<QString, QByteArray> all = kStartValues;
    all.insert(texts);
    return all;
}

}  // namespace

TEST(TSchedaArticolo, FieldsLieAtTheirOffsets)
{
    struct Case {
        QString TSchedaArticolo::*member;
        qsizetype offset;
        int capacity;
    };
    const Case cases[] = {
        {&TSchedaArticolo::Codice, 0, 30},           {&TSchedaArticolo::Tipologia, 31, 250},
        {&TSchedaArticolo::Marca, 282, 250},         {&TSchedaArticolo::Modello, 533, 250},
        {&TSchedaArticolo::Accessori, 784, 250},     {&TSchedaArticolo::Descrizione, 1035, 250},
        {&TSchedaArticolo::Fornitore, 1286, 250},    {&TSchedaArticolo::Recapiti, 1537, 250},
        {&TSchedaArticolo::Data, 1788, 50},          {&TSchedaArticolo::Costo, 1839, 15},
        {&TSchedaArticolo::Valore, 1855, 15},        {&TSchedaArticolo::Documento, 1871, 250},
        {&TSchedaArticolo::Ordine, 2122, 250},       {&TSchedaArticolo::Prezzo, 2373, 15},
        {&TSchedaArticolo::PercIva, 2389, 2},        {&TSchedaArticolo::Prezzo_con_Iva, 2392, 15},
        {&TSchedaArticolo::Collocazione, 2408, 250}, {&TSchedaArticolo::Giacenza, 2659, 15},
        {&TSchedaArticolo::Sottoscorta, 2675, 15},   {&TSchedaArticolo::Note, 2691, 250},
        {&TSchedaArticolo::File01, 2942, 250},       {&TSchedaArticolo::File02, 3193, 250},
        {&TSchedaArticolo::File03, 3444, 250},       {&TSchedaArticolo::Desc01, 3695, 250},
        {&TSchedaArticolo::Desc02, 3946, 250},       {&TSchedaArticolo::Desc03, 4197, 250},
        {&TSchedaArticolo::Cartella, 4448, 250},     {&TSchedaArticolo::CartellaDesc, 4699, 250},
    };
    for (const Case &c : cases) {
        TSchedaArticolo card;
        card.*c.member = QString(300, u'k');
        const QByteArray record = card.toRecord();
        ASSERT_EQ(record.size(), 4950);
        EXPECT_EQ(static_cast<unsigned char>(record.at(c.offset)), c.capacity) << c.offset;
        EXPECT_EQ(record.mid(c.offset + 1, c.capacity), QByteArray(c.capacity, 'k')) << c.offset;
        EXPECT_EQ(record.count('k'), c.capacity) << c.offset;
    }
}

TEST(TSchedaArticolo, ACodeOnlyCardIsStoredWithItsStartValues)
{
    const QByteArray expected = RecordOf(StartValuesWith({{"Codice", "ART-1"}}));
    ASSERT_EQ(expected.size(), TSchedaArticolo::Size);

    // Typed on a new card, whose number fields show their start values, or
    // with those fields emptied by hand: the same bytes.
    TSchedaArticolo onNewCard = TSchedaArticolo::blank();
    onNewCard.Codice = " ART-1 ";
    TSchedaArticolo emptied;
    emptied.Codice = "ART-1";
    for (const TSchedaArticolo &typed : {onNewCard, emptied}) {
        const ItemCalculations::SaveValues save = ItemCalculations::WorkOutSave(typed);
        ASSERT_FALSE(save.refusal);
        EXPECT_EQ(save.card.toRecord(), expected);
    }
}

TEST(TSchedaArticolo, DeleteLeavesABlankCardOfZeroAmounts)
{
    const QByteArray expected = RecordOf(StartValuesWith(
        {{"Codice", "SCHEDA VUOTA"}, {"Note", "Scheda disponibile per registrare nuovi dati."}}));
    EXPECT_EQ(TSchedaArticolo::blankCard().toRecord(), expected);
}

TEST(TSchedaArticolo, TheFolderFieldsComeBackThroughLoadAndSave)
{
    TSchedaArticolo card = FilledCard();
    card.Giacenza = "4";
    card.Sottoscorta = "1";
    card.Costo = "2,50";
    card.Prezzo = "10";
    card.PercIva = "22";
    card.Prezzo_con_Iva = "0";
    card.Cartella = "  C:\\Magazzino\\Foto ";
    card.CartellaDesc = "Foto dell'articolo";

    TSchedaArticolo loaded = TSchedaArticolo::fromRecord(card.toRecord());
    for (int round = 0; round < 3; ++round) {
        const ItemCalculations::SaveValues save = ItemCalculations::WorkOutSave(loaded);
        ASSERT_FALSE(save.refusal);
        loaded = TSchedaArticolo::fromRecord(save.card.toRecord());
    }
    EXPECT_EQ(loaded.Cartella, "C:\\Magazzino\\Foto");
    EXPECT_EQ(loaded.CartellaDesc, "Foto dell'articolo");
    EXPECT_EQ(loaded.Valore, "10,00");
    EXPECT_EQ(loaded.Prezzo_con_Iva, "12,20");
}

TEST(TSchedaArticolo, ACardComesBackAsItWasStoredApartFromTrimming)
{
    const TSchedaArticolo card = FilledCard();
    EXPECT_EQ(TSchedaArticolo::fromRecord(card.toRecord()), card);

    TSchedaArticolo padded = card;
    padded.Marca = "  Epson \t";
    padded.Prezzo = "12345678901234567890";
    const TSchedaArticolo loaded = TSchedaArticolo::fromRecord(padded.toRecord());
    EXPECT_EQ(loaded.Marca, "Epson");
    EXPECT_EQ(loaded.Prezzo, "123456789012345");
}

TEST(TSchedaArticolo, ARecordOfAnotherSizeGivesNoCard)
{
    EXPECT_THROW(TSchedaArticolo::fromRecord(QByteArray(4949, '\0')), ArchiveError);
    EXPECT_THROW(TSchedaArticolo::fromRecord(QByteArray(3954, '\0')), ArchiveError);
    EXPECT_EQ(TSchedaArticolo::fromRecord(QByteArray(4950, '\0')), TSchedaArticolo());
}

TEST(TSchedaArticolo, EachFieldHasItsControlInTheEditor)
{
    const QStringList &controls = ItemEditorControls();
    ASSERT_EQ(controls.size(), 28);
    EXPECT_EQ(controls[0], "txtCodice");
    EXPECT_EQ(controls[15], "txtPrezzo_con_Iva");
    EXPECT_EQ(controls[19], "txtNote");
    EXPECT_EQ(controls[20], "lblFile01");
    EXPECT_EQ(controls[25], "lblDesc03");
    EXPECT_EQ(controls[26], "lblCartella");
    EXPECT_EQ(controls[27], "lblCartellaDesc");
}

TEST(TSchedaArticolo, CardsGoThroughTheArchiveFile)
{
    TempProgramFolder folder;
    const TSchedaArticolo first = FilledCard();
    TSchedaArticolo second = TSchedaArticolo::blank();
    second.Codice = "ART-2";
    {
        RecordFile file(TSchedaArticolo::FileName, TSchedaArticolo::Size);
        EXPECT_EQ(file.append(first.toRecord()), 0);
        EXPECT_EQ(file.append(second.toRecord()), 1);
        file.close();
    }
    EXPECT_EQ(folder.read("Magazzino.pro").size(), 2 * 4950);
    RecordFile file(folder.file("Magazzino.pro"), TSchedaArticolo::Size);
    EXPECT_EQ(TSchedaArticolo::fromRecord(file.read()), first);
    EXPECT_EQ(TSchedaArticolo::fromRecord(file.read()), second);
}
