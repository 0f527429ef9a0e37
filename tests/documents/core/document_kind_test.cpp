/*
 * Checks the table of values that KindValues returns for each of the three document kinds: quote,
 * invoice and receipt. The file-scope tables are indexed by the kind's position in kKinds. Column
 * k of each kLines entry and row k of kHints belong to kKinds[k], so all of these tables must keep
 * the same kind order. Each test asks KindValues for a kind and compares the text fields, the
 * hints, the row keys and the extra commands with these tables. Numbers and colours are checked
 * one by one.
 */
#include "documents/core/DocumentKind.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The order here is the index k used by every expected array below. Reordering it without
// reordering them would compare one kind's values with another kind's texts.
constexpr TTipoDocumento kKinds[] = {TTipoDocumento::tdPreventivo, TTipoDocumento::tdFattura,
                                     TTipoDocumento::tdRicevuta};

// One value of the kind table, for the quote, the invoice and the receipt.
struct Line {
    // A pointer to a QString member of DocumentKindValues, so one loop can read any field through
    // values.*(line.value).
    QString DocumentKindValues::*value;
    // Only printed in a failure message, so a mismatch names the field rather than its table
    // position.
    const char *name;
    // UTF-8 source text for the quote, the invoice and the receipt, in kKinds order. It is
    // converted with fromUtf8 because some entries hold accented letters such as "Sì" and "è".
    std::array<const char *, 3> expected;
};

