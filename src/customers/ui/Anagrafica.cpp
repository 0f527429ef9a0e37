#include "customers/ui/Anagrafica.h"

#include "computers/ui/TrovaComputer.h"
#include "customers/core/CustomerCard.h"
#include "customers/core/SchedaCliente.h"
#include "customers/ui/ExpClienti.h"
#include "customers/ui/Pubblicita.h"
#include "customers/ui/Ricontatta.h"
#include "customers/ui/TrovaClienti.h"
#include "shared/core/Province.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/Forms.h"
#include "shared/ui/LinkLabel.h"
#include "shared/ui/Opener.h"
#include "shared/ui/WindowFont.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string_view>

TfrmAnagrafica *frmAnagrafica = nullptr;

static void InitCustomerResources()
{
    Q_INIT_RESOURCE(clienti);
}

const QString TfrmAnagrafica::CallerKey = QStringLiteral("anagrafica");

namespace {

// The five framed sections of the card: the first two on the left, the
// other three on the right. The Enter chain runs through them in this order.
enum Section { Anagrafici, Recapiti, Pagamento, Computer, Annotazioni };

const CardSection kSections[] = {
    {"Dati anagrafici", 0, {}},        {"Recapiti", 0, {}},    {"Dati fiscali e di pagamento", 1, {}},
    {"Computer del Cliente", 1, {}},   {"Annotazioni", 1, {}},
};

// The 26 text fields in record order, which is also the order of the Enter
// chain; each is cut to the capacity of its record field.
struct CardRow {
    const char *control;
    const char *label;
    Section section;
};

const CardRow kRows[] = {
    {"txtCodCliente", "Codice Cliente:", Anagrafici},
    {"txtCliente", "Cognome e nome:", Anagrafici},
    {"txtRecapito", "Recapito preferenziale:", Anagrafici},
    {"txtVia", "Via / Piazza e numero civico:", Anagrafici},
    {"txtCap", "CAP:", Anagrafici},
    {"txtCitta", "Città:", Anagrafici},
    {"txtProv", "Prov.", Anagrafici},
    {"txtZona", "Zona di appartenenza:", Anagrafici},
    {"txtTelCasa", "Tel. casa:", Recapiti},
    {"txtTelUff", "Tel. ufficio:", Recapiti},
    {"txtTelCel", "Tel. cellulare:", Recapiti},
    {"txtFax", "Fax:", Recapiti},
    {"txtEmail", "E-mail:", Recapiti},
    {"txtCodFisc", "Codice fiscale:", Pagamento},
    {"txtCarta", "Carta di credito n.", Pagamento},
    {"txtScadeCarta", "Scadenza:", Pagamento},
    {"txtPartitaIva", "Partita IVA:", Pagamento},
    {"txtIban", "IBAN:", Pagamento},
    {"txtCodice", "Codice articolo:", Computer},
    {"txtMarca", "Marca e modello:", Computer},
    {"txtOS", "Sistema operativo:", Computer},
    {"txtProcessore", "Processore:", Computer},
    {"txtRAM", "RAM:", Computer},
    {"txtDisco", "Disco rigido:", Computer},
    {"txtQuestioni", "Questioni in sospeso:", Annotazioni},
    {"txtNote", "Note:", Annotazioni},
};
constexpr std::size_t kTextFields = std::size(kRows);

// The fields after the text fields: the two marks and the attachments.
const QStringList kOtherControls = {"chkRicontatta", "chkPubblicita", "lblFile01", "lblFile02",
                                    "lblFile03",     "lblDesc01",     "lblDesc02", "lblDesc03"};
const QStringList kAttachments = kOtherControls.mid(2);

static_assert(kTextFields + 8 == CustomerFields.size(), "every record field has its control");

// The buttons and the picture beside the fields.
const std::pair<const char *, FieldButton> kBeside[] = {
    {"txtEmail", {"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato."}},
    {"txtCodFisc", {"btnCodFisc", "Controlla C.F.", "Controlla il codice fiscale."}},
    {"txtCarta", {"btnCarta", "Controlla carta", "Controlla il numero di carta di credito."}},
    {"txtPartitaIva", {"btnPartitaIva", "Controlla P. IVA", "Controlla il numero di partita IVA."}},
    {"txtIban", {"btnIban", "Controlla IBAN", "Controlla l'IBAN."}},
    {"txtCodice", {"impComputer", "Listino Computer", "Importa i dati dal Listino Computer.", "computer.svg"}},
};

FieldSpec RuleFor(std::size_t field)
{
    FieldSpec config;
    config.name = QString::fromLatin1(kRows[field].control);
    config.label = QString::fromUtf8(kRows[field].label);
    config.length = CustomerLayout.capacity(field);
    const std::string_view name = kRows[field].control;
    if (name == "txtIban") {
        // A pasted IBAN written in groups of four keeps all its characters.
        config.caseRule = CaseRule::Upper;
        config.dropSpaces = true;
    } else if (name == "txtCarta") {
        config.filter = KeyFilter::Digits;
    }
    return WithCustomerRules(config);
}

// The fields whose labels stand above them on a 1024 x 768 screen: the tax
// code and the IBAN, at their widest, need the fiscal section's whole width
// beside their buttons, and the e-mail address beside its button leaves the
// right-hand column the room for them; the street, shown whole beside its
// long label, would widen the left-hand column past the screen.
const QStringList kLabelsAbove = {"txtVia", "txtEmail", "txtCodFisc", "txtIban"};

std::vector<CardSection> Card()
{
    std::vector<CardSection> sections(std::begin(kSections), std::end(kSections));
    for (std::size_t field = 0; field < kTextFields; ++field) {
        const FieldSpec config = RuleFor(field);
        const bool province = config.name == QLatin1String("txtProv");
        CardEntry entry = CardEntry::edit(config, kBeside, province ? ProvinceCodes() : QStringList());
        if (kLabelsAbove.contains(config.name))
            entry = std::move(entry).labelledAbove();
        sections[kRows[field].section].entries.push_back(std::move(entry));
    }
    sections[Annotazioni].entries.push_back(CardEntry::check(
        "chkRicontatta", "Da ricontattare",
        "Annota che il Cliente è da ricontattare per questioni in sospeso."));
    sections[Annotazioni].entries.push_back(CardEntry::check(
        "chkPubblicita", "Sì pubblicità",
        "Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere contattato per "
        "scopi promozionali."));
    return sections;
}

RecordEditorSpec CustomerSpec()
{
    RecordEditorSpec config;
    config.windowClass = QStringLiteral("TfrmAnagrafica");
    config.caption = QStringLiteral(" Tecnodesk - Anagrafica Clienti");
    config.help = HelpTopic::Anagrafica;
    config.archive = [] { return TSchedaCliente::FileName; };
    config.setLayout(CustomerLayout);

    for (const CardRow &row : kRows)
        config.controls << QString::fromLatin1(row.control);
    config.controls << kOtherControls;
    // A new card: every field empty, both marks cleared.
    config.hiddenLabels = kAttachments;

    config.card = Card();
    config.cardColumns = 2;
    config.firstField = QStringLiteral("txtCodCliente");
    // The card's fields in "Verdana" 12 bold; the codes, the town and the
    // address show whole.
    config.fieldFont = [] {
        static const QFont font = VerdanaFont(12, true);
        return font;
    };

    // The commands as pictures down the column, the arrows under it.
    config.commands = {
        EditorCommand::inColumn(SharedCommand::Nuovo),
        EditorCommand::inColumn(SharedCommand::Duplica),
        EditorCommand::inColumn(SharedCommand::Salva),
        EditorCommand::inColumn(SharedCommand::Trova),
        EditorCommand::inColumn(SharedCommand::Stampa),
        EditorCommand::inColumn(SharedCommand::Esporta),
        EditorCommand::inColumn(SharedCommand::File),
        EditorCommand::inColumn("cmdRicontatta", "Da ricontattare", "ricontatta.svg",
                                "Visualizza l'elenco dei Clienti da ricontattare."),
        EditorCommand::inColumn("cmdPubblicita", "Pubblicità", "pubblicita.svg",
                                "Visualizza l'elenco dei Clienti che acconsentono a ricevere pubblicità."),
        EditorCommand::inColumn(SharedCommand::Elimina),
        EditorCommand::inColumn(SharedCommand::Guida),
        EditorCommand::inColumn(SharedCommand::Esci),
    };

    config.saveChecks = {
        {"txtCodCliente", "Attenzione: per salvare la scheda è necessario indicare il codice Cliente."},
        {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
    };
    // A copy starts without the attachments of the card it was taken from.
    config.clearedByDuplicate = kAttachments;

    BlankCardSpec blank;
    blank.takeValuesOf(TSchedaCliente::blankCard(), CustomerFields);
    config.blankCard = blank;
    return config;
}

}  // namespace

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent) : RecordEditor(CustomerSpec(), parent)
{
    // The editor's own commands, the buttons beside the fields, and the
    // windows they open.
    const std::pair<const char *, void (TfrmAnagrafica::*)()> handlers[] = {
        {"cmdTrova", &TfrmAnagrafica::cmdTrovaClick},
        {"cmdStampa", &TfrmAnagrafica::cmdStampaClick},
        {"cmdEsporta", &TfrmAnagrafica::cmdEsportaClick},
        {"cmdFile", &TfrmAnagrafica::cmdFileClick},
        {"cmdRicontatta", &TfrmAnagrafica::cmdRicontattaClick},
        {"cmdPubblicita", &TfrmAnagrafica::cmdPubblicitaClick},
        {"impComputer", &TfrmAnagrafica::impComputerClick},
        {"btnCodFisc", &TfrmAnagrafica::btnCodFiscClick},
        {"btnPartitaIva", &TfrmAnagrafica::btnPartitaIvaClick},
        {"btnIban", &TfrmAnagrafica::btnIbanClick},
        {"btnCarta", &TfrmAnagrafica::btnCartaClick},
        {"btnEmail", &TfrmAnagrafica::btnEmailClick},
    };
    onCommands(handlers);
}

