#include "contracts/ui/Contratti.h"

#include "contracts/core/ContractRules.h"
#include "contracts/core/SchedaContratto.h"
#include "contracts/ui/ContractPictures.h"
#include "contracts/ui/ExpContratti.h"
#include "contracts/ui/Scadute.h"
#include "contracts/ui/StampaCon.h"
#include "contracts/ui/TrovaContratti.h"
#include "customers/ui/TrovaClienti.h"
#include "shared/core/Clock.h"
#include "shared/core/Province.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"

#include <QLabel>
#include <QLineEdit>

#include <string_view>

TfrmContratti *frmContratti = nullptr;

const QString TfrmContratti::CallerKey = QStringLiteral("contratti");

namespace {

// The four framed sections of the card: the contract and the customer on
// the left, what is covered and the terms on the right. The Enter chain runs
// through them in this order.
enum Section { Contratto, Cliente, Oggetto, Condizioni };

const CardSection kSections[] = {
    {"Contratto", 0, {}},
    {"Cliente", 0, {}},
    {"Apparecchiature e programmi assistiti", 1, {}},
    {"Condizioni", 1, {}},
};

// The 25 text fields in record order, which is also the order of the Enter
// chain; each is cut to the capacity of its record field.
struct CardRow {
    const char *control;
    const char *label;
    Section section;
};

const CardRow kRows[] = {
    {"txtData", "Data stipula:", Contratto},
    {"txtLuogo", "Luogo stipula:", Contratto},
    {"txtScadenza", "Data scadenza:", Contratto},
    {"txtDitta", "Ditta proponente:", Contratto},
    {"txtCliente", "Cognome e nome Cliente:", Cliente},
    {"txtCodFisc", "Codice fiscale:", Cliente},
    {"txtPartitaIva", "Partita IVA:", Cliente},
    {"txtCitta", "Città di residenza:", Cliente},
    {"txtProv", "Prov.", Cliente},
    {"txtCap", "CAP:", Cliente},
    {"txtVia", "Indirizzo e numero civico:", Cliente},
    {"txtRecapito", "Recapito telefonico:", Cliente},
    {"txtEmail", "E-mail:", Cliente},
    {"txtHardware", "Hardware assistito:", Oggetto},
    {"txtSoftware", "Software assistito:", Oggetto},
    {"txtSistemi", "Sistemi operativi:", Oggetto},
    {"txtAntivirus", "Programma antivirus:", Oggetto},
    {"txtOre", "Monte ore:", Condizioni},
    {"txtLavorate", "Ore lavorate:", Condizioni},
    {"txtRimanenti", "Ore rimanenti:", Condizioni},
    {"txtCorrispettivo", "Corrispettivo pattuito:", Condizioni},
    {"txtPagamento", "Modalità di pagamento:", Condizioni},
    {"txtForo", "Foro competente:", Condizioni},
    {"txtNote", "Note:", Condizioni},
    {"txtTitolare", "Titolare trattamento dati:", Condizioni},
};
static_assert(std::size(kRows) == ContractTextFields, "every text field of the record has its row");

bool IsDateField(const QString &control)
{
    return control == QLatin1String("txtData") || control == QLatin1String("txtScadenza");
}

// The card's own entries after a text field: the check box after the expiry
// date, the "Calcola" button after the hours used.
const QString kCessato = QStringLiteral("chkArchivia");
const QString kCalcola = QStringLiteral("btnCalcola");

// The pictures beside the fields, which never take the focus from them.
const std::pair<const char *, FieldButton> kBeside[] = {
    {"txtData", {"impDataStipula", "Data odierna", "Inserisci la data corrente.", "calendario.svg"}},
    {"txtCodFisc", {"btnCodFisc", "Controlla C.F.", "Controlla il codice fiscale.", "codfisc.svg"}},
    {"txtPartitaIva",
     {"btnPartitaIva", "Controlla P. IVA", "Controlla il numero di partita IVA.", "partitaiva.svg"}},
    {"txtEmail", {"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato.", "posta.svg"}},
};

// The customer's fields follow the rules every editor gives them; the
// hours take whole numbers and the price digits and the comma, and both
// start again on a key once they hold more than their capacity.
FieldSpec RuleFor(std::size_t field)
{
    FieldSpec config;
    config.name = QString::fromLatin1(kRows[field].control);
    config.label = QString::fromUtf8(kRows[field].label);
    config.length = ContractLayout.capacity(field);
    const std::string_view name = kRows[field].control;
    if (name == "txtOre" || name == "txtLavorate" || name == "txtRimanenti") {
        config.filter = KeyFilter::WholeNumber;
        config.clearingLimit = config.length;
    } else if (name == "txtCorrispettivo") {
        config.filter = KeyFilter::DigitsAndComma;
        config.clearingLimit = config.length;
    }
    return WithCustomerRules(config);
}

std::vector<CardSection> Card()
{
    std::vector<CardSection> sections(std::begin(kSections), std::end(kSections));
    for (std::size_t field = 0; field < std::size(kRows); ++field) {
        const FieldSpec config = RuleFor(field);
        const bool province = config.name == QLatin1String("txtProv");
        std::vector<CardEntry> &entries = sections[kRows[field].section].entries;
        CardEntry entry = CardEntry::edit(config, kBeside, province ? ProvinceCodes() : QStringList());
        // The agreed price stands beside its euro sign.
        entries.push_back(config.name == QLatin1String("txtCorrispettivo")
                              ? std::move(entry).followedBy(QStringLiteral("€"))
                              : std::move(entry));
        if (config.name == QLatin1String("txtScadenza")) {
            entries.push_back(CardEntry::check(
                kCessato, QStringLiteral("Cessato"),
                QStringLiteral("Contrassegna il Contratto di Assistenza corrente come cessato e rinnovato.")));
        } else if (config.name == QLatin1String("txtLavorate")) {
            entries.push_back(CardEntry::button(
                kCalcola, QStringLiteral("Calcola"),
                QStringLiteral("Calcola le ore di assistenza tecnica rimanenti sottraendo le ore lavorate dal "
                               "monte ore complessivo.")));
        }
    }
    return sections;
}

RecordEditorSpec ContractSpec()
{
    RegisterContractPictures();
    RecordEditorSpec config;
    config.windowClass = QStringLiteral("TfrmContratti");
    config.caption = QStringLiteral(" Tecnodesk - Contratti di Assistenza");
    // A light gradient, the command pictures on a white column.
    config.lightGradient = true;
    config.help = HelpTopic::Contratti;
    config.archive = [] { return TSchedaContratto::FileName; };
    config.setLayout(ContractLayout);
    config.controls = ContractEditorControls();

    // A new card (clearCard writes it) keeps the provider and the place and
    // waits for the expiry date; Duplicate and Delete leave the focus on
    // the date of signing.
    config.shopDefaults = ContractRules::Defaults();
    config.hiddenLabels = ContractAttachmentLabels();
    config.card = Card();
    config.cardColumns = 2;
    config.firstField = ContractRules::kDuplicateFocus;
    config.newCardField = ContractRules::kNewCardFocus;

    // The commands as pictures on the white column, the arrows under it.
    config.commands = {
        EditorCommand::inColumn(SharedCommand::Nuovo,
                                "Predispone la schermata per l'emissione di un nuovo Contratto di Assistenza."),
        EditorCommand::inColumn(SharedCommand::Duplica,
                                "Prepara la schermata per la registrazione di un nuovo Contratto di Assistenza "
                                "duplicando i dati correnti."),
        EditorCommand::inColumn("cmdImporta", "Importa Cliente", "importa_cliente.svg",
                                "Importa i dati del Cliente dall'archivio anagrafico."),
        EditorCommand::inColumn(SharedCommand::Allega, "Allega file al Contratto di Assistenza corrente."),
        EditorCommand::inColumn(SharedCommand::Salva, "Salva o aggiorna il Contratto di Assistenza corrente."),
        EditorCommand::inColumn(SharedCommand::Trova, "Trova un Contratto di Assistenza in archivio."),
        EditorCommand::inColumn(SharedCommand::Stampa, "Esporta e stampa il Contratto di Assistenza corrente."),
        EditorCommand::inColumn(SharedCommand::Esporta,
                                "Esporta i Contratti di Assistenza in archivio in un file di Microsoft Excel."),
        EditorCommand::inColumn("cmdScaduti", "Scaduti", "scaduti.svg",
                                "Visualizza il riepilogo dei Contratti di Assistenza scaduti in attesa di rinnovo."),
        EditorCommand::inColumn("cmdCancella", "Cancella", "elimina.svg",
                                "Cancella i dati del Contratto di Assistenza corrente."),
        EditorCommand::inColumn(SharedCommand::Guida),
        EditorCommand::inColumn(SharedCommand::Esci),
    };
    config.hints = {
        {"cmdPrimo", "Visualizza il primo Contratto di Assistenza in archivio."},
        {"cmdIndietro", "Visualizza il Contratto di Assistenza precedente in archivio."},
        {"cmdAvanti", "Visualizza il Contratto di Assistenza successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Contratto di Assistenza in archivio."},
    };

    // Save's checks are the editor's own (checksCard): the hours first, then
    // the card, then the period. A date typed without its year is stored,
    // and then shown, with the year it was read with.
    config.storedText = [](const QString &control, const QString &shown) {
        return IsDateField(control) ? ContractRules::CompletedDate(shown) : shown;
    };

    // Delete asks and tells in the words every editor uses.
    BlankCardSpec blankCard;
    blankCard.takeValuesOf(TSchedaContratto::blankCard(), ContractFields);
    config.blankCard = blankCard;
    return config;
}

}  // namespace