// Each QString field of the kind table is checked only if it has a line here. A new text field
// needs its own entry, while the numeric and colour fields are asserted separately after the loop.
const Line kLines[] = {
    {&DocumentKindValues::editorClass, "editorClass", {"TfrmPreventivi", "TfrmFatture", "TfrmRicevute"}},
    {&DocumentKindValues::editorInstance, "editorInstance", {"frmPreventivi", "frmFatture", "frmRicevute"}},
    {&DocumentKindValues::extension, "extension", {".pre", ".fat", ".ric"}},
    {&DocumentKindValues::caption, "caption",
     {" Tecnodesk - Emissione Preventivi", " Tecnodesk - Emissione Fatture", " Tecnodesk - Emissione Ricevute"}},
    {&DocumentKindValues::captionPrefix, "captionPrefix",
     {" Tecnodesk - Emissione Preventivi anno ", " Tecnodesk - Emissione Fatture anno ",
      " Tecnodesk - Emissione Ricevute anno "}},
    {&DocumentKindValues::numberLabel, "numberLabel", {"PREVENTIVO N.", "FATTURA N.", "RICEVUTA N."}},
    {&DocumentKindValues::totalLabel, "totalLabel", {"TOTALE PREVENTIVO:", "TOTALE FATTURA:", "TOTALE RICEVUTA:"}},
    {&DocumentKindValues::statusCaption, "statusCaption", {"In sospeso", "Saldata", "Saldata"}},
    {&DocumentKindValues::openValue, "openValue", {"Sì", "No", "No"}},
    {&DocumentKindValues::openListClass, "openListClass", {"TfrmSospesePre", "TfrmSospese", "TfrmSospeseRic"}},
    {&DocumentKindValues::openListCaption, "openListCaption",
     {"Riepilogo preventivi in sospeso", "Riepilogo fatture non saldate", "Riepilogo ricevute non saldate"}},
    {&DocumentKindValues::openListBanner, "openListBanner",
     {"RIEPILOGO PREVENTIVI IN SOSPESO", "RIEPILOGO FATTURE NON SALDATE", "RIEPILOGO RICEVUTE NON SALDATE"}},
    {&DocumentKindValues::numberingSection, "numberingSection",
     {"Numerazione Preventivi", "Numerazione Fatture", "Numerazione Ricevute"}},
    {&DocumentKindValues::numberingCaption, "numberingCaption",
     {"Impostazione inizio numerazione preventivi", "Impostazione inizio numerazione fatture",
      "Impostazione inizio numerazione ricevute"}},
    {&DocumentKindValues::callerKey, "callerKey", {"preventivi", "fatture", "ricevute"}},
    {&DocumentKindValues::rowKeyPrefix, "rowKeyPrefix", {"pre_art_", "fat_art_", "ric_art_"}},
    {&DocumentKindValues::numberRequired, "numberRequired",
     {"Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.",
      "Attenzione: per salvare la scheda è necessario indicare il numero della fattura.",
      "Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."}},
    {&DocumentKindValues::dateRequired, "dateRequired",
     {"Attenzione: per salvare la scheda è necessario indicare la data del preventivo.",
      "Attenzione: per salvare la scheda è necessario indicare la data della fattura.",
      "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."}},
    {&DocumentKindValues::finderClass, "finderClass",
     {"TfrmTrovaPreventivi", "TfrmTrovaFatture", "TfrmTrovaRicevute"}},
    {&DocumentKindValues::finderCaption, "finderCaption",
     {" Trova preventivi in archivio", " Trova fatture in archivio", " Trova ricevute in archivio"}},
    {&DocumentKindValues::finderNumberLabel, "finderNumberLabel", {"PREVENTIVO N.", "FATTURA N.", "RICEVUTA N."}},
    {&DocumentKindValues::finderPrintTitle, "finderPrintTitle",
     {"Riepilogo preventivi emessi", "Riepilogo fatture emesse", "Riepilogo ricevute emesse"}},
    {&DocumentKindValues::listPrefix, "listPrefix", {"Prev. n. ", "Fatt. n. ", "Ric. n. "}},
    {&DocumentKindValues::printClass, "printClass", {"TfrmStampaPre", "TfrmStampaFat", "TfrmStampaRic"}},
    {&DocumentKindValues::printCaption, "printCaption", {"Stampa preventivo", "Stampa fattura", "Stampa ricevuta"}},
    {&DocumentKindValues::printTitle, "printTitle", {"STAMPA PREVENTIVO", "STAMPA FATTURA", "STAMPA RICEVUTA"}},
    {&DocumentKindValues::printedNumber, "printedNumber", {"PREVENTIVO N. ", "FATTURA N. ", "RICEVUTA N. "}},
    {&DocumentKindValues::printedTotal, "printedTotal", {"TOTALE PREVENTIVO", "TOTALE FATTURA", "TOTALE RICEVUTA"}},
    {&DocumentKindValues::exportClass, "exportClass", {"TfrmExpPreventivi", "TfrmExpFatture", "TfrmExpRicevute"}},
    {&DocumentKindValues::exportCaption, "exportCaption",
     {" Esporta archivio preventivi in Microsoft Excel", " Esporta archivio fatture in Microsoft Excel",
      " Esporta archivio ricevute in Microsoft Excel"}},
    {&DocumentKindValues::exportFile, "exportFile", {"Preventivi.xls", "Fatture.xls", "Ricevute.xls"}},
    {&DocumentKindValues::exportSheet, "exportSheet",
     {"Riepilogo annuale preventivi", "Riepilogo annuale fatture", "Riepilogo annuale ricevute"}},
    {&DocumentKindValues::exportNumberHeader, "exportNumberHeader", {"Preventivo n.", "Fattura n.", "Ricevuta n."}},
    {&DocumentKindValues::exportTotalHeader, "exportTotalHeader",
     {"TOTALE PREVENTIVO", "TOTALE FATTURA", "TOTALE RICEVUTA"}},
    {&DocumentKindValues::exportStatusHeader, "exportStatusHeader", {"In sospeso", "Saldata", "Saldata"}},
    {&DocumentKindValues::exportHelpTitle, "exportHelpTitle",
     {"Esportazione archivio preventivi in Microsoft Excel.", "Esportazione archivio fatture in Microsoft Excel.",
      "Esportazione archivio ricevute in Microsoft Excel."}},
};

// The hints that name the kind, in the order of the editor's table.
const char *const kHintControls[] = {"cmdNuovo",    "cmdSalva",    "cmdTrova",    "cmdSospese",
                                     "cmdStampa",   "cmdEsporta",  "cmdNumerazione", "cmdPrimo",
                                     "cmdIndietro", "cmdAvanti",   "cmdUltimo",   "chkSaldata"};
