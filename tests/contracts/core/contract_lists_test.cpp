#include "contracts/core/ContractLists.h"
#include "shared/core/RecordFile.h"

#include "contracts/ContractCards.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace ContractLists;

namespace {

const QDate kToday(2026, 3, 15);

// The stored record of a card with one field's bytes put in by hand, as
// another program or a damaged file may hold them.
QByteArray WithRawField(const TSchedaContratto &card, int field, const QByteArray &bytes)
{
    QByteArray record = card.toRecord();
    const FieldSlot slot = ContractLayout.slot(std::size_t(field));
    record[slot.offset] = char(bytes.size());
    record.replace(slot.offset + 1, bytes.size(), bytes);
    return record;
}

// The controls of frmContratti after a list's hand-backs of these records,
// applied in file order as the double click applies them.
QMap<QString, QString> AfterDoubleClick(const QList<QByteArray> &records, const QString &chosen,
                                        QString (*line)(const QByteArray &))
{
    QMap<QString, QString> controls;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!ListLines::SameLine(line(records[i]), chosen))
            continue;
        for (const ListLines::ControlWrite &write : ExpiredHandBack(records[i], i + 1).writes)
            controls[write.control] = write.text;
    }
    return controls;
}

}  // namespace

TEST(ContractLines, TheColumnsOfBothLists)
{
    const QByteArray full = ContractCards::Full().toRecord();
    EXPECT_EQ(ExpiredLine(full),
              "Rossi Mario                   Tel. 0543 123456      Data stip. 01/03/2026  "
              "Data scad. 28/02/2027  Note: Rinnovare a marzo");
    EXPECT_EQ(FinderLine(full),
              "Rossi Mario                   Tel. 0543 123456      Data stip. 01/03/2026  "
              "Data scad. 28/02/2027  Ore rim. 15          Note: Rinnovare a marzo");

    // Longer texts are cut to their columns, shorter ones padded; the notes
    // are neither.
    TSchedaContratto longer = ContractCards::Full();
    longer.Cliente = "De Santis Bianchi Maria Antonietta";
    longer.Recapito = "0543 123456 (ufficio)";
    longer.Data = "1/3/2026 ore 10";
    longer.Scadenza = "5/3";
    longer.Rimanenti = "-2";
    longer.Note = "  una nota  lunga  ";
    EXPECT_EQ(FinderLine(longer.toRecord()),
              "De Santis Bianchi Maria Anto  Tel. 0543 123456 (uf  Data stip. 1/3/2026 o  "
              "Data scad. 5/3         Ore rim. -2          Note: una nota  lunga");

    // An empty card keeps every column: 104 and 125 characters.
    const QByteArray empty(TSchedaContratto::Size, '\0');
    EXPECT_EQ(ExpiredLine(empty).size(), 104);
    EXPECT_EQ(FinderLine(empty).size(), 125);
    EXPECT_TRUE(FinderLine(empty).endsWith("  Ore rim.             Note: "));
}

// Today on or after the expiry date, for current contracts only: Archivia
// trimmed is exactly "No".
TEST(ContractExpired, CurrentContractsDueTodayOrEarlier)
{
    const struct {
        QByteArray archivia;  // stored bytes
        const char *scadenza;
        RecordTake take;
    } cases[] = {
        {"No", "15/03/2026", RecordTake::Taken},     // today
        {"No", "16/03/2026", RecordTake::Left},      // tomorrow
        {"No", "14/03/2026", RecordTake::Taken},
        {"No", "1/1/1999", RecordTake::Taken},
        {"No", "5/3", RecordTake::Taken},            // a day of this year
        {"No", "20/3", RecordTake::Left},
        {"No", "14/03/26", RecordTake::Taken},
        {"S\xEC", "01/01/2020", RecordTake::Left},   // ceased
        {"no", "01/01/2020", RecordTake::Left},
        {"", "01/01/2020", RecordTake::Left},
        {"NO", "01/01/2020", RecordTake::Left},
        {"N", "01/01/2020", RecordTake::Left},
        {"S\xEC", "not a date", RecordTake::Left},   // a ceased card's date is never read
        {"No", "", RecordTake::Unreadable},
        {"No", "31/02/2026", RecordTake::Unreadable},
        {"No", "15-03-2026", RecordTake::Unreadable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archivia.toStdString() + " " + c.scadenza);
        const QByteArray record = WithRawField(ContractCards::Listed("Rossi", c.scadenza), ContractField("Archivia"),
                                               c.archivia);
        EXPECT_EQ(Expired(record, kToday), c.take);
    }
    EXPECT_EQ(Expired(TSchedaContratto::blankCard().toRecord(), kToday), RecordTake::Left);
    EXPECT_EQ(Expired(QByteArray(TSchedaContratto::Size, '\0'), kToday), RecordTake::Left);
}