void TfrmAnagrafica::buildControls()
{
    RecordEditor::buildControls();
    // The decoration stands at the foot of the left column, under the
    // contacts.
    static const bool registered = [] {
        InitCustomerResources();
        return true;
    }();
    Q_UNUSED(registered);
    auto *card = findChild<QWidget *>(QStringLiteral("panCard"));
    auto *grid = qobject_cast<QGridLayout *>(card->layout());
    auto *column = qobject_cast<QVBoxLayout *>(grid->itemAtPosition(0, 0)->layout());
    QLabel *decoration =
        PictureLabel(QStringLiteral("imgDecoro"), QStringLiteral(":/clienti/decoro.svg"), QSize(360, 120), card);
    column->insertWidget(column->count() - 1, decoration, 0, Qt::AlignHCenter);
}

void TfrmAnagrafica::cmdTrovaClick()
{
    openCustomerPicker(this, CallerKey);
}

void TfrmAnagrafica::cmdStampaClick()
{
    CardPrint::printCard(this, CustomerCard::CardTitle, CustomerCard::CardLines(fieldTexts()));
}

void TfrmAnagrafica::cmdEsportaClick()
{
    Forms::showFresh<TfrmExpClienti>(this);
}

void TfrmAnagrafica::cmdFileClick()
{
    showAttachments(CallerKey);
}

void TfrmAnagrafica::cmdRicontattaClick()
{
    Forms::showFresh<TfrmRicontatta>(this);
}

void TfrmAnagrafica::cmdPubblicitaClick()
{
    Forms::showFresh<TfrmPubblicita>(this);
}

void TfrmAnagrafica::impComputerClick()
{
    openComputerFinder(this, CallerKey);
}

void TfrmAnagrafica::btnCodFiscClick()
{
    OpenTaxCodeChecker(this, textOf(control(QStringLiteral("txtCodFisc"))));
}

void TfrmAnagrafica::btnPartitaIvaClick()
{
    OpenVatNumberChecker(this, textOf(control(QStringLiteral("txtPartitaIva"))));
}

void TfrmAnagrafica::btnIbanClick()
{
    OpenIbanChecker(this, textOf(control(QStringLiteral("txtIban"))));
}

void TfrmAnagrafica::btnCartaClick()
{
    OpenCardChecker(this, textOf(control(QStringLiteral("txtCarta"))));
}

void TfrmAnagrafica::btnEmailClick()
{
    // The address is not tested: an empty one opens the mail program with
    // no recipient.
    TMisc::Open(Opener::mailLink(Trim(textOf(control(QStringLiteral("txtEmail"))))));
}
