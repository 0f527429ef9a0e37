#include "worksheets/ui/Lavoro.h"

#include "computers/ui/TrovaComputer.h"
#include "customers/ui/TrovaClienti.h"
#include "shared/core/Clock.h"
#include "shared/core/IniFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/Province.h"
#include "shared/core/ShopDefaults.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Opener.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/core/WorkSheetLists.h"
#include "worksheets/core/WorkSheetRules.h"
#include "worksheets/ui/ExpLavoro.h"
#include "worksheets/ui/NumerazioneLavoro.h"
#include "worksheets/ui/SospeseLav.h"
#include "worksheets/ui/StampaLav.h"
#include "worksheets/ui/TrovaLavoro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <vector>

TfrmLavoro *frmLavoro = nullptr;

const QString TfrmLavoro::CallerKey = QStringLiteral("lavoro");

using namespace WorkSheetRules;

namespace {

// The buttons and pictures beside the fields.
const std::pair<const char *, FieldButton> kBeside[] = {
    {"txtDitta", {"btnCancDitta", "Cancella", "Cancella i dati della Ditta emittente."}},
    {"txtDitta", {"btnLogo", "Logo", "Carica il logo della Ditta emittente."}},
    {"txtIvaDitta", {"btnIvaDitta", "Controlla P. IVA", "Controlla il numero di partita IVA."}},
    {"txtCodFiscDitta", {"btnCodFiscDitta", "Controlla C.F.", "Controlla il codice fiscale."}},
    {"txtCliente",
     {"impCliente", "Anagrafica Clienti", "Importa i dati del Cliente dall'archivio anagrafico.", "cliente.svg"}},
    {"txtIvaCliente", {"btnIvaCliente", "Controlla P. IVA", "Controlla il numero di partita IVA."}},
    {"txtCodFiscCliente", {"btnCodFiscCliente", "Controlla C.F.", "Controlla il codice fiscale."}},
    {"txtEmail", {"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato."}},
    {"txtData", {"impOggi", "Data odierna", "Inserisci la data corrente.", "oggi.svg"}},
    {"txtCodice", {"impComputer", "Listino Computer", "Importa i dati dal Listino Computer.", "computer.svg"}},
};

// The hints of the two check boxes.
const std::pair<const char *, const char *> kCheckHints[] = {
    {"chkGaranzia", "Indica che il dispositivo è in garanzia."},
    {"chkSaldato", "Indica che il Cliente ha saldato il conto relativo alla riparazione."},
};

FieldSpec RuleFor(const EditorEntry &entry)
{
    FieldSpec field;
    field.name = entry.control;
    field.label = entry.label;
    field.length = entry.length;
    switch (entry.input) {
    case Input::Digits:
        field.filter = KeyFilter::Digits;
        break;
    case Input::TaxCode:
        field.caseRule = CaseRule::Upper;
        break;
    case Input::Email:
        field.caseRule = CaseRule::Trimmed;
        break;
    case Input::Province:
        field.caseRule = CaseRule::Upper;
        field.upperOnExit = true;
        break;
    case Input::Plain:
    case Input::Centred:
    case Input::Status:
    case Input::CheckBox:
        break;
    }
    return field;
}

// The four panels, in the order of the Enter chain, which runs through the
// text fields of the table from the issuer's name to the parts replaced and
// back.
std::vector<CardSection> Card()
{
    std::vector<CardSection> sections;
    for (Panel panel : {Panel::Ditta, Panel::Cliente, Panel::NumScheda, Panel::Riparazione})
        sections.push_back({PanelName(panel), 0, {}});
    for (const EditorEntry &entry : EditorEntries()) {
        std::vector<CardEntry> &entries = sections[std::size_t(entry.panel)].entries;
        if (entry.input == Input::CheckBox) {
            QString hint;
            for (const auto &[name, text] : kCheckHints) {
                if (entry.control == QLatin1String(name))
                    hint = QString::fromUtf8(text);
            }
            entries.push_back(CardEntry::check(entry.control, entry.label, hint));
            continue;
        }
        const QStringList choices = entry.input == Input::Province ? ProvinceCodes()
                                    : entry.input == Input::Status ? StatusChoices()
                                                                   : QStringList();
        entries.push_back(CardEntry::edit(RuleFor(entry), kBeside, choices));
    }
    return sections;
}

// The lines of the four panels. A line holds one or more cells side by
// side; a cell's first field has its label in the label column of the cell,
// the others follow it on the line, each after its label. The last cell of a
// line runs to the panel's right edge; a check box stands alone.
using Cell = std::vector<const char *>;
using PanelLines = std::vector<std::vector<Cell>>;

const PanelLines kDittaLines = {
    {{"txtDitta"}},
    {{"txtViaDitta"}},
    {{"txtCapDitta", "txtCittaDitta", "txtProvDitta"}},
    {{"txtIvaDitta"}},
    {{"txtCodFiscDitta"}},
    {{"txtLibero01"}},
    {{"txtLibero02"}},
};
const PanelLines kClienteLines = {
    {{"txtCliente"}},
    {{"txtViaCliente"}},
    {{"txtCapCliente", "txtCittaCliente", "txtProvCliente"}},
    {{"txtIvaCliente"}},
    {{"txtCodFiscCliente"}},
    {{"txtRecapito"}},
    {{"txtEmail"}},
};
const PanelLines kNumSchedaLines = {
    {{"txtNumScheda"}, {"txtData"}, {"txtPagamento"}},
    {{"txtStato"}, {"txtFattura"}},
};
// The device on the left, the job on the right.
const PanelLines kRiparazioneLines = {
    {{"txtCodice"}, {"txtGuasto"}},       {{"txtMarca"}, {"txtDati"}},
    {{"txtOS"}, {"txtSoftware"}},         {{"txtProcessore"}, {"txtPassword"}},
    {{"txtRAM"}, {"txtIntervento"}},      {{"txtDisco"}, {"txtOre"}},
    {{"txtAccessori"}, {"txtRicambi"}},   {{"chkGaranzia"}, {"chkSaldato"}},
};

// How much wider than the others a field of a line grows: the short codes
// (postcode, province, number) least.
int Growth(const QString &control)
{
    const auto &entries = EditorEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const EditorEntry &e) { return e.control == control; });
    return entry == entries.end() || entry->length >= 30 ? 3 : entry->length >= 12 ? 1 : 0;
}

