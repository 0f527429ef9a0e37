#include "contracts/core/ContractRules.h"
#include "shared/core/TextFunctions.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace ContractRules;

namespace {

// A window of contract controls: the texts not given are empty.
struct Window {
    QMap<QString, QString> texts;

    QString operator()(const QString &control) const { return texts.value(control); }
    void apply(const QList<ControlWrite> &writes)
    {
        for (const ControlWrite &write : writes)
            texts[write.control] = write.text;
    }
};

// A card that passes every check of Save.
Window SavableCard()
{
    return {{{"txtLuogo", "Forlì"},
             {"txtCliente", "Rossi Mario"},
             {"txtDitta", "Tecnoservice"},
             {"txtData", "01/03/2026"},
             {"txtScadenza", "28/02/2027"},
             {"txtOre", "20"},
             {"txtLavorate", "5"},
             {"txtRimanenti", "20"}}};
}

const QDate kToday(2026, 3, 15);

}  // namespace

TEST(ContractHours, CalcolaSubtractsTheHoursUsed)
{
    struct Case {
        const char *ore, *lavorate, *rimanenti;  // as typed
        const char *expectedOre, *expectedLavorate, *expectedRimanenti;
    };
    const Case cases[] = {
        {"20", "5", "0", "20", "5", "15"},
        {"10", "2,5", "", "10", "2,5", "7,5"},
        {"3", "5", "9", "3", "5", "-2"},
        {"", "", "", "0", "0", "0"},
        {"  ", "4", "x", "0", "4", "-4"},
        {" 40 ", "12", "", " 40 ", "12", "28"},
        {"0,1", "0,2", "", "0,1", "0,2", "-0,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ore) + " - " + c.lavorate);
        Window window{{{"txtOre", c.ore}, {"txtLavorate", c.lavorate}, {"txtRimanenti", c.rimanenti}}};
        const HoursLeft hours = CountHours(window);
        EXPECT_TRUE(hours.counted());
        window.apply(hours.writes);
        EXPECT_EQ(window("txtOre"), QString::fromUtf8(c.expectedOre));
        EXPECT_EQ(window("txtLavorate"), QString::fromUtf8(c.expectedLavorate));
        EXPECT_EQ(window("txtRimanenti"), QString::fromUtf8(c.expectedRimanenti));
    }
}

// Hours that are no number are not zeroed: the warning names them and the
// focus goes to the first such field; only empty fields become "0".
TEST(ContractHours, HoursThatAreNoNumberAreRefusedUnchanged)
{
    Window window{{{"txtOre", "abc"}, {"txtLavorate", ""}, {"txtRimanenti", "7"}}};
    HoursLeft hours = CountHours(window);
    EXPECT_FALSE(hours.counted());
    EXPECT_EQ(hours.failed, "txtOre");
    window.apply(hours.writes);
    EXPECT_EQ(window("txtOre"), "abc");
    EXPECT_EQ(window("txtLavorate"), "0");
    EXPECT_EQ(window("txtRimanenti"), "7");

    window = Window{{{"txtOre", "10"}, {"txtLavorate", "1.5"}, {"txtRimanenti", "3"}}};
    hours = CountHours(window);
    EXPECT_EQ(hours.failed, "txtLavorate");
    EXPECT_TRUE(hours.writes.isEmpty());

    const SavePlan plan = PlanSave(Window{{{"txtOre", "abc"}}});
    EXPECT_EQ(plan.kind, SavePlan::Kind::Refused);
    EXPECT_EQ(plan.message, "Attenzione: il monte ore e le ore lavorate devono essere indicati con un numero.");
    EXPECT_EQ(plan.focus, "txtOre");
}

// The hours left keep their sign when the field is left: "-2" stays "-2".
TEST(ContractHours, LeavingTheHoursLeftKeepsANegativeNumber)
{
    const std::optional<NumberFieldRule> rule = NumberRuleFor("TfrmContratti", "txtRimanenti");
    ASSERT_TRUE(rule);
    EXPECT_EQ(Formatta("-2", *rule), "-2");
    EXPECT_EQ(Formatta("-2,5", *rule), "-3");
    EXPECT_EQ(Formatta("0040", *rule), "40");
}

// The seven checks in their order, each with its warning and its field: a
// card that fails several is refused for the first.
TEST(ContractSave, TheSevenChecksInTheirOrder)
{
    FixedClock clock(kToday);
    const QString invalid = "Attenzione: la data indicata non esiste.\n\r\n\r"
                            "Per poter salvare la scheda è necessario indicare una data valida nel formato "
                            "gg/mm/anno.";
    const struct {
        const char *control;
        const char *spoiled;  // the text that makes the card fail this check
        QString warning;
    } checks[] = {
        {"txtLuogo", "  ",
         "Attenzione: per salvare la scheda è necessario indicare il luogo della stipula del contratto."},
        {"txtCliente", "",
         "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente."},
        {"txtDitta", "\t", "Attenzione: per salvare la scheda è necessario indicare i dati della Ditta proponente."},
        {"txtData", " ",
         "Attenzione: per salvare la scheda è necessario indicare la data della stipula del contratto."},
        {"txtData", "31/04/2026", invalid},
        {"txtScadenza", "",
         "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del contratto."},
        {"txtScadenza", "1-3-2027", invalid},
    };
    const QList<SaveCheck> &table = SaveChecks();
    ASSERT_EQ(table.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(table[i].control, checks[i].control) << i;
        EXPECT_EQ(table[i].warning, checks[i].warning) << i;
    }

    // Spoiling checks i..7 at once: check i refuses, with its own field.
    for (int first = 6; first >= 0; --first) {
        Window window = SavableCard();
        for (int i = 6; i >= first; --i)
            window.texts[checks[i].control] = QString::fromUtf8(checks[i].spoiled);
        const SavePlan plan = PlanSave(window);
        SCOPED_TRACE(first);
        EXPECT_EQ(plan.kind, SavePlan::Kind::Refused);
        EXPECT_EQ(plan.message, checks[first].warning);
        EXPECT_EQ(plan.focus, checks[first].control);
        const std::optional<SaveCheck> failed = FirstFailedCheck(window);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->warning, checks[first].warning);
    }
    EXPECT_FALSE(FirstFailedCheck(SavableCard()));
}

