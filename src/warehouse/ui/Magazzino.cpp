#include "warehouse/ui/Magazzino.h"

#include "computers/core/ComputerEditorWeb.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"
#include "warehouse/core/ItemCalculations.h"
#include "warehouse/core/ItemLists.h"
#include "warehouse/ui/ExpMagazzino.h"
#include "warehouse/core/StockAdjustment.h"
#include "warehouse/ui/Giacenza.h"
#include "warehouse/ui/Sottoscorta.h"
#include "warehouse/ui/TrovaMagazzino.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

TfrmMagazzino *frmMagazzino = nullptr;

const QString TfrmMagazzino::CallerKey = QStringLiteral("magazzino");

static void InitItemResources()
{
    Q_INIT_RESOURCE(magazzino);
}

namespace {

// The picture of the under-stock list lies with the shared dialogs'
// pictures; a static library registers it itself.
void RegisterItemPictures()
{
    static const bool registered = [] {
        InitItemResources();
        return true;
    }();
    Q_UNUSED(registered);
}

const QString kWebNeedsMake = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla "
    "marca dell'articolo.");
const QString kWebFailed = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

// The sections of the card: what the item is and where it was bought on the
// left; its stock, its cost, its price and where it lies on the right.
enum Section { Articolo, Acquisto, Giacenza, Valore, Vendita, Collocazione };

const CardSection kSections[] = {
    {"Dati articolo", 0, {}},  {"Dati di acquisto", 0, {}},  {"Giacenza", 1, {}},
    {"Costo e valore", 1, {}}, {"Prezzo di vendita", 1, {}}, {"Collocazione e note", 1, {}},
};

// The 20 text fields in the order of the Enter chain, which is not the order
// of the record; each is cut to the capacity of its record field.
struct CardRow {
    const char *control;
    const char *label;
    Section section;
    KeyFilter filter = KeyFilter::None;
    const char *after = "";  // the words after the field
};

const CardRow kRows[] = {
    {"txtCodice", "Codice articolo:", Articolo},
    {"txtTipologia", "Tipologia:", Articolo},
    {"txtMarca", "Marca:", Articolo},
    {"txtModello", "Modello:", Articolo},
    {"txtDescrizione", "Descrizione:", Articolo},
    {"txtAccessori", "Accessori:", Articolo},
    {"txtFornitore", "Fornitore:", Acquisto},
    {"txtRecapiti", "Recapiti:", Acquisto},
    {"txtData", "Data di acquisto:", Acquisto},
    {"txtDocumento", "Estremi documento di acquisto:", Acquisto},
    {"txtOrdine", "Modalità di ordine merce:", Acquisto},
    {"txtGiacenza", "Giacenza:", Giacenza, KeyFilter::WholeNumber},
    {"txtSottoscorta", "Avviso sottoscorta n.", Giacenza, KeyFilter::WholeNumber, "pezzi rimasti."},
    {"txtCosto", "Costo:", Valore, KeyFilter::DigitsAndComma},
    {"txtValore", "Valore (costo x giacenza):", Valore, KeyFilter::DigitsAndComma},
    {"txtPrezzo", "Prezzo:", Vendita, KeyFilter::DigitsAndComma},
    {"txtPercIva", "Perc. IVA:", Vendita, KeyFilter::WholeNumber, "%"},
    {"txtPrezzo_con_Iva", "Prezzo con IVA:", Vendita, KeyFilter::DigitsAndComma},
    {"txtCollocazione", "Collocazione in magazzino:", Collocazione},
    {"txtNote", "Note:", Collocazione},
};

// The hidden labels of the three attachments and of the folder.
const QStringList kHiddenLabels = ItemEditorControls().mid(ItemField("File01"));

static_assert(std::size(kRows) + 8 == ItemFields.size(), "every record field has its control");