// The customer's name has the longest label of its panel: it stands above
// the field, which runs the panel's whole width, so the label column stays
// narrow and leaves room to the postcode, town and codes below.
bool LabelAbove(const QString &control)
{
    return control == QLatin1String("txtCliente");
}

QGroupBox *BuildPanel(Panel panel, const PanelLines &lines, const CardControls &controls)
{
    auto *frame = new QGroupBox;
    frame->setObjectName(PanelName(panel));
    auto *grid = new QGridLayout(frame);
    std::size_t cells = 1;
    for (const auto &line : lines)
        cells = std::max(cells, line.size());
    int row = 0;
    for (const auto &line : lines) {
        const QString lineFirst = QString::fromLatin1(line.front().front());
        if (line.size() == 1 && line.front().size() == 1 && LabelAbove(lineFirst)) {
            const int width = int(cells) * 2;
            grid->addWidget(controls.label(lineFirst), row++, 0, 1, width);
            grid->addWidget(controls.line(lineFirst), row++, 0, 1, width);
            continue;
        }
        for (std::size_t cell = 0; cell < line.size(); ++cell) {
            const int column = int(cell) * 2;
            const int span = cell + 1 == line.size() ? int(cells - cell) * 2 - 1 : 1;
            const QString first = QString::fromLatin1(line[cell].front());
            if (QLabel *label = controls.label(first))
                grid->addWidget(label, row, column);
            if (line[cell].size() == 1) {
                grid->addWidget(controls.line(first), row, column + 1, 1, span);
                continue;
            }
            auto *fields = new QHBoxLayout;
            for (const char *name : line[cell]) {
                const QString control = QString::fromLatin1(name);
                if (control != first)
                    fields->addWidget(controls.label(control));
                fields->addWidget(controls.line(control), Growth(control));
            }
            grid->addLayout(fields, row, column + 1, 1, span);
        }
        ++row;
    }
    for (std::size_t cell = 0; cell < cells; ++cell)
        grid->setColumnStretch(int(cell) * 2 + 1, 1);
    return frame;
}

