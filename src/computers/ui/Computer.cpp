/*
 * Builds the description that the shared record editor runs on for the computer price list, then
 * binds the editor's own commands. ComputerSpec gathers the archive, the layout, 37 control names
 * paired index by index with ComputerFields, the blank values, a two-column card of six sections,
 * the command column, the hints and the required fields. The constructor hands all of it to
 * RecordEditor first. kRows is the single table behind both the card entries and the control list,
 * so its order is the record order. The handlers open the finder, the attachments, the print, the
 * export and the two filtered lists, or start a web search on the brand and model.
 */
#include "computers/ui/Computer.h"

#include "computers/core/ComputerEditorWeb.h"
#include "computers/core/ComputerLists.h"
#include "computers/core/SchedaComputer.h"
#include "computers/ui/DaOrdinare.h"
#include "computers/ui/Disponibili.h"
#include "computers/ui/ExpComputer.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"

#include <QLabel>

#include <string_view>

TfrmComputer *frmComputer = nullptr;

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this file-level function
// and not in the anonymous namespace below.
static void InitComputerResources()
{
    Q_INIT_RESOURCE(listino);
}

namespace {

// The pictures of the editor's own commands lie with the shared dialogs'
// pictures; a static library registers them itself.
void RegisterComputerPictures()
{
    // A function-local static runs its initializer once, so later calls, one per editor built, do
    // nothing; the language serializes that first run.
    static const bool registered = [] {
        InitComputerResources();
        return true;
    }();
    Q_UNUSED(registered);
}

const QString kWebNeedsBrand = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla "
    "marca del computer.");
const QString kWebNeedsModel = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo al "
    "modello del computer.");
const QString kWebFailed = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

// The caller key the computer editor writes into the dialogs it opens.
const QString kCallerKey = QStringLiteral("computer");

// The sections of the card, two columns of them.
enum Section { Vendita, Software, Hardware, Componenti, Porte, Periferiche };

// Indexed by Section, so the order here must follow the enum. The number is the card column: 0 for
// the first three sections, 1 for the last three. Every entries list starts empty and is filled by
// Card.
const CardSection kSections[] = {
    {"Dati di vendita", 0, {}},     {"Sistema operativo e software", 0, {}}, {"Hardware", 0, {}},
    {"Altri componenti", 1, {}},    {"Porte di comunicazione", 1, {}},       {"Periferiche e note", 1, {}},
};

// The 30 text fields, in record order, which is also the order of the Enter
// chain; each is cut to the capacity of its record field.
struct CardRow {
    const char *control;
    const char *label;
    Section section;
};

// Holds only the first 30 record fields. Index i here is also index i of ComputerFields, which is
// what lets EntryFor ask the layout for capacity(i).
const CardRow kRows[] = {
    {"txtTipologia", "Tipologia computer:", Vendita},
    {"txtCodice", "Codice articolo:", Vendita},
    {"txtPrezzo", "Prezzo:", Vendita},
    {"txtMarca", "Marca:", Vendita},
    {"txtModello", "Modello:", Vendita},
    {"txtAnno", "Anno produzione:", Vendita},
    {"txtOS", "Sistema operativo:", Software},
    {"txtSoftware", "Software preinstallati:", Software},
    {"txtProcessore", "Processore:", Hardware},
    {"txtRAM", "RAM:", Hardware},
    {"txtDisco", "Disco rigido:", Hardware},
    {"txtMadre", "Scheda madre:", Hardware},
    {"txtLettori", "Lettori multimediali / Masterizzatori:", Hardware},
    {"txtAudio", "Scheda audio:", Hardware},
    {"txtVideo", "Scheda video:", Hardware},
    {"txtRete", "Scheda di rete:", Componenti},
    {"txtModem", "Modem / Router:", Componenti},
    {"txtAlimentatore", "Alimentatore:", Componenti},
    {"txtMemoria", "Schede di memoria:", Componenti},
    {"txtSchede", "Altre schede:", Componenti},
    {"txtUSB", "N. porte USB:", Porte},
    {"txtHDMI", "N. porte HDMI:", Porte},
    {"txtFireWire", "N. porte FireWire:", Porte},
    {"txtThunderbolt", "N. porte Thunderbolt:", Porte},
    {"txtPorte", "Altre porte di comunicazione:", Porte},
    {"txtAccessori", "Accessori:", Periferiche},
    {"txtMonitor", "Monitor:", Periferiche},
    {"txtTastiera", "Tastiera:", Periferiche},
    {"txtMouse", "Mouse:", Periferiche},
    {"txtNote", "Note:", Periferiche},
};
// 30, the number of rows above; the seven remaining record fields follow in kOtherControls.
constexpr std::size_t kTextFields = std::size(kRows);