// Save runs "Calcola" first: its writes come with every outcome, and a card
// stores the hours left just counted.
TEST(ContractSave, CalcolaRunsFirstWhateverFollows)
{
    FixedClock clock(kToday);
    Window refused = SavableCard();
    refused.texts["txtCliente"] = "";
    refused.texts["txtLavorate"] = "";
    SavePlan plan = PlanSave(refused);
    EXPECT_EQ(plan.kind, SavePlan::Kind::Refused);
    refused.apply(plan.writes);
    EXPECT_EQ(refused("txtLavorate"), "0");
    EXPECT_EQ(refused("txtRimanenti"), "20");

    Window stored = SavableCard();
    plan = PlanSave(stored);
    EXPECT_EQ(plan.kind, SavePlan::Kind::Store);
    stored.apply(plan.writes);
    const TSchedaContratto card = CardOf(stored);
    EXPECT_EQ(card.Rimanenti, "15");
    EXPECT_EQ(card.Luogo, "Forlì");
    EXPECT_EQ(card.Archivia, "No");
    stored.texts["chkArchivia"] = "Sì";
    EXPECT_EQ(CardOf(stored).Archivia, "Sì");
}

TEST(ContractSave, TheExpiryMayNotComeBeforeTheSigning)
{
    FixedClock clock(kToday);
    EXPECT_FALSE(PeriodNotice("01/03/2026", "01/03/2026"));
    EXPECT_FALSE(PeriodNotice("1/3/2026", "2/3/2026"));
    EXPECT_EQ(PeriodNotice(" 02/03/2026 ", "1/3/2026"),
              "Attenzione: la data di scadenza del contratto (1/3/2026) non può essere anteriore a quella "
              "della stipula (02/03/2026).\n\r\n\rPer poter salvare il Contratto di Assistenza è necessario "
              "indicare un intervallo di tempo valido.");
    // Dates compare as dates, not as texts.
    EXPECT_FALSE(PeriodNotice("31/12/2025", "01/01/2026"));
    EXPECT_TRUE(PeriodNotice("01/01/2027", "31/12/2026"));

    // The notice quotes the dates as typed, before any completion, and
    // nothing is written but the hours.
    Window window = SavableCard();
    window.texts["txtData"] = "5/3";
    window.texts["txtScadenza"] = "4/3/2026";
    const SavePlan plan = PlanSave(window);
    EXPECT_EQ(plan.kind, SavePlan::Kind::Notice);
    EXPECT_TRUE(plan.message.contains("(4/3/2026)") && plan.message.contains("(5/3)")) << plan.message.toStdString();
    EXPECT_TRUE(plan.focus.isEmpty());
    for (const ControlWrite &write : plan.writes)
        EXPECT_NE(write.control, "txtData");
}

