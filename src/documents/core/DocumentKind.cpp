#include "documents/core/DocumentKind.h"

#include "documents/core/SchedaDocumento.h"
#include "shared/core/RecordLayout.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

DocumentKindValues Preventivo()
{
    DocumentKindValues v;
    v.kind = TTipoDocumento::tdPreventivo;
    v.editorClass = u"TfrmPreventivi"_s;
    v.editorInstance = u"frmPreventivi"_s;
    v.extension = u".pre"_s;
    v.caption = u" Tecnodesk - Emissione Preventivi"_s;
    v.captionPrefix = u" Tecnodesk - Emissione Preventivi anno "_s;
    v.numberLabel = u"PREVENTIVO N."_s;
    v.totalLabel = u"TOTALE PREVENTIVO:"_s;
    v.statusCaption = u"In sospeso"_s;
    v.openValue = YesNo::Si;
    v.numberingSection = u"Numerazione Preventivi"_s;
    v.numberingCaption = u"Impostazione inizio numerazione preventivi"_s;
    v.callerKey = u"preventivi"_s;
    v.rowKeyPrefix = u"pre_art_"_s;
    v.numberRequired = u"Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."_s;
    v.dateRequired = u"Attenzione: per salvare la scheda è necessario indicare la data del preventivo."_s;
    v.openListClass = u"TfrmSospesePre"_s;
    v.openListCaption = u"Riepilogo preventivi in sospeso"_s;
    v.finderClass = u"TfrmTrovaPreventivi"_s;
    v.finderCaption = u" Trova preventivi in archivio"_s;
    v.finderNumberLabel = u"PREVENTIVO N."_s;
    v.finderPrintTitle = u"Riepilogo preventivi emessi"_s;
    v.listPrefix = u"Prev. n. "_s;
    v.printClass = u"TfrmStampaPre"_s;
    v.printCaption = u"Stampa preventivo"_s;
    v.printTitle = u"STAMPA PREVENTIVO"_s;
    v.printedNumber = u"PREVENTIVO N. "_s;
    v.printedTotal = u"TOTALE PREVENTIVO"_s;
    v.exportClass = u"TfrmExpPreventivi"_s;
    v.exportCaption = u" Esporta archivio preventivi in Microsoft Excel"_s;
    v.exportFile = u"Preventivi.xls"_s;
    v.exportSheet = u"Riepilogo annuale preventivi"_s;
    v.exportNumberHeader = u"Preventivo n."_s;
    v.exportTotalHeader = u"TOTALE PREVENTIVO"_s;
    v.exportTotalWidth = 180;
    v.exportStatusHeader = u"In sospeso"_s;
    v.exportHelpTitle = u"Esportazione archivio preventivi in Microsoft Excel."_s;
    v.hints = {
        {u"cmdNuovo"_s, u"Predispone la schermata per l'emissione di un nuovo preventivo."_s},
        {u"cmdSalva"_s, u"Salva o aggiorna il preventivo corrente."_s},
        {u"cmdTrova"_s, u"Trova un preventivo in archivio."_s},
        {u"cmdSospese"_s, u"Visualizza il riepilogo dei preventivi in sospeso."_s},
        {u"cmdStampa"_s, u"Stampa il preventivo corrente."_s},
        {u"cmdEsporta"_s, u"Esporta i preventivi in archivio in un file di Microsoft Excel."_s},
        {u"cmdNumerazione"_s,
         u"Imposta il numero da cui si vuole far partire la numerazione dei preventivi."_s},
        {u"cmdPrimo"_s, u"Visualizza il primo preventivo in archivio."_s},
        {u"cmdIndietro"_s, u"Visualizza il preventivo precedente in archivio."_s},
        {u"cmdAvanti"_s, u"Visualizza il preventivo successivo in archivio."_s},
        {u"cmdUltimo"_s, u"Visualizza l'ultimo preventivo in archivio."_s},
        {u"chkSaldata"_s, u"Contrassegna come preventivo in sospeso."_s},
    };
    return v;
}