// A current contract whose expiry does not read is skipped and named; the
// contracts after it are still examined.
TEST(ContractExpired, ABadDateMidFileIsNamedAndTheListGoesOn)
{
    const QList<QByteArray> records = {
        ContractCards::Listed("Zeta", "01/01/2026").toRecord(),
        ContractCards::Listed("Bad", "31/13/2026").toRecord(),
        ContractCards::Listed("Ceased", "xx", "Sì").toRecord(),
        ContractCards::Listed("alfa", "15/03/2026").toRecord(),
        ContractCards::Listed("Tomorrow", "16/03/2026").toRecord(),
        ContractCards::Listed("Empty", "").toRecord(),
    };
    QStringList lines;
    ListLines::SkippedRecords skipped = SkippedExpiries();
    for (qsizetype i = 0; i < records.size(); ++i) {
        switch (Expired(records[i], kToday)) {
        case RecordTake::Taken:
            lines.append(ExpiredLine(records[i]));
            break;
        case RecordTake::Unreadable:
            skipped.add(i + 1);
            break;
        case RecordTake::Left:
            break;
        }
    }
    ListLines::SortLines(lines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("alfa "));
    EXPECT_TRUE(lines[1].startsWith("Zeta "));
    EXPECT_EQ(skipped.warning(), "Attenzione: non sono compresi nell'elenco i contratti in archivio con una data "
                                 "di scadenza non valida (posizioni: 2, 6).");

    ListLines::SkippedRecords many = SkippedExpiries();
    EXPECT_TRUE(many.warning().isEmpty());
    for (int position = 1; position <= 21; ++position)
        many.add(position * 3);
    EXPECT_TRUE(many.warning().endsWith("(posizioni: 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, "
                                        "48, 51, 54, 57, 60, ...)."))
        << many.warning().toStdString();
}

TEST(ContractFinder, TheTenCriteriaInTheirEnterChain)
{
    QStringList criteria;
    for (const CriterionField &criterion : Criteria())
        criteria << criterion.control + " | " + criterion.label + " | "
                        + ContractFields[std::size_t(criterion.field)].name;
    EXPECT_EQ(criteria, QStringList({
                            "txtData | Data stipula (GG/MM/AAAA): | Data",
                            "txtScadenza | Data scadenza (GG/MM/AAAA): | Scadenza",
                            "txtCliente | Cognome e nome Cliente: | Cliente",
                            "txtCodFisc | Codice fiscale: | CodFisc",
                            "txtCitta | Città di residenza: | Citta",
                            "txtCorrispettivo | Corrispettivo pattuito: | Corrispettivo",
                            "txtSistemi | Sistemi operativi: | Sistemi",
                            "txtHardware | Hardware assistiti: | Hardware",
                            "txtSoftware | Software assistiti: | Software",
                            "txtNote | Note: | Note",
                        }));
}

// The cases of the finder: what each typed criterion finds in the archive.
TEST(ContractFinder, WhatTheCriteriaFind)
{
    auto card = [](const char *cliente, const char *citta, const char *data, const char *scadenza,
                   const char *corrispettivo) {
        TSchedaContratto c;
        c.Cliente = QString::fromUtf8(cliente);
        c.Citta = QString::fromUtf8(citta);
        c.Data = data;
        c.Scadenza = scadenza;
        c.Corrispettivo = corrispettivo;
        return c.toRecord();
    };
    const QList<QByteArray> archive = {
        card("ROSSI MARIO", "città di Castello", "12/04/2014", "11/04/2015", "150,00"),
        card("De Rossi", "Forlì", "01/05/2015", "30/05/2016", "1150,00"),
        card("Bianchi Anna", "CITTÀ della Pieve", "03/02/2014", "02/05/2014", "90,00"),
        card("Verdi", "Roma", "1/5/2016", "1/6/2017", "250,50"),
        TSchedaContratto::blankCard().toRecord(),
    };
    const int cliente = ContractField("Cliente"), citta = ContractField("Citta"), data = ContractField("Data"),
              scadenza = ContractField("Scadenza"), prezzo = ContractField("Corrispettivo");
    const struct {
        QList<ListLines::Criterion> typed;
        QList<int> found;  // positions from 1
    } cases[] = {
        {{}, {1, 2, 3, 4, 5}},
        {{{"   ", cliente}}, {1, 2, 3, 4, 5}},
        {{{"rossi", cliente}}, {1, 2}},
        {{{"CITTÀ", citta}}, {3}},
        {{{"città", citta}}, {1}},
        {{{"2014", data}}, {1, 3}},
        {{{"/05/", scadenza}}, {2, 3}},
        {{{"150", prezzo}}, {1, 2}},
        {{{"rossi ", cliente}}, {1}},
        {{{"rossi", cliente}, {"forl", citta}}, {2}},
        {{{"rossi", cliente}, {"roma", citta}}, {}},
        {{{"scheda vuota", cliente}}, {5}},
    };
    for (const auto &c : cases) {
        const ListLines::Criteria criteria(c.typed);
        QList<int> found;
        for (int i = 0; i < archive.size(); ++i) {
            if (criteria.matches([&](int field) { return Field(archive[i], field); }))
                found.append(i + 1);
        }
        EXPECT_EQ(found, c.found) << (c.typed.isEmpty() ? "" : c.typed[0].typed.toStdString());
    }
}