// The work area: issuer and customer side by side, the sheet's number,
// date, payment and status below them, then the device and the job.
void BuildWorkArea(QWidget *area, const CardControls &controls)
{
    auto *grid = new QGridLayout(area);
    // The panels' frames are the work area's edge: no margin around them.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(BuildPanel(Panel::Ditta, kDittaLines, controls), 0, 0);
    grid->addWidget(BuildPanel(Panel::Cliente, kClienteLines, controls), 0, 1);
    grid->addWidget(BuildPanel(Panel::NumScheda, kNumSchedaLines, controls), 1, 0, 1, 2);
    grid->addWidget(BuildPanel(Panel::Riparazione, kRiparazioneLines, controls), 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
}

RecordEditorSpec WorkSheetSpec()
{
    RecordEditorSpec config;
    config.windowClass = QStringLiteral("TfrmLavoro");
    config.caption = QStringLiteral(" Tecnodesk - Emissione Schede di Lavoro");
    config.help = HelpTopic::Lavoro;
    config.yearly = YearlyArchiveSpec{TSchedaLavoro::Extension,
                                      QStringLiteral(" Tecnodesk - Emissione Schede di Lavoro anno ")};
    config.setLayout(WorkSheetLayout);
    config.controls = WorkSheetEditorControls();
    config.shopDefaults = Issuer::WorkSheetDefaults();
    config.hiddenLabels = {StartLabel};
    config.card = Card();
    config.workArea = BuildWorkArea;
    config.firstField = FirstField;
    config.numberField = NumberField;
    config.duplicates = false;

    // The toolbar's pictures, in the document editors' groups: the card
    // and the archive, the printout, the arrows, the export and the
    // numbering, then the help and the way out.
    config.toolbar = {
        EditorCommand::onToolbar(SharedCommand::Nuovo, 0,
                                 "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."),
        EditorCommand::onToolbar(SharedCommand::Salva, 0, "Salva o aggiorna la Scheda di Lavoro corrente."),
        EditorCommand::onToolbar(SharedCommand::Trova, 0, "Trova una Scheda di Lavoro in archivio."),
        EditorCommand::onToolbar("cmdSospese", "Non saldate", "sospese.svg", 0,
                                 "Visualizza il riepilogo delle Schede di Lavoro non saldate."),
        EditorCommand::onToolbar(SharedCommand::Stampa, 1, "Stampa la Scheda di Lavoro corrente."),
        EditorCommand::navigation(2),
        EditorCommand::onToolbar(SharedCommand::Esporta, 3,
                                 "Esporta Schede di Lavoro in archivio in un file di Microsoft Excel."),
        EditorCommand::onToolbar(
            "cmdNumerazione", "Numerazione", "numerazione.svg", 3,
            "Imposta il numero da cui si vuole far partire la numerazione delle Schede di Lavoro."),
        EditorCommand::onToolbar(SharedCommand::Guida, 4, "Visualizza la pagina della guida sensibile al contesto."),
        EditorCommand::onToolbar(SharedCommand::Esci, 4, "Esci da questa schermata di lavoro."),
    };
    config.hints = {
        {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
        {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
        {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."},
    };

    for (const SaveRule &rule : SaveRules())
        config.saveChecks.push_back({rule.control, rule.warning, rule.accepts});
    return config;
}

IniFile Settings()
{
    return IniFile::open(ProgramFolder::file(Numbering::SettingsFile));
}

}  // namespace

TfrmLavoro::TfrmLavoro(QWidget *parent) : RecordEditor(WorkSheetSpec(), parent)
{
    const std::pair<const char *, void (TfrmLavoro::*)()> handlers[] = {
        {"cmdTrova", &TfrmLavoro::cmdTrovaClick},
        {"cmdSospese", &TfrmLavoro::cmdSospeseClick},
        {"cmdStampa", &TfrmLavoro::cmdStampaClick},
        {"cmdEsporta", &TfrmLavoro::cmdEsportaClick},
        {"cmdNumerazione", &TfrmLavoro::cmdNumerazioneClick},
        {"impCliente", &TfrmLavoro::impClienteClick},
        {"impComputer", &TfrmLavoro::impComputerClick},
        {"impOggi", &TfrmLavoro::impOggiClick},
        {"btnIvaDitta", &TfrmLavoro::btnIvaDittaClick},
        {"btnCodFiscDitta", &TfrmLavoro::btnCodFiscDittaClick},
        {"btnIvaCliente", &TfrmLavoro::btnIvaClienteClick},
        {"btnCodFiscCliente", &TfrmLavoro::btnCodFiscClienteClick},
        {"btnEmail", &TfrmLavoro::btnEmailClick},
        {"btnLogo", &TfrmLavoro::btnLogoClick},
        {"btnCancDitta", &TfrmLavoro::btnCancDittaClick},
    };
    onCommands(handlers);
}

void TfrmLavoro::buildControls()
{
    RecordEditor::buildControls();
    findChild<QLineEdit *>(NumberField)->setAlignment(Qt::AlignCenter);
}

QString TfrmLavoro::text(const QString &name) const
{
    return textOf(control(name));
}

// --- New ----------------------------------------------------------------------

void TfrmLavoro::prepareNewCard()
{
    setTextOf(control(StartLabel), StartText(Settings()));
}

QString TfrmLavoro::newNumber(std::int64_t records)
{
    // A start that is no whole number throws here, the card already
    // cleared, and is reported as a failure of the archive.
    return NewNumber(text(StartLabel), records);
}

void TfrmLavoro::afterNumbering()
{
    setTextOf(control(QStringLiteral("txtData")), Clock::todayText());
    focusControl(NumberField);
}

// --- the toolbar's own commands ---------------------------------------------

void TfrmLavoro::cmdTrovaClick()
{
    Forms::showFresh<TfrmTrovaLavoro>(this, [](TfrmTrovaLavoro &finder) {
        finder.lblMemory->setText(WorkSheetLists::FinderKey);
    });
}

void TfrmLavoro::cmdSospeseClick()
{
    Forms::showFresh<TfrmSospeseLav>(this);
}

void TfrmLavoro::cmdStampaClick()
{
    Forms::showFresh<TfrmStampaLav>(this);
}

void TfrmLavoro::cmdEsportaClick()
{
    Forms::showFresh<TfrmExpLavoro>(this);
}

void TfrmLavoro::cmdNumerazioneClick()
{
    TfrmNumerazioneLavoro::showFor(this);
}

// --- the buttons beside the fields --------------------------------------------

void TfrmLavoro::impClienteClick()
{
    openCustomerPicker(this, CallerKey);
}

void TfrmLavoro::impComputerClick()
{
    openComputerFinder(this, CallerKey);
}

void TfrmLavoro::impOggiClick()
{
    setTextOf(control(QStringLiteral("txtData")), Clock::todayText());
}

void TfrmLavoro::btnIvaDittaClick()
{
    OpenVatNumberChecker(this, text(QStringLiteral("txtIvaDitta")));
}

void TfrmLavoro::btnCodFiscDittaClick()
{
    OpenTaxCodeChecker(this, text(QStringLiteral("txtCodFiscDitta")));
}

void TfrmLavoro::btnIvaClienteClick()
{
    OpenVatNumberChecker(this, text(QStringLiteral("txtIvaCliente")));
}

void TfrmLavoro::btnCodFiscClienteClick()
{
    OpenTaxCodeChecker(this, text(QStringLiteral("txtCodFiscCliente")));
}

void TfrmLavoro::btnEmailClick()
{
    // The address goes to the desktop's mail program as a link, never
    // through a shell; an empty one opens a mail with no recipient.
    TMisc::Open(Opener::mailLink(Trim(text(QStringLiteral("txtEmail")))));
}

void TfrmLavoro::btnLogoClick()
{
    Forms::showFresh<TfrmLogo>(this);
}

void TfrmLavoro::btnCancDittaClick()
{
    // The payment terms stay. Emptied as by the user: the shop's data stay
    // empty when the window closes, whatever is loaded before then.
    for (const QString &name : Issuer::ShopFields())
        setTypedText(name, QString());
    focusControl(QStringLiteral("txtDitta"));
}