TfrmContratti::TfrmContratti(QWidget *parent) : RecordEditor(ContractSpec(), parent)
{
    const std::pair<const char *, void (TfrmContratti::*)()> handlers[] = {
        {"cmdImporta", &TfrmContratti::cmdImportaClick},
        {"cmdAllega", &TfrmContratti::cmdAllegaClick},
        {"cmdTrova", &TfrmContratti::cmdTrovaClick},
        {"cmdStampa", &TfrmContratti::cmdStampaClick},
        {"cmdEsporta", &TfrmContratti::cmdEsportaClick},
        {"cmdScaduti", &TfrmContratti::cmdScadutiClick},
        {"cmdCancella", &TfrmContratti::cmdCancellaClick},
        {"btnCalcola", &TfrmContratti::btnCalcolaClick},
        {"impDataStipula", &TfrmContratti::impDataStipulaClick},
        {"btnCodFisc", &TfrmContratti::btnCodFiscClick},
        {"btnPartitaIva", &TfrmContratti::btnPartitaIvaClick},
        {"btnEmail", &TfrmContratti::btnEmailClick},
    };
    onCommands(handlers);
}

void TfrmContratti::buildControls()
{
    RecordEditor::buildControls();
    // The dates and the hours read centred, the price to the right.
    for (const char *name : {"txtData", "txtScadenza", "txtOre", "txtLavorate", "txtRimanenti"})
        findChild<QLineEdit *>(QString::fromLatin1(name))->setAlignment(Qt::AlignCenter);
    findChild<QLineEdit *>(QStringLiteral("txtCorrispettivo"))->setAlignment(Qt::AlignRight);
}

