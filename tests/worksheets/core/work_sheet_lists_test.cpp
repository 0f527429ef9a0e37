#include "worksheets/core/WorkSheetLists.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace WorkSheetLists;

namespace {

QString Blanks(int n)
{
    return QString(n, u' ');
}

TSchedaLavoro Sheet(const QString &number, const QString &date, const QString &customer)
{
    TSchedaLavoro sheet = TSchedaLavoro::blank();
    sheet.NumScheda = number;
    sheet.Data = date;
    sheet.Cliente = customer;
    return sheet;
}

// The records a list window shows, and what its double click loads: every
// record whose line equals the chosen line hands itself back in archive
// order, so the last of equal lines stays.
std::optional<HandBack> DoubleClick(const QList<TSchedaLavoro> &archive, const QString &chosen,
                                    const QString &key)
{
    std::optional<HandBack> loaded;
    for (qsizetype i = 0; i < archive.size(); ++i) {
        const QByteArray record = archive[i].toRecord();
        if (!ListLines::SameLine(Line(record), chosen))
            continue;
        if (auto handBack = FinderHandBack(key, TSchedaLavoro::fromRecord(record), i + 1))
            loaded = handBack;
    }
    return loaded;
}

QString Written(const HandBack &handBack, const QString &control)
{
    for (const ControlWrite &write : handBack.writes) {
        if (write.control == control)
            return write.text;
    }
    return "<not written>";
}

}  // namespace

// The number and the date share one column of 22 with their prefix: the
// year is cut, and a longer number cuts more of the date.
TEST(WorkSheetLists, TheLineAsTheListsShowIt)
{
    TSchedaLavoro sheet = Sheet(" 12 ", "05/03/2024", "Rossi Mario");
    sheet.Recapito = "333 1234567";
    sheet.IvaCliente = "01234567890";
    sheet.Intervento = "Sostituito alimentatore";
    sheet.Stato = "Riparato";
    EXPECT_EQ(Line(sheet.toRecord()),
              "Scheda n. 12 del 05/03  Cliente: Rossi Mario" + Blanks(15) + "  Tel. 333 1234567 "
                  + "  P.I. 01234567890  Sostituito alimentatore" + Blanks(17) + "  Stato: Riparato");

    sheet.NumScheda = "123";
    EXPECT_TRUE(Line(sheet.toRecord()).startsWith("Scheda n. 123 del 05/0  Cliente: Rossi Mario"));

    // A short number and no date: the column is padded.
    EXPECT_TRUE(Line(Sheet("7", "", "").toRecord()).startsWith("Scheda n. 7 del" + Blanks(7) + "  Cliente: "));
}

TEST(WorkSheetLists, LongFieldsAreCutButNotTheStatus)
{
    TSchedaLavoro sheet = Sheet("1", "01/01/2024", "Bianchi Giovanni Battista Srl");  // 29 characters
    sheet.Cliente += "X";                                                               // 30
    sheet.Recapito = "0212345678901234";
    sheet.IvaCliente = "012345678901234";
    sheet.Intervento = QString(60, u'i');
    sheet.Stato = "In attesa dei ricambi dal fornitore: richiamare";  // 47 characters
    const QString line = Line(sheet.toRecord());
    EXPECT_EQ(line, "Scheda n. 1 del 01/01/  Cliente: Bianchi Giovanni Battista   Tel. 021234567890  P.I. "
                    "01234567890  " + QString(40, u'i')
                    + "  Stato: In attesa dei ricambi dal fornitore: richiamare");
    EXPECT_EQ(line.indexOf("  Stato: "), 22 + 11 + 26 + 7 + 12 + 7 + 11 + 2 + 40);
}

// The criteria in the order of their Enter chain, each with its label and
// the field it looks in.
TEST(WorkSheetLists, TheFinderCriteriaLookInTheirFields)
{
    const QList<CriterionField> expected = {
        {"txtStato", "Stato lavori:", WorkSheetField("Stato")},
        {"txtData", "Data emissione Scheda Lavoro (GG/MM/AAAA):", WorkSheetField("Data")},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", WorkSheetField("Cliente")},
        {"txtCitta", "Città:", WorkSheetField("CittaCliente")},
        {"txtCodFiscCliente", "Codice fiscale:", WorkSheetField("CodFiscCliente")},
        {"txtIvaCliente", "Partita IVA:", WorkSheetField("IvaCliente")},
        {"txtCodice", "Codice articolo:", WorkSheetField("Codice")},
        {"txtMarca", "Marca e modello:", WorkSheetField("Marca")},
        {"txtIntervento", "Intervento tecnico eseguito:", WorkSheetField("Intervento")},
        {"txtRicambi", "Ricambi sostituiti:", WorkSheetField("Ricambi")},
    };
    const QList<CriterionField> &criteria = Criteria();
    ASSERT_EQ(criteria.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(criteria[i].control, expected[i].control);
        EXPECT_EQ(criteria[i].label, expected[i].label);
        EXPECT_EQ(criteria[i].field, expected[i].field) << expected[i].control.toStdString();
    }
}