DocumentKindValues Fattura()
{
    DocumentKindValues v;
    v.kind = TTipoDocumento::tdFattura;
    v.editorClass = u"TfrmFatture"_s;
    v.editorInstance = u"frmFatture"_s;
    v.extension = u".fat"_s;
    v.caption = u" Tecnodesk - Emissione Fatture"_s;
    v.captionPrefix = u" Tecnodesk - Emissione Fatture anno "_s;
    v.numberLabel = u"FATTURA N."_s;
    v.totalLabel = u"TOTALE FATTURA:"_s;
    v.statusCaption = u"Saldata"_s;
    v.openValue = YesNo::No;
    v.numberingSection = u"Numerazione Fatture"_s;
    v.numberingCaption = u"Impostazione inizio numerazione fatture"_s;
    v.callerKey = u"fatture"_s;
    v.rowKeyPrefix = u"fat_art_"_s;
    v.numberRequired = u"Attenzione: per salvare la scheda è necessario indicare il numero della fattura."_s;
    v.dateRequired = u"Attenzione: per salvare la scheda è necessario indicare la data della fattura."_s;
    v.openListClass = u"TfrmSospese"_s;
    v.openListCaption = u"Riepilogo fatture non saldate"_s;
    v.finderClass = u"TfrmTrovaFatture"_s;
    v.finderCaption = u" Trova fatture in archivio"_s;
    v.finderNumberLabel = u"FATTURA N."_s;
    v.finderPrintTitle = u"Riepilogo fatture emesse"_s;
    v.listPrefix = u"Fatt. n. "_s;
    v.printClass = u"TfrmStampaFat"_s;
    v.printCaption = u"Stampa fattura"_s;
    v.printTitle = u"STAMPA FATTURA"_s;
    v.printedNumber = u"FATTURA N. "_s;
    v.printedTotal = u"TOTALE FATTURA"_s;
    v.exportClass = u"TfrmExpFatture"_s;
    v.exportCaption = u" Esporta archivio fatture in Microsoft Excel"_s;
    v.exportFile = u"Fatture.xls"_s;
    v.exportSheet = u"Riepilogo annuale fatture"_s;
    v.exportNumberHeader = u"Fattura n."_s;
    v.exportTotalHeader = u"TOTALE FATTURA"_s;
    v.exportTotalWidth = 150;
    v.exportStatusHeader = u"Saldata"_s;
    v.exportHelpTitle = u"Esportazione archivio fatture in Microsoft Excel."_s;
    v.hints = {
        {u"cmdNuovo"_s, u"Predispone la schermata per l'emissione di una nuova fattura."_s},
        {u"cmdSalva"_s, u"Salva o aggiorna la fattura corrente."_s},
        {u"cmdTrova"_s, u"Trova una fattura in archivio."_s},
        {u"cmdSospese"_s, u"Visualizza il riepilogo delle fatture non saldate."_s},
        {u"cmdStampa"_s, u"Stampa la fattura corrente."_s},
        {u"cmdEsporta"_s, u"Esporta le fatture in archivio in un file di Microsoft Excel."_s},
        {u"cmdNumerazione"_s,
         u"Imposta il numero da cui si vuole far partire la numerazione delle fatture."_s},
        {u"cmdPrimo"_s, u"Visualizza la prima fattura in archivio."_s},
        {u"cmdIndietro"_s, u"Visualizza la fattura precedente in archivio."_s},
        {u"cmdAvanti"_s, u"Visualizza la fattura successiva in archivio."_s},
        {u"cmdUltimo"_s, u"Visualizza l'ultima fattura in archivio."_s},
        {u"chkSaldata"_s, u"Contrassegna come fattura saldata."_s},
    };
    v.extraCommands = {
        {u"cmdImporta"_s, u"TfrmImportaPreventivi"_s, u"Importa dati da preventivo."_s},
        {u"cmdRiepMensile"_s, u"TfrmRiepMensile"_s,
         u"Visualizza il riepilogo mensile delle fatture emesse."_s},
        {u"cmdRiepTrimestrale"_s, u"TfrmRiepTrimestrale"_s,
         u"Visualizza il riepilogo trimestrale delle fatture emesse."_s},
        {u"cmdRiepAnnuale"_s, u"TfrmRiepAnnuale"_s,
         u"Visualizza il riepilogo annuale delle fatture emesse."_s},
    };
    return v;
}