// The fields after the text fields: the availability and the attachments.
const QStringList kOtherControls = {"chkDisponibile", "lblFile01", "lblFile02", "lblFile03",
                                    "lblDesc01",      "lblDesc02", "lblDesc03"};
// The six attachment labels, everything except chkDisponibile, handed to the editor as hidden
// labels.
const QStringList kAttachments = kOtherControls.mid(1);

// Checks only the count, 30 + 7 = 37. The order of kRows and kOtherControls must still be kept in
// line with ComputerFields by hand.
static_assert(kTextFields + 7 == ComputerFields.size(), "every record field has its control");

// The preset choices of the Tipologia combo box.
const QStringList kTipologie = {"Desktop", "Portatile", "Netbook", "Tablet",
                                "Palmare", "Smartphone", "Console"};

// Builds the card entry of text field `field`: the name and label come from kRows, the length from
// the record capacity. For example, field 8, txtProcessore, gets 50. The price also gets the
// digits-and-comma key filter and a clearing limit of 15, the same as its capacity. Tipologia
// becomes a combo box over kTipologie; every other field is a plain edit.
CardEntry EntryFor(std::size_t field)
{
    const CardRow &row = kRows[field];
    FieldSpec config;
    config.name = QString::fromLatin1(row.control);
    config.label = QString::fromUtf8(row.label);
    config.length = ComputerLayout.capacity(field);
    if (config.name == QLatin1String("txtPrezzo")) {
        config.filter = KeyFilter::DigitsAndComma;
        config.clearingLimit = 15;
    }
    if (config.name == QLatin1String("txtTipologia"))
        return CardEntry::combo(config, kTipologie);
    return CardEntry::edit(config);
}

// Copies the six empty sections and pushes each text field into its own section in kRows order.
// chkDisponibile is pushed right after txtAnno, so it closes the Vendita section after the six
// sale fields.
std::vector<CardSection> Card()
{
    std::vector<CardSection> sections(std::begin(kSections), std::end(kSections));
    for (std::size_t field = 0; field < kTextFields; ++field) {
        sections[kRows[field].section].entries.push_back(EntryFor(field));
        // Compared through string_view, so the characters are compared and not the pointers.
        if (kRows[field].control == std::string_view("txtAnno"))
            sections[Vendita].entries.push_back(CardEntry::check("chkDisponibile", "Disponibile subito"));
    }
    return sections;
}