// A day and a month without a year get the year they were read with, so a
// stored contract does not expire again every year; any other date is
// stored as typed.
TEST(ContractSave, ADateWithoutItsYearIsCompleted)
{
    FixedClock clock(kToday);
    const std::pair<const char *, const char *> cases[] = {
        {"5/3", "5/3/2026"},
        {" 5/3 ", "5/3/2026"},
        {"05/03", "05/03/2026"},
        {"5/3/26", "5/3/26"},
        {"5/3/2026/", "5/3/2026/"},
        {"05/03/2027", "05/03/2027"},
        {"  1/2/2026", "  1/2/2026"},
        {"31/4", "31/4"},  // no date: Save refuses it before
        {"", ""},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(CompletedDate(typed), stored) << typed;

    Window window = SavableCard();
    window.texts["txtData"] = "1/3";
    window.texts["txtScadenza"] = "28/2/27";
    const SavePlan plan = PlanSave(window);
    ASSERT_EQ(plan.kind, SavePlan::Kind::Store);
    window.apply(plan.writes);
    EXPECT_EQ(window("txtData"), "1/3/2026");
    EXPECT_EQ(window("txtScadenza"), "28/2/27");
}

TEST(ContractNew, NewKeepsThePlaceAndTheProviderAndDatesToday)
{
    FixedClock clock(kToday);
    Window window;
    for (const QString &control : ContractEditorControls())
        window.texts[control] = "old " + control;
    window.texts["chkArchivia"] = "Sì";
    window.texts["lblPosizione"] = "7";
    window.apply(NewCard());

    EXPECT_EQ(window("txtData"), "15/03/2026");
    EXPECT_EQ(window("txtLuogo"), "old txtLuogo");
    EXPECT_EQ(window("txtDitta"), "old txtDitta");
    for (const char *hours : {"txtOre", "txtLavorate", "txtRimanenti"})
        EXPECT_EQ(window(hours), "0") << hours;
    EXPECT_EQ(window("txtCorrispettivo"), "0,00");
    EXPECT_EQ(window("chkArchivia"), "No");
    EXPECT_EQ(window("lblPosizione"), "");
    for (const char *emptied : {"txtScadenza", "txtCliente", "txtCodFisc", "txtProv", "txtEmail", "txtAntivirus",
                                "txtPagamento", "txtTitolare", "txtNote", "lblFile01", "lblDesc03"})
        EXPECT_EQ(window(emptied), "") << emptied;
    EXPECT_EQ(kNewCardFocus, "txtScadenza");
}

// A renewal: new dates to type, the whole package again, current, without
// the attachments, and not stored yet.
TEST(ContractNew, DuplicatePreparesTheRenewal)
{
    Window window = SavableCard();
    window.texts["txtOre"] = " 40 ";
    window.texts["txtLavorate"] = "12";
    window.texts["txtRimanenti"] = "28";
    window.texts["chkArchivia"] = "Sì";
    window.texts["lblFile02"] = "/tmp/a.pdf";
    window.texts["lblDesc02"] = "contratto firmato";
    window.texts["lblPosizione"] = "3";
    window.apply(DuplicateCard(window));

    EXPECT_EQ(window("txtData"), "");
    EXPECT_EQ(window("txtScadenza"), "");
    EXPECT_EQ(window("txtOre"), " 40 ");
    EXPECT_EQ(window("txtLavorate"), "0");
    EXPECT_EQ(window("txtRimanenti"), "40");
    EXPECT_EQ(window("chkArchivia"), "No");
    EXPECT_EQ(window("lblFile02"), "");
    EXPECT_EQ(window("lblDesc02"), "");
    EXPECT_EQ(window("lblPosizione"), "");
    EXPECT_EQ(window("txtCliente"), "Rossi Mario");
    EXPECT_EQ(window("txtLuogo"), "Forlì");
    EXPECT_EQ(kDuplicateFocus, "txtData");
}