DocumentKindValues Ricevuta()
{
    DocumentKindValues v;
    v.kind = TTipoDocumento::tdRicevuta;
    v.editorClass = u"TfrmRicevute"_s;
    v.editorInstance = u"frmRicevute"_s;
    v.extension = u".ric"_s;
    v.caption = u" Tecnodesk - Emissione Ricevute"_s;
    v.captionPrefix = u" Tecnodesk - Emissione Ricevute anno "_s;
    v.numberLabel = u"RICEVUTA N."_s;
    v.totalLabel = u"TOTALE RICEVUTA:"_s;
    v.statusCaption = u"Saldata"_s;
    v.openValue = YesNo::No;
    v.numberingSection = u"Numerazione Ricevute"_s;
    v.numberingCaption = u"Impostazione inizio numerazione ricevute"_s;
    v.callerKey = u"ricevute"_s;
    v.rowKeyPrefix = u"ric_art_"_s;
    v.numberRequired = u"Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."_s;
    v.dateRequired = u"Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."_s;
    v.openListClass = u"TfrmSospeseRic"_s;
    v.openListCaption = u"Riepilogo ricevute non saldate"_s;
    v.finderClass = u"TfrmTrovaRicevute"_s;
    v.finderCaption = u" Trova ricevute in archivio"_s;
    v.finderNumberLabel = u"RICEVUTA N."_s;
    v.finderPrintTitle = u"Riepilogo ricevute emesse"_s;
    v.listPrefix = u"Ric. n. "_s;
    v.printClass = u"TfrmStampaRic"_s;
    v.printCaption = u"Stampa ricevuta"_s;
    v.printTitle = u"STAMPA RICEVUTA"_s;
    v.printedNumber = u"RICEVUTA N. "_s;
    v.printedTotal = u"TOTALE RICEVUTA"_s;
    v.exportClass = u"TfrmExpRicevute"_s;
    v.exportCaption = u" Esporta archivio ricevute in Microsoft Excel"_s;
    v.exportFile = u"Ricevute.xls"_s;
    v.exportSheet = u"Riepilogo annuale ricevute"_s;
    v.exportNumberHeader = u"Ricevuta n."_s;
    v.exportTotalHeader = u"TOTALE RICEVUTA"_s;
    v.exportTotalWidth = 150;
    v.exportStatusHeader = u"Saldata"_s;
    v.exportHelpTitle = u"Esportazione archivio ricevute in Microsoft Excel."_s;
    v.hints = {
        {u"cmdNuovo"_s, u"Predispone la schermata per l'emissione di una nuova ricevuta."_s},
        {u"cmdSalva"_s, u"Salva o aggiorna la ricevuta corrente."_s},
        {u"cmdTrova"_s, u"Trova una ricevuta in archivio."_s},
        {u"cmdSospese"_s, u"Visualizza il riepilogo delle ricevute non saldate."_s},
        {u"cmdStampa"_s, u"Stampa la ricevuta corrente."_s},
        {u"cmdEsporta"_s, u"Esporta le ricevute in archivio in un file di Microsoft Excel."_s},
        {u"cmdNumerazione"_s,
         u"Imposta il numero da cui si vuole far partire la numerazione delle ricevute."_s},
        {u"cmdPrimo"_s, u"Visualizza la prima ricevuta in archivio."_s},
        {u"cmdIndietro"_s, u"Visualizza la ricevuta precedente in archivio."_s},
        {u"cmdAvanti"_s, u"Visualizza la ricevuta successiva in archivio."_s},
        {u"cmdUltimo"_s, u"Visualizza l'ultima ricevuta in archivio."_s},
        {u"chkSaldata"_s, u"Contrassegna come ricevuta saldata."_s},
    };
    v.extraCommands = {
        {u"cmdImporta"_s, u"TfrmImportaPreventivi"_s, u"Importa dati da preventivo."_s},
        {u"cmdRiepMensile"_s, u"TfrmRiepMensileRic"_s,
         u"Visualizza il riepilogo mensile delle ricevute emesse."_s},
        {u"cmdRiepTrimestrale"_s, u"TfrmRiepTrimestraleRic"_s,
         u"Visualizza il riepilogo trimestrale delle ricevute emesse."_s},
        {u"cmdRiepAnnuale"_s, u"TfrmRiepAnnualeRic"_s,
         u"Visualizza il riepilogo annuale delle ricevute emesse."_s},
    };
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
    static const std::array<DocumentKindValues, 3> table = {Preventivo(), Fattura(), Ricevuta()};
    return table[std::size_t(kind)];
}