// Assembles the editor description. The control list is the 30 kRows names followed by
// kOtherControls, 37 names in ComputerFields order. blank holds the blank card's value of each
// field in that same order, read through the member pointer. So name i, blank value i and record
// field i always describe the same field.
RecordEditorSpec ComputerSpec()
{
    RecordEditorSpec config;
    config.windowClass = QStringLiteral("TfrmComputer");
    config.caption = QStringLiteral(" Tecnodesk - Listino Computer");
    config.help = HelpTopic::Computer;
    config.archive = [] { return TSchedaComputer::FileName; };
    config.setLayout(ComputerLayout);

    for (const CardRow &row : kRows)
        config.controls << QString::fromLatin1(row.control);
    config.controls << kOtherControls;
    const TSchedaComputer blank = TSchedaComputer::blank();
    for (const auto &field : ComputerFields)
        config.blank << blank.*(field.member);
    config.hiddenLabels = kAttachments;

    config.card = Card();
    config.cardColumns = 2;
    config.firstField = QStringLiteral("txtTipologia");

    // The commands as pictures down the column, the arrows under it.
    RegisterComputerPictures();
    config.commands = {
        EditorCommand::inColumn(SharedCommand::Nuovo),
        EditorCommand::inColumn(SharedCommand::Duplica),
        EditorCommand::inColumn(SharedCommand::Allega),
        EditorCommand::inColumn(SharedCommand::Salva),
        EditorCommand::inColumn(SharedCommand::Trova),
        EditorCommand::inColumn(SharedCommand::Stampa),
        EditorCommand::inColumn(SharedCommand::Esporta),
        EditorCommand::inColumn("cmdDisponibili", "Disponibili subito", "disponibili.svg",
                                "Visualizza il riepilogo dei computer disponibili subito."),
        EditorCommand::inColumn("cmdIndisponibili", "Da ordinare", "da_ordinare.svg",
                                "Visualizza il riepilogo dei computer disponibili su ordinazione."),
        EditorCommand::inColumn("cmdWeb", "Cerca sul Web", "web.svg",
                                "Cerca sul Web, tramite Google, informazioni relative alla marca e modello del "
                                "computer corrente."),
        EditorCommand::inColumn(SharedCommand::Guida),
        EditorCommand::inColumn(SharedCommand::Esci),
    };
    config.hints = {{"chkDisponibile",
                   "Spunta questa casella per annotare che il computer è disponibile subito."}};

    // The four fields a card needs before it can be saved, each paired with the warning text;
    // RecordEditor receives them in the description.
    config.saveChecks = {
        {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice articolo."},
        {"txtPrezzo",
         "Attenzione: per salvare la scheda è necessario indicare il prezzo del computer IVA esclusa."},
        {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca del computer."},
        {"txtModello", "Attenzione: per salvare la scheda è necessario indicare il modello del computer."},
    };
    // A duplicate keeps every field, the attachments too: nothing in
    // clearedByDuplicate.
    return config;
}

}  // namespace

// ComputerSpec runs inside the base initializer, so the whole description exists before
// RecordEditor builds the window. The handlers are bound only after that, by control name.
TfrmComputer::TfrmComputer(QWidget *parent) : RecordEditor(ComputerSpec(), parent)
{
    // The editor's own commands and the windows they open.
    const std::pair<const char *, void (TfrmComputer::*)()> commands[] = {
        {"cmdAllega", &TfrmComputer::cmdAllegaClick},
        {"cmdTrova", &TfrmComputer::cmdTrovaClick},
        {"cmdStampa", &TfrmComputer::cmdStampaClick},
        {"cmdEsporta", &TfrmComputer::cmdEsportaClick},
        {"cmdDisponibili", &TfrmComputer::cmdDisponibiliClick},
        {"cmdIndisponibili", &TfrmComputer::cmdIndisponibiliClick},
        {"cmdWeb", &TfrmComputer::cmdWebClick},
    };
    onCommands(commands);
}

void TfrmComputer::cmdTrovaClick()
{
    // The key "computer" makes the finder hand the chosen card back to this editor through
    // PickerHandBack.
    openComputerFinder(this, kCallerKey);
}

void TfrmComputer::cmdAllegaClick()
{
    showAttachments(kCallerKey);
}

void TfrmComputer::cmdStampaClick()
{
    // The print reads the editor's current control texts, not the stored record, so unsaved edits
    // are printed too.
    CardPrint::printCard(this, ComputerLists::CardTitle, ComputerLists::CardLines(fieldTexts()));
}

void TfrmComputer::cmdEsportaClick()
{
    // The export window and the two lists below each open as a fresh window over this editor.
    Forms::showFresh<TfrmExpComputer>(this);
}

void TfrmComputer::cmdDisponibiliClick()
{
    Forms::showFresh<TfrmDisponibili>(this);
}

void TfrmComputer::cmdIndisponibiliClick()
{
    Forms::showFresh<TfrmDaOrdinare>(this);
}

void TfrmComputer::cmdWebClick()
{
    // Both fields are trimmed first, so a field holding only spaces counts as empty.
    const QString brand = Trim(textOf(control(QStringLiteral("txtMarca"))));
    const QString model = Trim(textOf(control(QStringLiteral("txtModello"))));
    // The brand is checked before the model. The cursor goes to the first missing field, and no
    // search starts.
    if (brand.isEmpty()) {
        Messages::warning(kWebNeedsBrand);
        focusControl(QStringLiteral("txtMarca"));
        return;
    }
    if (model.isEmpty()) {
        Messages::warning(kWebNeedsModel);
        focusControl(QStringLiteral("txtModello"));
        return;
    }
    const QUrl address = ComputerEditorWeb::SearchAddress(brand, model);
    // An address that cannot be built gets the same warning as a failed connection.
    if (!address.isValid()) {
        Messages::warning(kWebFailed);
        return;
    }
    // Encoded whole, so the desktop receives the words of the card exactly.
    TMisc::Open(QLatin1Char('"') + address.toString(QUrl::FullyEncoded) + QLatin1Char('"'), kWebFailed);
}
