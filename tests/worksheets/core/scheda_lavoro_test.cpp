#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/core/WorkSheetRules.h"

#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

}  // namespace

// Each field at its offset with its capacity, as the archives written by the
// program have always held them.
TEST(TSchedaLavoro, FieldsLieAtTheirOffsets)
{
    struct Case {
        QString TSchedaLavoro::*member;
        qsizetype offset;
        int capacity;
    };
    const Case cases[] = {
        {&TSchedaLavoro::NumScheda, 0, 30},       {&TSchedaLavoro::Data, 31, 20},
        {&TSchedaLavoro::Pagamento, 52, 50},      {&TSchedaLavoro::Stato, 103, 50},
        {&TSchedaLavoro::Fattura, 154, 50},       {&TSchedaLavoro::Ditta, 205, 50},
        {&TSchedaLavoro::ViaDitta, 256, 50},      {&TSchedaLavoro::CapDitta, 307, 12},
        {&TSchedaLavoro::CittaDitta, 320, 50},    {&TSchedaLavoro::ProvDitta, 371, 2},
        {&TSchedaLavoro::IvaDitta, 374, 30},      {&TSchedaLavoro::CodFiscDitta, 405, 30},
        {&TSchedaLavoro::Libero01, 436, 50},      {&TSchedaLavoro::Libero02, 487, 50},
        {&TSchedaLavoro::Cliente, 538, 50},       {&TSchedaLavoro::ViaCliente, 589, 50},
        {&TSchedaLavoro::CapCliente, 640, 12},    {&TSchedaLavoro::CittaCliente, 653, 50},
        {&TSchedaLavoro::ProvCliente, 704, 2},    {&TSchedaLavoro::IvaCliente, 707, 30},
        {&TSchedaLavoro::CodFiscCliente, 738, 30}, {&TSchedaLavoro::Recapito, 769, 50},
        {&TSchedaLavoro::Email, 820, 50},         {&TSchedaLavoro::Codice, 871, 30},
        {&TSchedaLavoro::Marca, 902, 50},         {&TSchedaLavoro::OS, 953, 50},
        {&TSchedaLavoro::Processore, 1004, 50},   {&TSchedaLavoro::RAM, 1055, 50},
        {&TSchedaLavoro::Disco, 1106, 50},        {&TSchedaLavoro::Accessori, 1157, 250},
        {&TSchedaLavoro::Guasto, 1408, 250},      {&TSchedaLavoro::Dati, 1659, 250},
        {&TSchedaLavoro::Software, 1910, 250},    {&TSchedaLavoro::Password, 2161, 50},
        {&TSchedaLavoro::Intervento, 2212, 250},  {&TSchedaLavoro::Ore, 2463, 50},
        {&TSchedaLavoro::Ricambi, 2514, 250},     {&TSchedaLavoro::Garanzia, 2765, 2},
        {&TSchedaLavoro::Saldato, 2768, 2},
    };
    ASSERT_EQ(std::size(cases), WorkSheetFields.size());
    for (const Case &c : cases) {
        TSchedaLavoro sheet;
        sheet.*c.member = QString(300, u'k');
        const QByteArray record = sheet.toRecord();
        ASSERT_EQ(record.size(), 2771);
        EXPECT_EQ(static_cast<unsigned char>(record.at(c.offset)), c.capacity) << c.offset;
        EXPECT_EQ(record.mid(c.offset + 1, c.capacity), QByteArray(c.capacity, 'k')) << c.offset;
        EXPECT_EQ(record.count('k'), c.capacity) << c.offset;
    }
}

TEST(TSchedaLavoro, TheFlagsAreStoredAsSiOrNoInThreeBytes)
{
    TSchedaLavoro sheet = TSchedaLavoro::blank();
    QByteArray record = sheet.toRecord();
    EXPECT_EQ(record.mid(2765, 3), Bytes({0x02, 0x4E, 0x6F}));
    EXPECT_EQ(record.mid(2768, 3), Bytes({0x02, 0x4E, 0x6F}));

    sheet.Garanzia = sheet.Saldato = "Sì";
    record = sheet.toRecord();
    EXPECT_EQ(record.mid(2765, 3), Bytes({0x02, 0x53, 0xEC}));
    EXPECT_EQ(record.mid(2768, 3), Bytes({0x02, 0x53, 0xEC}));
    EXPECT_EQ(TSchedaLavoro::fromRecord(record).Saldato, "Sì");
}

// Loading a flag: "Sì" ticks its box, "No" clears it, anything else leaves it.
TEST(TSchedaLavoro, AStoredFlagTicksClearsOrLeavesItsBox)
{
    const std::pair<QByteArray, std::optional<bool>> cases[] = {
        {Bytes({0x02, 0x53, 0xEC}), true},
        {Bytes({0x02, 0x4E, 0x6F}), false},
        {Bytes({0x02, 0x53, 0x69}), std::nullopt},  // "Si"
        {Bytes({0x02, 0x6E, 0x6F}), std::nullopt},  // "no"
        {Bytes({0x01, 0x58, 0x00}), std::nullopt},  // "X"
        {Bytes({0x00, 0x00, 0x00}), std::nullopt},  // never written
    };
    for (const auto &[stored, ticks] : cases) {
        QByteArray record = TSchedaLavoro::blank().toRecord();
        record.replace(2768, 3, stored);
        EXPECT_EQ(FlagTicks(TSchedaLavoro::fromRecord(record).Saldato), ticks) << stored.toHex().toStdString();
    }
}

TEST(TSchedaLavoro, TheArchiveOfAYearIsNamedAfterItInTheProgramFolder)
{
    TempProgramFolder folder;
    EXPECT_EQ(TSchedaLavoro::ArchivePath("2024"), folder.file("2024.lav"));
    EXPECT_FALSE(TSchedaLavoro::ArchivePath("../x"));
    EXPECT_FALSE(TSchedaLavoro::ArchivePath("202"));
    EXPECT_FALSE(folder.exists("2024.lav"));  // naming the archive creates nothing
}

// The editor shows field i in control i, and its card holds exactly those
// controls.
TEST(TSchedaLavoro, EachFieldHasItsControlInTheEditor)
{
    const QStringList &controls = WorkSheetEditorControls();
    ASSERT_EQ(controls.size(), 39);
    EXPECT_EQ(controls.first(), "txtNumScheda");
    EXPECT_EQ(controls[WorkSheetField("CodFiscCliente")], "txtCodFiscCliente");
    EXPECT_EQ(controls[WorkSheetField("Ricambi")], "txtRicambi");
    EXPECT_EQ(controls[37], "chkGaranzia");
    EXPECT_EQ(controls[38], "chkSaldato");

    QSet<QString> card;
    for (const WorkSheetRules::EditorEntry &entry : WorkSheetRules::EditorEntries())
        card.insert(entry.control);
    EXPECT_EQ(card, QSet<QString>(controls.begin(), controls.end()));
}