// One row per kind in kKinds order. The 12 columns match kHintControls by index, so column 9 is
// the hint of "cmdAvanti".
const std::array<const char *, 12> kHints[] = {
    {"Predispone la schermata per l'emissione di un nuovo preventivo.",
     "Salva o aggiorna il preventivo corrente.", "Trova un preventivo in archivio.",
     "Visualizza il riepilogo dei preventivi in sospeso.", "Stampa il preventivo corrente.",
     "Esporta i preventivi in archivio in un file di Microsoft Excel.",
     "Imposta il numero da cui si vuole far partire la numerazione dei preventivi.",
     "Visualizza il primo preventivo in archivio.", "Visualizza il preventivo precedente in archivio.",
     "Visualizza il preventivo successivo in archivio.", "Visualizza l'ultimo preventivo in archivio.",
     "Contrassegna come preventivo in sospeso."},
    {"Predispone la schermata per l'emissione di una nuova fattura.", "Salva o aggiorna la fattura corrente.",
     "Trova una fattura in archivio.", "Visualizza il riepilogo delle fatture non saldate.",
     "Stampa la fattura corrente.", "Esporta le fatture in archivio in un file di Microsoft Excel.",
     "Imposta il numero da cui si vuole far partire la numerazione delle fatture.",
     "Visualizza la prima fattura in archivio.", "Visualizza la fattura precedente in archivio.",
     "Visualizza la fattura successiva in archivio.", "Visualizza l'ultima fattura in archivio.",
     "Contrassegna come fattura saldata."},
    {"Predispone la schermata per l'emissione di una nuova ricevuta.", "Salva o aggiorna la ricevuta corrente.",
     "Trova una ricevuta in archivio.", "Visualizza il riepilogo delle ricevute non saldate.",
     "Stampa la ricevuta corrente.", "Esporta le ricevute in archivio in un file di Microsoft Excel.",
     "Imposta il numero da cui si vuole far partire la numerazione delle ricevute.",
     "Visualizza la prima ricevuta in archivio.", "Visualizza la ricevuta precedente in archivio.",
     "Visualizza la ricevuta successiva in archivio.", "Visualizza l'ultima ricevuta in archivio.",
     "Contrassegna come ricevuta saldata."},
};

}  // namespace

// For each kind, every kLines field is compared as kind k. The kind's own numeric layout values
// are then checked by hand.
TEST(TTipoDocumento, EveryValueOfTheThreeKinds)
{
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        const DocumentKindValues &values = KindValues(kKinds[k]);
        // Guards the lookup itself: a table returned for the wrong kind would fail here even if
        // its texts happened to match.
        EXPECT_EQ(values.kind, kKinds[k]);
        for (const Line &line : kLines)
            EXPECT_EQ(values.*(line.value), QString::fromUtf8(line.expected[k])) << line.name << " of kind " << k;
    }
    // The export total column is wider only for quotes: 180 against 150 for the other two kinds.
    EXPECT_EQ(KindValues(TTipoDocumento::tdPreventivo).exportTotalWidth, 180);
    EXPECT_EQ(KindValues(TTipoDocumento::tdFattura).exportTotalWidth, 150);
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).exportTotalWidth, 150);
    // The print title is one size smaller for quotes: 18 against 20.
    EXPECT_EQ(KindValues(TTipoDocumento::tdPreventivo).printTitleSize, 18);
    EXPECT_EQ(KindValues(TTipoDocumento::tdFattura).printTitleSize, 20);
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).printTitleSize, 20);
    // These are the same x positions at which the printout test finds the last totals heading for
    // each kind: 157.5, 159.4 and 159.2.
    EXPECT_EQ(KindValues(TTipoDocumento::tdPreventivo).printedTotalX, 157.5);
    EXPECT_EQ(KindValues(TTipoDocumento::tdFattura).printedTotalX, 159.4);
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).printedTotalX, 159.2);
    // The unpaid invoices' banner is red, the unpaid receipts' blue.
    EXPECT_EQ(KindValues(TTipoDocumento::tdFattura).openListBannerColour, 0xFFFF0000u);
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).openListBannerColour, 0xFF0000FFu);
}