// A double click loads every field, the box, the attachments and the card
// number; the finder only for its key.
TEST(ContractHandBack, TheWholeCardAndItsNumber)
{
    const TSchedaContratto full = ContractCards::Full();
    const HandBack load = EditorLoad(full, 12);
    EXPECT_EQ(load.window, "frmContratti");
    ASSERT_EQ(load.writes.size(), 33);
    const QStringList &controls = ContractEditorControls();
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(load.writes[i].control, controls[i]);
    EXPECT_EQ(load.writes[0].text, "01/03/2026");
    EXPECT_EQ(load.writes[25], (ListLines::ControlWrite{"chkArchivia", "No"}));
    EXPECT_EQ(load.writes[26], (ListLines::ControlWrite{"lblFile01", "/home/negozio/contratti/rossi.pdf"}));
    EXPECT_EQ(load.writes[29], (ListLines::ControlWrite{"lblDesc01", "Contratto firmato"}));
    EXPECT_EQ(load.writes[32], (ListLines::ControlWrite{"lblPosizione", "12"}));

    const QByteArray record = full.toRecord();
    ASSERT_TRUE(FinderHandBack(" contratti ", record, 12));
    EXPECT_EQ(FinderHandBack(" contratti ", record, 12)->writes, load.writes);
    EXPECT_FALSE(FinderHandBack("Contratti", record, 12));
    EXPECT_FALSE(FinderHandBack("anagrafica", record, 12));
    EXPECT_FALSE(FinderHandBack("", record, 12));
    EXPECT_EQ(ExpiredHandBack(record, 12).writes, load.writes);
}

// Two contracts with equal lines both appear; a double click on either loads
// the later one in the file, even a ceased one the expired list never showed.
TEST(ContractHandBack, TwoEqualLinesLoadTheLaterCard)
{
    TSchedaContratto first = ContractCards::Listed("Rossi Mario Giuseppe Antonio Primo", "01/01/2026");
    first.Luogo = "Forlì";
    TSchedaContratto second = ContractCards::Listed("Rossi Mario Giuseppe Antonio Secondo", "01/01/2026", "Sì");
    second.Luogo = "Cesena";
    const QList<QByteArray> records = {first.toRecord(), ContractCards::Full().toRecord(), second.toRecord()};
    ASSERT_EQ(ExpiredLine(records[0]), ExpiredLine(records[2]));
    EXPECT_EQ(Expired(records[2], kToday), RecordTake::Left);

    const QMap<QString, QString> editor = AfterDoubleClick(records, ExpiredLine(records[0]), ExpiredLine);
    EXPECT_EQ(editor.value("lblPosizione"), "3");
    EXPECT_EQ(editor.value("txtLuogo"), "Cesena");
    EXPECT_EQ(editor.value("txtCliente"), "Rossi Mario Giuseppe Antonio Secondo");
    EXPECT_EQ(editor.value("chkArchivia"), "Sì");
}

// The finder reads the archive as RecordFile gives it: a file of three
// cards and a partial one lists three lines.
TEST(ContractFinder, ListsTheWholeCardsOfTheArchive)
{
    TempProgramFolder folder;
    folder.write(TSchedaContratto::FileName, ContractCards::Full().toRecord()
                                                 + TSchedaContratto::blankCard().toRecord()
                                                 + ContractCards::Listed("Verdi", "1/1/2027").toRecord()
                                                 + QByteArray(77, 'x'));
    RecordFile archive(folder.file(TSchedaContratto::FileName), TSchedaContratto::Size);
    QStringList lines;
    while (!archive.eof())
        lines.append(FinderLine(archive.read()));
    ListLines::SortLines(lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Rossi Mario"));
    EXPECT_TRUE(lines[1].startsWith("SCHEDA VUOTA "));
    EXPECT_TRUE(lines[1].endsWith("Ore rim. 0           Note: Scheda disponibile per registrare nuovi dati."));
    EXPECT_TRUE(lines[2].startsWith("Verdi"));
}