QString TfrmContratti::text(const QString &name) const
{
    return textOf(control(name));
}

void TfrmContratti::write(const QList<ListLines::ControlWrite> &writes)
{
    for (const ListLines::ControlWrite &w : writes) {
        if (w.control == QLatin1String("lblPosizione"))
            positionLabel()->setText(w.text);
        else
            setTextOf(control(w.control), w.text);
    }
}

// --- a new card --------------------------------------------------------------

void TfrmContratti::clearCard()
{
    RecordEditor::clearCard();
    write(ContractRules::NewCard());
}

// --- Save, Duplicate, Delete -------------------------------------------------

bool TfrmContratti::countHours()
{
    const ContractRules::HoursLeft hours = ContractRules::CountHours([this](const QString &name) { return text(name); });
    write(hours.writes);
    if (hours.counted())
        return true;
    Messages::warning(ContractRules::kHoursNotANumber);
    focusControl(hours.failed);
    return false;
}

bool TfrmContratti::checksCard()
{
    // "Calcola" first: hours that are no number stop Save at their field.
    if (!countHours())
        return false;
    const auto textOf = [this](const QString &name) { return text(name); };
    if (const auto failed = ContractRules::FirstFailedCheck(textOf)) {
        Messages::warning(failed->warning);
        focusControl(failed->control);
        return false;
    }
    // An expiry before the signing: a notice, the focus where it was.
    if (const auto notice = ContractRules::PeriodNotice(text(QStringLiteral("txtData")),
                                                        text(QStringLiteral("txtScadenza")))) {
        Messages::notice(*notice);
        return false;
    }
    return true;
}

void TfrmContratti::afterDuplicate()
{
    write(ContractRules::DuplicateCard([this](const QString &name) { return text(name); }));
}

void TfrmContratti::cmdCancellaClick()
{
    deleteAsBlankCard(QStringLiteral("cmdCancellaClick"));
}

// --- the card's own commands ------------------------------------------------

void TfrmContratti::btnCalcolaClick()
{
    countHours();
}

void TfrmContratti::impDataStipulaClick()
{
    setTextOf(control(QStringLiteral("txtData")), Clock::todayText());
}

// --- the windows it opens ---------------------------------------------------

void TfrmContratti::cmdImportaClick()
{
    openCustomerPicker(this, CallerKey);
}

void TfrmContratti::cmdAllegaClick()
{
    showAttachments(CallerKey);
}

void TfrmContratti::cmdTrovaClick()
{
    Forms::showFresh<TfrmTrovaContratti>(this, [](TfrmTrovaContratti &finder) {
        finder.lblMemory->setText(CallerKey);
    });
}

void TfrmContratti::cmdScadutiClick()
{
    Forms::showFresh<TfrmScadute>(this);
}

void TfrmContratti::cmdStampaClick()
{
    Forms::showFresh<TfrmStampaCon>(this);
}

void TfrmContratti::cmdEsportaClick()
{
    Forms::showFresh<TfrmExpContratti>(this);
}

void TfrmContratti::btnCodFiscClick()
{
    OpenTaxCodeChecker(this, text(QStringLiteral("txtCodFisc")));
}

void TfrmContratti::btnPartitaIvaClick()
{
    OpenVatNumberChecker(this, text(QStringLiteral("txtPartitaIva")));
}

void TfrmContratti::btnEmailClick()
{
    // The address is not tested: an empty one opens the mail program with
    // no recipient.
    TMisc::Open(Opener::mailLink(Trim(text(QStringLiteral("txtEmail")))));
}
