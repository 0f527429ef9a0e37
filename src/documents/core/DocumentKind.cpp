#include "documents/core/DocumentKind.h"

#include "documents/core/SchedaDocumento.h"

#include <array>

namespace {

constexpr std::size_t kKinds = 3;

// One line of the table: its value for the quote, the invoice and the
// receipt, in this order; nullptr where the kind has none.
using Line = std::array<const char16_t *, kKinds>;

struct HintLine {
    const char16_t *control;
    Line hint;
};

// The hints that name the kind.
const HintLine kHints[] = {
    {u"cmdNuovo",
     {u"Predispone la schermata per l'emissione di un nuovo preventivo.",
      u"Predispone la schermata per l'emissione di una nuova fattura.",
      u"Predispone la schermata per l'emissione di una nuova ricevuta."}},
    {u"cmdSalva",
     {u"Salva o aggiorna il preventivo corrente.",
      u"Salva o aggiorna la fattura corrente.",
      u"Salva o aggiorna la ricevuta corrente."}},
    {u"cmdTrova",
     {u"Trova un preventivo in archivio.",
      u"Trova una fattura in archivio.",
      u"Trova una ricevuta in archivio."}},
    {u"cmdSospese",
     {u"Visualizza il riepilogo dei preventivi in sospeso.",
      u"Visualizza il riepilogo delle fatture non saldate.",
      u"Visualizza il riepilogo delle ricevute non saldate."}},
    {u"cmdStampa",
     {u"Stampa il preventivo corrente.",
      u"Stampa la fattura corrente.",
      u"Stampa la ricevuta corrente."}},
    {u"cmdEsporta",
     {u"Esporta i preventivi in archivio in un file di Microsoft Excel.",
      u"Esporta le fatture in archivio in un file di Microsoft Excel.",
      u"Esporta le ricevute in archivio in un file di Microsoft Excel."}},
    {u"cmdNumerazione",
     {u"Imposta il numero da cui si vuole far partire la numerazione dei preventivi.",
      u"Imposta il numero da cui si vuole far partire la numerazione delle fatture.",
      u"Imposta il numero da cui si vuole far partire la numerazione delle ricevute."}},
    {u"cmdPrimo",
     {u"Visualizza il primo preventivo in archivio.",
      u"Visualizza la prima fattura in archivio.",
      u"Visualizza la prima ricevuta in archivio."}},
    {u"cmdIndietro",
     {u"Visualizza il preventivo precedente in archivio.",
      u"Visualizza la fattura precedente in archivio.",
      u"Visualizza la ricevuta precedente in archivio."}},
    {u"cmdAvanti",
     {u"Visualizza il preventivo successivo in archivio.",
      u"Visualizza la fattura successiva in archivio.",
      u"Visualizza la ricevuta successiva in archivio."}},
    {u"cmdUltimo",
     {u"Visualizza l'ultimo preventivo in archivio.",
      u"Visualizza l'ultima fattura in archivio.",
      u"Visualizza l'ultima ricevuta in archivio."}},
    {u"chkSaldata",
     {u"Contrassegna come preventivo in sospeso.",
      u"Contrassegna come fattura saldata.",
      u"Contrassegna come ricevuta saldata."}},
};

struct CommandLine {
    const char16_t *command;
    Line window;
    Line hint;
};

// The commands of the invoice and receipt editors that the quote editor
// lacks, in toolbar order.
const CommandLine kExtraCommands[] = {
    {u"cmdImporta", {nullptr, u"TfrmImportaPreventivi", u"TfrmImportaPreventivi"},
     {nullptr, u"Importa dati da preventivo.",
      u"Importa dati da preventivo."}},
    {u"cmdRiepMensile", {nullptr, u"TfrmRiepMensile", u"TfrmRiepMensileRic"},
     {nullptr, u"Visualizza il riepilogo mensile delle fatture emesse.",
      u"Visualizza il riepilogo mensile delle ricevute emesse."}},
    {u"cmdRiepTrimestrale", {nullptr, u"TfrmRiepTrimestrale", u"TfrmRiepTrimestraleRic"},
     {nullptr, u"Visualizza il riepilogo trimestrale delle fatture emesse.",
      u"Visualizza il riepilogo trimestrale delle ricevute emesse."}},
    {u"cmdRiepAnnuale", {nullptr, u"TfrmRiepAnnuale", u"TfrmRiepAnnualeRic"},
     {nullptr, u"Visualizza il riepilogo annuale delle fatture emesse.",
      u"Visualizza il riepilogo annuale delle ricevute emesse."}},
};

DocumentKindValues Column(std::size_t k)
{
    const auto pick = [k](const Line &line) { return QString::fromUtf16(line[k]); };
    DocumentKindValues v;
    v.kind = TTipoDocumento(k);
    v.editorClass = pick({u"TfrmPreventivi", u"TfrmFatture", u"TfrmRicevute"});
    v.editorInstance = pick({u"frmPreventivi", u"frmFatture", u"frmRicevute"});
    v.extension = pick({u".pre", u".fat", u".ric"});
    v.caption = pick({u" Tecnodesk - Emissione Preventivi",
                      u" Tecnodesk - Emissione Fatture", u" Tecnodesk - Emissione Ricevute"});
    v.captionPrefix = pick({u" Tecnodesk - Emissione Preventivi anno ",
                            u" Tecnodesk - Emissione Fatture anno ", u" Tecnodesk - Emissione Ricevute anno "});
    v.numberLabel = pick({u"PREVENTIVO N.", u"FATTURA N.", u"RICEVUTA N."});
    v.totalLabel = pick({u"TOTALE PREVENTIVO:", u"TOTALE FATTURA:", u"TOTALE RICEVUTA:"});
    v.statusCaption = pick({u"In sospeso", u"Saldata", u"Saldata"});
    v.openValue = pick({u"Sì", u"No", u"No"});
    v.numberingSection = pick({u"Numerazione Preventivi", u"Numerazione Fatture", u"Numerazione Ricevute"});
    v.numberingCaption = pick({u"Impostazione inizio numerazione preventivi",
                               u"Impostazione inizio numerazione fatture",
                               u"Impostazione inizio numerazione ricevute"});
    v.callerKey = pick({u"preventivi", u"fatture", u"ricevute"});
    v.rowKeyPrefix = pick({u"pre_art_", u"fat_art_", u"ric_art_"});
    v.numberRequired = pick({u"Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.",
                             u"Attenzione: per salvare la scheda è necessario indicare il numero della fattura.",
                             u"Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."});
    v.dateRequired = pick({u"Attenzione: per salvare la scheda è necessario indicare la data del preventivo.",
                           u"Attenzione: per salvare la scheda è necessario indicare la data della fattura.",
                           u"Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."});
    v.openListClass = pick({u"TfrmSospesePre", u"TfrmSospese", u"TfrmSospeseRic"});
    v.openListCaption = pick({u"Riepilogo preventivi in sospeso",
                              u"Riepilogo fatture non saldate", u"Riepilogo ricevute non saldate"});
    v.openListBanner = pick({u"RIEPILOGO PREVENTIVI IN SOSPESO",
                             u"RIEPILOGO FATTURE NON SALDATE", u"RIEPILOGO RICEVUTE NON SALDATE"});
    // Unpaid invoices in red, unpaid receipts in blue; the pending quotes
    // in the window's black.
    v.openListBannerColour = std::array<quint32, kKinds>{0xFF000000, 0xFFFF0000, 0xFF0000FF}[k];
    v.finderClass = pick({u"TfrmTrovaPreventivi", u"TfrmTrovaFatture", u"TfrmTrovaRicevute"});
    v.finderCaption = pick({u" Trova preventivi in archivio",
                            u" Trova fatture in archivio", u" Trova ricevute in archivio"});
    v.finderNumberLabel = pick({u"PREVENTIVO N.", u"FATTURA N.", u"RICEVUTA N."});
    v.finderPrintTitle = pick({u"Riepilogo preventivi emessi",
                               u"Riepilogo fatture emesse", u"Riepilogo ricevute emesse"});
    v.listPrefix = pick({u"Prev. n. ", u"Fatt. n. ", u"Ric. n. "});
    v.printClass = pick({u"TfrmStampaPre", u"TfrmStampaFat", u"TfrmStampaRic"});
    v.printCaption = pick({u"Stampa preventivo", u"Stampa fattura", u"Stampa ricevuta"});
    v.printTitle = pick({u"STAMPA PREVENTIVO", u"STAMPA FATTURA", u"STAMPA RICEVUTA"});
    v.printTitleSize = std::array{18, 20, 20}[k];
    v.printedNumber = pick({u"PREVENTIVO N. ", u"FATTURA N. ", u"RICEVUTA N. "});
    v.printedTotal = pick({u"TOTALE PREVENTIVO", u"TOTALE FATTURA", u"TOTALE RICEVUTA"});
    v.printedTotalX = std::array{157.5, 159.4, 159.2}[k];
    v.exportClass = pick({u"TfrmExpPreventivi", u"TfrmExpFatture", u"TfrmExpRicevute"});
    v.exportCaption = pick({u" Esporta archivio preventivi in Microsoft Excel",
                            u" Esporta archivio fatture in Microsoft Excel",
                            u" Esporta archivio ricevute in Microsoft Excel"});
    v.exportFile = pick({u"Preventivi.xls", u"Fatture.xls", u"Ricevute.xls"});
    v.exportSheet = pick({u"Riepilogo annuale preventivi",
                          u"Riepilogo annuale fatture", u"Riepilogo annuale ricevute"});
    v.exportNumberHeader = pick({u"Preventivo n.", u"Fattura n.", u"Ricevuta n."});
    v.exportTotalHeader = pick({u"TOTALE PREVENTIVO", u"TOTALE FATTURA", u"TOTALE RICEVUTA"});
    v.exportTotalWidth = std::array{180, 150, 150}[k];
    v.exportStatusHeader = pick({u"In sospeso", u"Saldata", u"Saldata"});
    v.exportHelpTitle = pick({u"Esportazione archivio preventivi in Microsoft Excel.",
                              u"Esportazione archivio fatture in Microsoft Excel.",
                              u"Esportazione archivio ricevute in Microsoft Excel."});
    for (const HintLine &line : kHints)
        v.hints.push_back({QString::fromUtf16(line.control), pick(line.hint)});
    for (const CommandLine &line : kExtraCommands) {
        if (line.window[k])
            v.extraCommands.push_back({QString::fromUtf16(line.command), pick(line.window), pick(line.hint)});
    }
    return v;
}

}  // namespace

QString DocumentKindValues::rowKey(int row) const
{
    return DocumentRowControl(rowKeyPrefix, row);
}

QString DocumentKindValues::hintOf(const QString &control) const
{
    for (const ControlHint &entry : hints) {
        if (entry.control == control)
            return entry.hint;
    }
    for (const ExtraCommand &command : extraCommands) {
        if (command.command == control)
            return command.hint;
    }
    return {};
}

const DocumentKindValues &KindValues(TTipoDocumento kind)
{
    static const std::array<DocumentKindValues, kKinds> table = {Column(0), Column(1), Column(2)};
    return table[std::size_t(kind)];
}