// The buttons and the picture beside the fields.
const std::pair<const char *, FieldButton> kBeside[] = {
    {"txtTipologia", {"impComputer", "Listino Computer", "Importa i dati dal Listino Computer.", "computer.svg"}},
    {"txtGiacenza", {"btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantità."}},
    {"txtGiacenza", {"btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantità."}},
    {"txtValore",
     {"btnValore", "Calcola valore",
      "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."}},
    {"txtPrezzo",
     {"btnScorpora", "Scorpora",
      "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA "
      "indicata."}},
    {"txtPrezzo_con_Iva",
     {"btnCalcola", "Calcola",
      "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."}},
};

// The room of a field in the record, by the name of its control.
int CapacityOf(const QString &control)
{
    const int field = int(ItemEditorControls().indexOf(control));
    return field < 0 ? 0 : int(ItemLayout.capacity(std::size_t(field)));
}

CardEntry EntryFor(const CardRow &row)
{
    FieldSpec config;
    config.name = QString::fromLatin1(row.control);
    config.label = QString::fromUtf8(row.label);
    config.length = CapacityOf(config.name);
    config.filter = row.filter;
    // A number field that somehow holds more than a number can is emptied
    // by the next key.
    if (row.filter != KeyFilter::None)
        config.clearingLimit = 15;
    CardEntry entry = CardEntry::edit(config, kBeside);
    if (*row.after)
        entry = std::move(entry).followedBy(QString::fromUtf8(row.after));
    return entry;
}

std::vector<CardSection> Card()
{
    std::vector<CardSection> sections(std::begin(kSections), std::end(kSections));
    for (const CardRow &row : kRows)
        sections[row.section].entries.push_back(EntryFor(row));
    return sections;
}

RecordEditorSpec ItemSpec()
{
    RecordEditorSpec config;
    config.windowClass = QStringLiteral("TfrmMagazzino");
    config.caption = QStringLiteral(" Tecnodesk - Magazzino Articoli");
    config.help = HelpTopic::Magazzino;
    config.archive = [] { return TSchedaArticolo::FileName; };
    config.setLayout(ItemLayout);

    // In record order: the 20 text fields, the attachments and the folder.
    config.controls = ItemEditorControls();
    const TSchedaArticolo blank = TSchedaArticolo::blank();
    for (const auto &field : ItemFields)
        config.blank << blank.*(field.member);
    config.hiddenLabels = kHiddenLabels;

    config.card = Card();
    config.cardColumns = 2;
    config.firstField = QStringLiteral("txtCodice");

    // The commands as pictures down the column, the arrows under it.
    RegisterItemPictures();
    config.commands = {
        EditorCommand::inColumn(SharedCommand::Nuovo),
        EditorCommand::inColumn(SharedCommand::Duplica),
        EditorCommand::inColumn(SharedCommand::Salva),
        EditorCommand::inColumn(SharedCommand::Trova),
        EditorCommand::inColumn(SharedCommand::Stampa),
        EditorCommand::inColumn(SharedCommand::Esporta),
        EditorCommand::inColumn(SharedCommand::File),
        EditorCommand::inColumn("cmdWeb", "Cerca sul Web", "web.svg",
                                "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."),
        EditorCommand::inColumn("cmdSottoscorta", "Sottoscorta", "sottoscorta.svg",
                                "Visualizza l'elenco dei materiali in esaurimento."),
        EditorCommand::inColumn(SharedCommand::Elimina),
        EditorCommand::inColumn(SharedCommand::Guida),
        EditorCommand::inColumn(SharedCommand::Esci),
    };

    config.saveChecks = {{"txtCodice", ItemCalculations::kCodeRequired}};
    // A copy starts without the attachments and the folder of its card.
    config.clearedByDuplicate = kHiddenLabels;

    BlankCardSpec deleted;
    deleted.storedOnlyWarning = QStringLiteral(
        "Attenzione: la cancellazione può essere applicata soltanto ad una scheda già registrata in archivio.");
    deleted.doneMessage = QStringLiteral(
        "La cancellazione dei dati è stata completata con successo.\r\n\r\n"
        "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");
    deleted.takeValuesOf(TSchedaArticolo::blankCard(), ItemFields);
    config.blankCard = deleted;
    return config;
}