TEST(WorkSheetLists, TheStatusIsFoundAnywhereInIt)
{
    const QStringList states{"In attesa", "In riparazione", "Non riparabile", "Riparato"};
    const int stato = Criteria().front().field;
    const auto found = [&](const QString &typed) {
        const ListLines::Criteria search({{typed, stato}});
        QStringList matched;
        for (const QString &state : states) {
            TSchedaLavoro sheet;
            sheet.Stato = state;
            const QByteArray record = sheet.toRecord();
            if (search.matches([&](int field) { return Field(record, field); }))
                matched.append(state);
        }
        return matched;
    };
    EXPECT_EQ(found("ripar"), (QStringList{"In riparazione", "Non riparabile", "Riparato"}));
    EXPECT_EQ(found("Riparato"), QStringList{"Riparato"});
    EXPECT_EQ(found("RIPARATO"), QStringList{"Riparato"});
}

TEST(WorkSheetLists, TheUnpaidListTakesTheSheetsSavedAsNotPaid)
{
    const std::pair<QString, bool> cases[] = {
        {"No", true}, {" No ", true}, {"Sì", false}, {"", false}, {"no", false}, {"NO", false},
    };
    for (const auto &[saldato, listed] : cases) {
        TSchedaLavoro sheet = TSchedaLavoro::blank();
        sheet.Saldato = saldato;
        EXPECT_EQ(Unpaid(sheet.toRecord()), listed) << saldato.toStdString();
    }
}

// A chosen sheet is loaded whole, as browsing loads it, with its number.
TEST(WorkSheetLists, AChosenSheetIsLoadedIntoTheEditor)
{
    TSchedaLavoro sheet = Sheet("12", "05/03/2024", "Rossi Mario");
    sheet.Ditta = "Rossi Computer";
    sheet.Ricambi = "Alimentatore 500W";
    sheet.Garanzia = "Sì";
    const HandBack load = EditorLoad(TSchedaLavoro::fromRecord(sheet.toRecord()), 4);
    EXPECT_EQ(load.window, "frmLavoro");
    ASSERT_EQ(load.writes.size(), 40);
    EXPECT_EQ(load.writes[0], (ControlWrite{"txtNumScheda", "12"}));
    EXPECT_EQ(load.writes[5], (ControlWrite{"txtDitta", "Rossi Computer"}));
    EXPECT_EQ(load.writes[36], (ControlWrite{"txtRicambi", "Alimentatore 500W"}));
    EXPECT_EQ(load.writes[37], (ControlWrite{"chkGaranzia", "Sì"}));
    EXPECT_EQ(load.writes[38], (ControlWrite{"chkSaldato", "No"}));
    EXPECT_EQ(load.writes[39], (ControlWrite{"lblPosizione", "4"}));
}

// Two sheets that differ only outside their line: the double click loads
// the later one, and only for the editor's own key.
TEST(WorkSheetLists, TheLaterOfEqualLinesIsLoadedForTheKeyLavoroOnly)
{
    TSchedaLavoro first = Sheet("3", "01/02/2024", "Verdi Anna");
    first.Guasto = "Schermo rotto";
    TSchedaLavoro other = Sheet("4", "01/02/2024", "Neri Luca");
    TSchedaLavoro second = first;
    second.Guasto = "Tastiera";
    second.Saldato = "Sì";
    const QList<TSchedaLavoro> archive{first, other, second, other};
    const QString chosen = Line(first.toRecord());
    ASSERT_EQ(chosen, Line(second.toRecord()));

    for (const char *key : {"Lavoro", " Lavoro "}) {
        const std::optional<HandBack> loaded = DoubleClick(archive, chosen, key);
        ASSERT_TRUE(loaded) << key;
        EXPECT_EQ(Written(*loaded, "txtGuasto"), "Tastiera");
        EXPECT_EQ(Written(*loaded, "chkSaldato"), "Sì");
        EXPECT_EQ(Written(*loaded, "lblPosizione"), "3");
    }
    for (const char *key : {"lavoro", "LAVORO", "", "Lavoro2", "computer"})
        EXPECT_FALSE(DoubleClick(archive, chosen, key)) << key;
}