// rowKey joins the kind's rowKeyPrefix with the row number padded to two digits. For example, 7
// becomes "fat_art_07" and 30 stays "ric_art_30".
TEST(TTipoDocumento, TheItemPickerKeyOfARow)
{
    EXPECT_EQ(KindValues(TTipoDocumento::tdPreventivo).rowKey(1), "pre_art_01");
    EXPECT_EQ(KindValues(TTipoDocumento::tdFattura).rowKey(7), "fat_art_07");
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).rowKey(30), "ric_art_30");
}

// The hints are built from the two parallel tables and compared as a whole list, so both content
// and order count.
TEST(TTipoDocumento, TheHintsThatNameTheKind)
{
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        const DocumentKindValues &values = KindValues(kKinds[k]);
        // Built in kHintControls order, so a kind whose hints are right but listed in another
        // order still fails.
        std::vector<ControlHint> expected;
        for (std::size_t i = 0; i < std::size(kHintControls); ++i)
            expected.push_back({QString::fromLatin1(kHintControls[i]), QString::fromUtf8(kHints[k][i])});
        // Vector equality compares element by element and needs ControlHint to support ==.
        EXPECT_EQ(values.hints, expected) << "kind " << k;
        // Looking up by control name must give the same text that sits at index 9 of the list.
        EXPECT_EQ(values.hintOf(QStringLiteral("cmdAvanti")), QString::fromUtf8(kHints[k][9]));
        // A control that is not among the kind's own hints yields an empty QString, not an error
        // or another kind's text.
        EXPECT_EQ(values.hintOf(QStringLiteral("cmdCalcola")), QString()) << "a hint the kinds share";
    }
}

// Extra commands are a separate list from hints, and the quote's list is empty.
TEST(TTipoDocumento, OnlyInvoicesAndReceiptsHaveTheFourExtraCommands)
{
    EXPECT_TRUE(KindValues(TTipoDocumento::tdPreventivo).extraCommands.empty());
    // With no extra commands, the quote has no hint at all for "cmdImporta".
    EXPECT_EQ(KindValues(TTipoDocumento::tdPreventivo).hintOf(QStringLiteral("cmdImporta")), QString());

    // The invoice and the receipt share the import command, its class and its hint. They differ in
    // the three summary classes, where the receipt's names end in "Ric", and in the wording of
    // those hints.
    const std::vector<ExtraCommand> invoice = {
        {"cmdImporta", "TfrmImportaPreventivi", "Importa dati da preventivo."},
        {"cmdRiepMensile", "TfrmRiepMensile", "Visualizza il riepilogo mensile delle fatture emesse."},
        {"cmdRiepTrimestrale", "TfrmRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
        {"cmdRiepAnnuale", "TfrmRiepAnnuale", "Visualizza il riepilogo annuale delle fatture emesse."},
    };
    const std::vector<ExtraCommand> receipt = {
        {"cmdImporta", "TfrmImportaPreventivi", "Importa dati da preventivo."},
        {"cmdRiepMensile", "TfrmRiepMensileRic", "Visualizza il riepilogo mensile delle ricevute emesse."},
        {"cmdRiepTrimestrale", "TfrmRiepTrimestraleRic",
         "Visualizza il riepilogo trimestrale delle ricevute emesse."},
        {"cmdRiepAnnuale", "TfrmRiepAnnualeRic", "Visualizza il riepilogo annuale delle ricevute emesse."},
    };
    // Compared as vectors, so the four commands must also come in this order.
    EXPECT_EQ(KindValues(TTipoDocumento::tdFattura).extraCommands, invoice);
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).extraCommands, receipt);
    // hintOf also finds the hints of extra commands, not only those in the hints list: the receipt
    // returns the import hint here, while the quote returns nothing.
    EXPECT_EQ(KindValues(TTipoDocumento::tdRicevuta).hintOf(QStringLiteral("cmdImporta")),
              "Importa dati da preventivo.");
}