// The number fields Save may change, by their record fields.
const std::pair<const char *, QString TSchedaArticolo::*> kNumberFields[] = {
    {"txtCosto", &TSchedaArticolo::Costo},
    {"txtValore", &TSchedaArticolo::Valore},
    {"txtPrezzo", &TSchedaArticolo::Prezzo},
    {"txtPercIva", &TSchedaArticolo::PercIva},
    {"txtPrezzo_con_Iva", &TSchedaArticolo::Prezzo_con_Iva},
    {"txtGiacenza", &TSchedaArticolo::Giacenza},
    {"txtSottoscorta", &TSchedaArticolo::Sottoscorta},
};

}  // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *parent) : RecordEditor(ItemSpec(), parent)
{
    // The editor's own commands, the buttons beside the fields, and the
    // windows they open.
    const std::pair<const char *, void (TfrmMagazzino::*)()> handlers[] = {
        {"cmdTrova", &TfrmMagazzino::cmdTrovaClick},
        {"cmdStampa", &TfrmMagazzino::cmdStampaClick},
        {"cmdEsporta", &TfrmMagazzino::cmdEsportaClick},
        {"cmdFile", &TfrmMagazzino::cmdFileClick},
        {"cmdWeb", &TfrmMagazzino::cmdWebClick},
        {"cmdSottoscorta", &TfrmMagazzino::cmdSottoscortaClick},
        {"impComputer", &TfrmMagazzino::impComputerClick},
        {"btnAggiungi", &TfrmMagazzino::btnAggiungiClick},
        {"btnSottrai", &TfrmMagazzino::btnSottraiClick},
        {"btnValore", &TfrmMagazzino::btnValoreClick},
        {"btnCalcola", &TfrmMagazzino::btnCalcolaClick},
        {"btnScorpora", &TfrmMagazzino::btnScorporaClick},
    };
    onCommands(handlers);
}

// --- Save -------------------------------------------------------------------

TSchedaArticolo TfrmMagazzino::cardOnScreen() const
{
    TSchedaArticolo card;
    for (std::size_t i = 0; i < ItemFields.size(); ++i)
        card.*(ItemFields[i].member) = textOf(control(config().controls.value(qsizetype(i))));
    return card;
}

void TfrmMagazzino::showNumbers(const TSchedaArticolo &card)
{
    for (const auto &[name, member] : kNumberFields)
        setTextOf(control(QString::fromLatin1(name)), card.*member);
}

// Every value Save stores is worked out before any field changes: a number
// that does not read stops Save with its warning and the focus in its field,
// the card as it was and the archive untouched.
bool TfrmMagazzino::checksCard()
{
    m_toStore.reset();
    const ItemCalculations::SaveValues values = ItemCalculations::WorkOutSave(cardOnScreen());
    if (values.refusal) {
        Messages::warning(values.refusal->warning);
        focusControl(values.refusal->control);
        return false;
    }
    m_toStore = values.card;
    return true;
}

void TfrmMagazzino::beforeStore()
{
    if (m_toStore)
        showNumbers(*std::exchange(m_toStore, std::nullopt));
}

// --- the commands -----------------------------------------------------------

// Opens the item finder, TfrmTrovaMagazzino, with the caller key "magazzino".
void TfrmMagazzino::cmdTrovaClick()
{
    openItemFinder(this);
}

// Opens the list of items at or below their minimum stock, TfrmSottoscorta.
void TfrmMagazzino::cmdSottoscortaClick()
{
    openUnderStockList(this);
}

