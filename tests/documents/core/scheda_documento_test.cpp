#include "documents/core/SchedaDocumento.h"

#include "shared/core/ArchiveError.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using Rows = TSchedaDocumento::Rows;

// One field of the record: a single member, or row `row` (1-based) of a
// family.
struct Place {
    const char *what;
    QString TSchedaDocumento::*single;
    Rows TSchedaDocumento::*rows;
    int row;
    qsizetype offset;
    int capacity;

    QString &in(TSchedaDocumento &document) const
    {
        return single ? document.*single : (document.*rows)[std::size_t(row - 1)];
    }
};

Place Single(const char *what, QString TSchedaDocumento::*member, qsizetype offset, int capacity)
{
    return {what, member, nullptr, 0, offset, capacity};
}

Place Row(const char *what, Rows TSchedaDocumento::*family, int row, qsizetype offset, int capacity)
{
    return {what, nullptr, family, row, offset, capacity};
}

// Every field but the rows in between their first and last: offsets and
// capacities as the archive format gives them.
const Place kPlaces[] = {
    Single("NumFatt", &TSchedaDocumento::NumFatt, 0, 30),
    Single("Data", &TSchedaDocumento::Data, 31, 20),
    Single("Ditta", &TSchedaDocumento::Ditta, 52, 50),
    Single("ViaDitta", &TSchedaDocumento::ViaDitta, 103, 50),
    Single("CapDitta", &TSchedaDocumento::CapDitta, 154, 12),
    Single("CittaDitta", &TSchedaDocumento::CittaDitta, 167, 50),
    Single("ProvDitta", &TSchedaDocumento::ProvDitta, 218, 2),
    Single("IvaDitta", &TSchedaDocumento::IvaDitta, 221, 30),
    Single("CodFiscDitta", &TSchedaDocumento::CodFiscDitta, 252, 30),
    Single("Libero01", &TSchedaDocumento::Libero01, 283, 50),
    Single("Libero02", &TSchedaDocumento::Libero02, 334, 50),
    Single("Cliente", &TSchedaDocumento::Cliente, 385, 50),
    Single("ViaCliente", &TSchedaDocumento::ViaCliente, 436, 50),
    Single("CapCliente", &TSchedaDocumento::CapCliente, 487, 12),
    Single("CittaCliente", &TSchedaDocumento::CittaCliente, 500, 50),
    Single("ProvCliente", &TSchedaDocumento::ProvCliente, 551, 2),
    Single("IvaCliente", &TSchedaDocumento::IvaCliente, 554, 30),
    Single("CodFiscCliente", &TSchedaDocumento::CodFiscCliente, 585, 30),
    Single("Riferimenti", &TSchedaDocumento::Riferimenti, 616, 50),
    Single("Pagamento", &TSchedaDocumento::Pagamento, 667, 50),
    Single("Banca", &TSchedaDocumento::Banca, 718, 50),
    Single("Iban", &TSchedaDocumento::Iban, 769, 50),
    Single("MemCodice", &TSchedaDocumento::MemCodice, 820, 30),
    Single("MemMarca", &TSchedaDocumento::MemMarca, 851, 50),
    Single("MemOS", &TSchedaDocumento::MemOS, 902, 50),
    Single("MemProcessore", &TSchedaDocumento::MemProcessore, 953, 50),
    Single("MemRAM", &TSchedaDocumento::MemRAM, 1004, 50),
    Single("MemDisco", &TSchedaDocumento::MemDisco, 1055, 50),
    Row("Quant01", &TSchedaDocumento::Quant, 1, 1106, 6),
    Row("Quant30", &TSchedaDocumento::Quant, 30, 1309, 6),
    Row("Codice01", &TSchedaDocumento::Codice, 1, 1316, 20),
    Row("Codice30", &TSchedaDocumento::Codice, 30, 1925, 20),
    Row("Desc01", &TSchedaDocumento::Desc, 1, 1946, 55),
    Row("Desc30", &TSchedaDocumento::Desc, 30, 3570, 55),
    Row("Prezzo01", &TSchedaDocumento::Prezzo, 1, 3626, 10),
    Row("Prezzo30", &TSchedaDocumento::Prezzo, 30, 3945, 10),
    Row("PercSconto01", &TSchedaDocumento::PercSconto, 1, 3956, 6),
    Row("PercSconto30", &TSchedaDocumento::PercSconto, 30, 4159, 6),
    Row("Importo01", &TSchedaDocumento::Importo, 1, 4166, 10),
    Row("Importo30", &TSchedaDocumento::Importo, 30, 4485, 10),
    Row("Es01", &TSchedaDocumento::Es, 1, 4496, 2),
    Row("Es30", &TSchedaDocumento::Es, 30, 4583, 2),
    Single("TotImponibile", &TSchedaDocumento::TotImponibile, 4586, 10),
    Single("PercIva", &TSchedaDocumento::PercIva, 4597, 10),
    Single("TotImposta", &TSchedaDocumento::TotImposta, 4608, 10),
    Single("TotIva", &TSchedaDocumento::TotIva, 4619, 10),
    Single("TotEsente", &TSchedaDocumento::TotEsente, 4630, 10),
    Single("TotFattura", &TSchedaDocumento::TotFattura, 4641, 10),
    Single("Note", &TSchedaDocumento::Note, 4652, 250),
    Single("Saldata", &TSchedaDocumento::Saldata, 4903, 2),
};

QByteArray Bytes(std::initializer_list<unsigned char> bytes)
{
    QByteArray result;
    for (unsigned char b : bytes)
        result.append(char(b));
    return result;
}

}  // namespace

