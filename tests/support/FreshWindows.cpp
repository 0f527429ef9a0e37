#include "support/FreshWindows.h"

#include "app/ui/Info.h"
#include "app/ui/Splash.h"
#include "computers/ui/DaOrdinare.h"
#include "computers/ui/Disponibili.h"
#include "computers/ui/ExpComputer.h"
#include "computers/ui/TrovaComputer.h"
#include "contracts/ui/ExpContratti.h"
#include "contracts/ui/Scadute.h"
#include "contracts/ui/StampaCon.h"
#include "contracts/ui/TrovaContratti.h"
#include "customers/ui/ExpClienti.h"
#include "customers/ui/Pubblicita.h"
#include "customers/ui/Ricontatta.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/StampaFat.h"
#include "documents/ui/StampaPre.h"
#include "documents/ui/StampaRic.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/ExpFatture.h"
#include "invoices/ui/RiepAnnuale.h"
#include "invoices/ui/RiepMensile.h"
#include "invoices/ui/RiepTrimestrale.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/ExpRicevute.h"
#include "receipts/ui/RiepAnnualeRic.h"
#include "receipts/ui/RiepMensileRic.h"
#include "receipts/ui/RiepTrimestraleRic.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/Carta.h"
#include "shared/ui/CodFisc.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Iban.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/PartitaIva.h"
#include "warehouse/ui/ExpMagazzino.h"
#include "warehouse/ui/Giacenza.h"
#include "warehouse/ui/ImportaMagazzino.h"
#include "warehouse/ui/Riepilogo.h"
#include "warehouse/ui/Sottoscorta.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "worksheets/ui/ExpLavoro.h"
#include "worksheets/ui/NumerazioneLavoro.h"
#include "worksheets/ui/SospeseLav.h"
#include "worksheets/ui/StampaLav.h"
#include "worksheets/ui/TrovaLavoro.h"

#include "shared/ui/Forms.h"

namespace {

template <class W>
FreshWindow Fresh(const char *name)
{
    return {name, [](QWidget *opener) { Forms::showFresh<W>(opener); }};
}

}  // namespace

std::vector<FreshWindow> FreshWindows()
{
    return {
        Fresh<TfrmSplash>("TfrmSplash"),
        Fresh<TfrmInfo>("TfrmInfo"),
        Fresh<TfrmGuida>("TfrmGuida"),
        Fresh<TfrmCodFisc>("TfrmCodFisc"),
        Fresh<TfrmPartitaIva>("TfrmPartitaIva"),
        Fresh<TfrmIban>("TfrmIban"),
        Fresh<TfrmCarta>("TfrmCarta"),
        Fresh<TfrmAllegaCartella>("TfrmAllegaCartella"),
        Fresh<TfrmDatiComputer>("TfrmDatiComputer"),
        Fresh<TfrmNumerazione>("TfrmNumerazione"),
        Fresh<TfrmLogo>("TfrmLogo"),
        Fresh<TfrmTrovaComputer>("TfrmTrovaComputer"),
        Fresh<TfrmExpComputer>("TfrmExpComputer"),
        Fresh<TfrmDisponibili>("TfrmDisponibili"),
        Fresh<TfrmDaOrdinare>("TfrmDaOrdinare"),
        Fresh<TfrmTrovaClienti>("TfrmTrovaClienti"),
        Fresh<TfrmExpClienti>("TfrmExpClienti"),
        Fresh<TfrmRicontatta>("TfrmRicontatta"),
        Fresh<TfrmPubblicita>("TfrmPubblicita"),
        Fresh<TfrmTrovaMagazzino>("TfrmTrovaMagazzino"),
        Fresh<TfrmGiacenza>("TfrmGiacenza"),
        Fresh<TfrmSottoscorta>("TfrmSottoscorta"),
        Fresh<TfrmExpMagazzino>("TfrmExpMagazzino"),
        Fresh<TfrmImportaMagazzino>("TfrmImportaMagazzino"),
        Fresh<TfrmRiepilogo>("TfrmRiepilogo"),
        Fresh<TfrmTrovaLavoro>("TfrmTrovaLavoro"),
        Fresh<TfrmSospeseLav>("TfrmSospeseLav"),
        Fresh<TfrmExpLavoro>("TfrmExpLavoro"),
        Fresh<TfrmStampaLav>("TfrmStampaLav"),
        Fresh<TfrmNumerazioneLavoro>("TfrmNumerazioneLavoro"),
        Fresh<TfrmTrovaPreventivi>("TfrmTrovaPreventivi"),
        Fresh<TfrmSospesePre>("TfrmSospesePre"),
        Fresh<TfrmExpPreventivi>("TfrmExpPreventivi"),
        Fresh<TfrmStampaPre>("TfrmStampaPre"),
        Fresh<TfrmImportaPreventivi>("TfrmImportaPreventivi"),
        Fresh<TfrmTrovaFatture>("TfrmTrovaFatture"),
        Fresh<TfrmSospese>("TfrmSospese"),
        Fresh<TfrmExpFatture>("TfrmExpFatture"),
        Fresh<TfrmStampaFat>("TfrmStampaFat"),
        Fresh<TfrmRiepMensile>("TfrmRiepMensile"),
        Fresh<TfrmRiepTrimestrale>("TfrmRiepTrimestrale"),
        Fresh<TfrmRiepAnnuale>("TfrmRiepAnnuale"),
        Fresh<TfrmTrovaRicevute>("TfrmTrovaRicevute"),
        Fresh<TfrmSospeseRic>("TfrmSospeseRic"),
        Fresh<TfrmExpRicevute>("TfrmExpRicevute"),
        Fresh<TfrmStampaRic>("TfrmStampaRic"),
        Fresh<TfrmRiepMensileRic>("TfrmRiepMensileRic"),
        Fresh<TfrmRiepTrimestraleRic>("TfrmRiepTrimestraleRic"),
        Fresh<TfrmRiepAnnualeRic>("TfrmRiepAnnualeRic"),
        Fresh<TfrmStampaCon>("TfrmStampaCon"),
        Fresh<TfrmTrovaContratti>("TfrmTrovaContratti"),
        Fresh<TfrmScadute>("TfrmScadute"),
        Fresh<TfrmExpContratti>("TfrmExpContratti"),
    };
}