void TfrmMagazzino::cmdStampaClick()
{
    CardPrint::printCard(this, ItemLists::CardTitle, ItemLists::CardLines(fieldTexts()));
}

void TfrmMagazzino::cmdEsportaClick()
{
    Forms::showFresh<TfrmExpMagazzino>(this);
}

void TfrmMagazzino::cmdFileClick()
{
    showAttachments(CallerKey);
}

void TfrmMagazzino::impComputerClick()
{
    openComputerFinder(this, CallerKey);
}

// The make is needed, the model may be empty: the search then ends in the
// make and one blank.
void TfrmMagazzino::cmdWebClick()
{
    const QString make = Trim(textOf(control(QStringLiteral("txtMarca"))));
    const QString model = Trim(textOf(control(QStringLiteral("txtModello"))));
    if (make.isEmpty()) {
        Messages::warning(kWebNeedsMake);
        focusControl(QStringLiteral("txtMarca"));
        return;
    }
    const QUrl address = ComputerEditorWeb::SearchAddress(make, model);
    if (!address.isValid()) {
        Messages::warning(kWebFailed);
        return;
    }
    // Encoded whole, so the desktop receives the words of the card exactly.
    TMisc::Open(QLatin1Char('"') + address.toString(QUrl::FullyEncoded) + QLatin1Char('"'), kWebFailed);
}

// --- the stock and the three calculations -----------------------------------

void TfrmMagazzino::btnAggiungiClick()
{
    adjustStock(StockAdjustment::kAdd);
}

void TfrmMagazzino::btnSottraiClick()
{
    adjustStock(StockAdjustment::kSubtract);
}

void TfrmMagazzino::adjustStock(const QString &caption)
{
    QWidget *stock = control(QStringLiteral("txtGiacenza"));
    if (Trim(textOf(stock)).isEmpty())
        setTextOf(stock, QStringLiteral("0"));
    const QString current = Trim(textOf(stock));
    Forms::showFresh<TfrmGiacenza>(this, [&](TfrmGiacenza &dialog) {
        dialog.lblAggiunta->setText(caption);
        dialog.txtGiacenza->setText(current);
        dialog.txtTotale->setText(current);
        dialog.txtAggiunta->setText(QStringLiteral("0"));
    });
}

void TfrmMagazzino::btnCalcolaClick()
{
    runPriceCalculation(&ItemCalculations::Calcola);
}

void TfrmMagazzino::btnScorporaClick()
{
    runPriceCalculation(&ItemCalculations::Scorpora);
}

// A price calculation on the three price fields: its warning first when the
// fields do not read, then the fields as it leaves them, and on a failure
// the focus in the price with VAT.
void TfrmMagazzino::runPriceCalculation(PriceCalculation calculation)
{
    QWidget *price = control(QStringLiteral("txtPrezzo"));
    QWidget *rate = control(QStringLiteral("txtPercIva"));
    QWidget *withVat = control(QStringLiteral("txtPrezzo_con_Iva"));
    const ItemCalculations::PriceResult result = calculation({textOf(price), textOf(rate), textOf(withVat)});
    if (result.failed)
        Messages::warning(result.warning);
    setTextOf(price, result.fields.prezzo);
    setTextOf(rate, result.fields.percIva);
    setTextOf(withVat, result.fields.prezzoConIva);
    if (result.failed)
        focusControl(QStringLiteral("txtPrezzo_con_Iva"));
}

void TfrmMagazzino::btnValoreClick()
{
    QWidget *cost = control(QStringLiteral("txtCosto"));
    QWidget *stock = control(QStringLiteral("txtGiacenza"));
    QWidget *value = control(QStringLiteral("txtValore"));
    const ItemCalculations::StockValueResult result =
        ItemCalculations::CalcolaValore({textOf(cost), textOf(stock), textOf(value)});
    setTextOf(cost, result.fields.costo);
    setTextOf(stock, result.fields.giacenza);
    setTextOf(value, result.fields.valore);
}