TEST(TSchedaDocumento, FieldsLieAtTheirOffsets)
{
    for (const Place &place : kPlaces) {
        TSchedaDocumento document;
        place.in(document) = QString(300, u'k');
        const QByteArray record = document.toRecord();
        ASSERT_EQ(record.size(), 4906);
        EXPECT_EQ(static_cast<unsigned char>(record.at(place.offset)), place.capacity) << place.what;
        EXPECT_EQ(record.mid(place.offset + 1, place.capacity), QByteArray(place.capacity, 'k'))
            << place.what;
        EXPECT_EQ(record.count('k'), place.capacity) << place.what;

        // And back, from the bytes alone.
        const TSchedaDocumento loaded = TSchedaDocumento::fromRecord(record);
        TSchedaDocumento expected;
        place.in(expected) = QString(place.capacity, u'k');
        EXPECT_EQ(loaded, expected) << place.what;
    }
}

TEST(TSchedaDocumento, FlagsAreStoredInWindows1252)
{
    TSchedaDocumento document;
    document.Es[0] = YesNo::Si;
    document.Es[29] = YesNo::No;
    document.Saldata = QStringLiteral("Sì");
    const QByteArray record = document.toRecord();
    EXPECT_EQ(record.mid(4496, 3), Bytes({0x02, 0x53, 0xEC}));
    EXPECT_EQ(record.mid(4583, 3), Bytes({0x02, 0x4E, 0x6F}));
    EXPECT_EQ(record.mid(4903, 3), Bytes({0x02, 0x53, 0xEC}));
    EXPECT_EQ(TSchedaDocumento::fromRecord(record), document);
}

TEST(TSchedaDocumento, TextsAreTrimmedAndCutToTheirRoom)
{
    TSchedaDocumento document;
    const QString sixty = QStringLiteral("Scheda madre ATX con processore e dissipatore, montaggio 123");
    ASSERT_EQ(sixty.size(), 60);
    document.Desc[4] = sixty;
    document.Cliente = QStringLiteral("  Rossi Mario\t ");
    document.Prezzo[11] = QStringLiteral(" 12,50 ");

    const QByteArray record = document.toRecord();
    EXPECT_EQ(record.mid(1946 + 4 * 56, 56), char(55) + sixty.left(55).toLatin1());
    EXPECT_EQ(record.mid(385, 12), char(11) + QByteArray("Rossi Mario"));
    EXPECT_EQ(record.at(385 + 12), '\0');

    const TSchedaDocumento loaded = TSchedaDocumento::fromRecord(record);
    EXPECT_EQ(loaded.Desc[4], sixty.left(55));
    EXPECT_EQ(loaded.Cliente, "Rossi Mario");
    EXPECT_EQ(loaded.Prezzo[11], "12,50");
}

TEST(TSchedaDocumento, AStoredFlagOtherThanSiOrNoLeavesItsBoxAlone)
{
    // The flags as an older copy or a hand-made archive may hold them.
    TSchedaDocumento stored;
    stored.Es[6] = QStringLiteral("X");
    stored.Es[7] = QStringLiteral("si");
    stored.Saldata = QString();
    const TSchedaDocumento loaded = TSchedaDocumento::fromRecord(stored.toRecord());
    EXPECT_EQ(loaded.Es[6], "X");
    EXPECT_EQ(loaded.Es[7], "si");

    EXPECT_EQ(DocumentFlag(QStringLiteral("Sì")), true);
    EXPECT_EQ(DocumentFlag(QStringLiteral("No")), false);
    for (const QString &foreign : {loaded.Es[6], loaded.Es[7], loaded.Saldata, QStringLiteral("SÌ"),
                                   QStringLiteral("NO"), QStringLiteral("Si")})
        EXPECT_EQ(DocumentFlag(foreign), std::nullopt) << foreign.toStdString();
}

TEST(TSchedaDocumento, ARecordOfAnotherSizeGivesNoDocument)
{
    const QByteArray record = TSchedaDocumento().toRecord();
    EXPECT_THROW(TSchedaDocumento::fromRecord(record.left(4905)), ArchiveError);
    EXPECT_THROW(TSchedaDocumento::fromRecord(record + '\0'), ArchiveError);
}

TEST(TSchedaDocumento, EveryFieldHasItsControlInRecordOrder)
{
    QStringList expected = {"txtNumFatt",     "txtData",         "txtDitta",        "txtViaDitta",
                            "txtCapDitta",    "txtCittaDitta",   "txtProvDitta",    "txtIvaDitta",
                            "txtCodFiscDitta", "txtLibero01",    "txtLibero02",     "txtCliente",
                            "txtViaCliente",  "txtCapCliente",   "txtCittaCliente", "txtProvCliente",
                            "txtIvaCliente",  "txtCodFiscCliente", "txtRiferimenti", "txtPagamento",
                            "txtBanca",       "txtIban",         "memCodice",       "memMarca",
                            "memOS",          "memProcessore",   "memRAM",          "memDisco"};
    for (const char *stem :
         {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto", "chkEs"}) {
        for (int row = 1; row <= 30; ++row)
            expected << QString::fromLatin1(stem) + (row < 10 ? "0" : "") + QString::number(row);
    }
    expected << QStringList{"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva",
                            "txtTotEsente",     "txtTotFattura", "txtNote",   "chkSaldata"};

    const QStringList &controls = DocumentEditorControls();
    EXPECT_EQ(controls, expected);
    EXPECT_EQ(QSet<QString>(controls.begin(), controls.end()).size(), 246);
    EXPECT_EQ(controls.value(DocumentField("Quant", 1)), "txtQuant01");
    EXPECT_EQ(controls.value(DocumentField("Es", 30)), "chkEs30");
    EXPECT_EQ(DocumentRowControl(QStringLiteral("txtDesc"), 7), "txtDesc07");
}
