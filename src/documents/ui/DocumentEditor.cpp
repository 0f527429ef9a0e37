#include "documents/ui/DocumentEditor.h"

#include "documents/ui/DocumentEditorWidgets.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/core/DocumentEditorRules.h"
#include "documents/core/DocumentRows.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/ui/DocumentPrint.h"
#include "shared/core/CallerKeys.h"
#include "shared/core/Clock.h"
#include "shared/core/IniFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/ShopDefaults.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/HintLine.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Messages.h"
#include "shared/ui/ModalRunner.h"
#include "shared/ui/Numerazione.h"
#include "warehouse/ui/ImportaMagazzino.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

// A document editor's life and commands: its table for the record editor
// (the toolbar, the hints), its work area laid out, its controls wired,
// showing, New, Save's calculation, closing, and the handlers. The header
// panel and the row pages are built in their own units.

using namespace Qt::StringLiterals;
using namespace DocumentEditorWidgets;

// The pictures lie in this library's resources; a static library registers
// them itself.
static void InitDocumentPictures()
{
    Q_INIT_RESOURCE(documenti);
}

namespace {

// The hints every kind gives the same controls.
HintLine::Table SharedHints()
{
    HintLine::Table hints = {
        {u"btnCancDitta"_s, u"Cancella i dati della Ditta emittente."_s},
        {u"btnLogo"_s, u"Carica il logo della Ditta emittente."_s},
        {u"btnCodFiscDitta"_s, u"Controlla il codice fiscale."_s},
        {u"btnCodFiscCliente"_s, u"Controlla il codice fiscale."_s},
        {u"btnIvaDitta"_s, u"Controlla il numero di partita IVA."_s},
        {u"btnIvaCliente"_s, u"Controlla il numero di partita IVA."_s},
        {u"impCliente"_s, u"Importa i dati del Cliente dall'archivio anagrafico."_s},
        {u"cmdDatiComputer"_s, u"Apri la finestra per l'inserimento dei dati del computer."_s},
        {u"impOggi"_s, u"Inserisci la data corrente."_s},
        {u"cmdCalcola"_s, u"Effettua il calcolo dei totali."_s},
    };
    for (int row = 1; row <= kDocumentRows; ++row) {
        hints.emplace_back(RowName(u"impMag"_s, row), u"Importa i dati dell'articolo dal magazzino."_s);
        hints.emplace_back(RowName(u"chkEs"_s, row), u"Contrassegna come articolo esente da IVA."_s);
    }
    for (int page = 1; page < DocumentRows::kPages; ++page)
        hints.emplace_back(ArrowName(u"imgAvanti"_s, page), u"Visualizza i prossimi cinque articoli."_s);
    for (int page = 2; page <= DocumentRows::kPages; ++page)
        hints.emplace_back(ArrowName(u"imgIndietro"_s, page), u"Visualizza i cinque articoli precedenti."_s);
    return hints;
}

// The toolbar, in its order: each command a picture with the words that
// announce it, in its group. The navigation arrows and the position label
// are a group of their own between cmdStampa and the commands after them.
std::vector<EditorCommand> Toolbar(TTipoDocumento kind, const DocumentEditorHooks &hooks)
{
    const DocumentKindValues &values = KindValues(kind);
    int group = 0;
    std::vector<EditorCommand> commands;
    const auto add = [&](const QString &name, const QString &caption, const QString &picture) {
        commands.push_back(EditorCommand::onToolbar(name, caption, picture + u".svg"_s, group, values.hintOf(name)));
    };
    // A shared command, with the kind's hint where it has one.
    const auto addShared = [&](SharedCommand command) {
        EditorCommand entry = EditorCommand::onToolbar(command, group);
        if (const QString hint = values.hintOf(entry.name); !hint.isEmpty())
            entry.hint = hint;
        commands.push_back(std::move(entry));
    };
    addShared(SharedCommand::Nuovo);
    addShared(SharedCommand::Salva);
    addShared(SharedCommand::Trova);
    add(u"cmdSospese"_s, kind == TTipoDocumento::tdPreventivo ? u"In sospeso"_s : u"Non saldate"_s, u"sospese"_s);
    if (hooks.importa) {
        ++group;
        add(u"cmdImporta"_s, u"Importa"_s, u"importa"_s);
    }
    ++group;
    addShared(SharedCommand::Stampa);
    commands.push_back(EditorCommand::navigation(++group));
    ++group;
    if (hooks.riepMensile) {
        // The invoice and receipt editors: the numbering first, then the
        // export, and the three summaries on a box of their own.
        add(u"cmdNumerazione"_s, u"Numerazione"_s, u"numerazione"_s);
        addShared(SharedCommand::Esporta);
        ++group;
        add(u"cmdRiepMensile"_s, u"Riepilogo mensile"_s, u"riep_mensile"_s);
        add(u"cmdRiepTrimestrale"_s, u"Riepilogo trimestrale"_s, u"riep_trimestrale"_s);
        add(u"cmdRiepAnnuale"_s, u"Riepilogo annuale"_s, u"riep_annuale"_s);
    } else {
        addShared(SharedCommand::Esporta);
        add(u"cmdNumerazione"_s, u"Numerazione"_s, u"numerazione"_s);
    }
    ++group;
    addShared(SharedCommand::Guida);
    addShared(SharedCommand::Esci);
    return commands;
}

// The editors' own pictures lie with the shared ones; a static library
// registers them itself, before the toolbar loads them.
void RegisterPictures()
{
    static const bool registered = [] {
        InitDocumentPictures();
        return true;
    }();
    Q_UNUSED(registered);
}

RecordEditorSpec DocumentSpec(TTipoDocumento kind, const DocumentEditorHooks &hooks,
                              const std::function<void(QWidget *area)> &layOut)
{
    const DocumentKindValues &values = KindValues(kind);
    RecordEditorSpec config;
    config.windowClass = values.editorClass;
    config.caption = values.caption;
    config.help = HelpTopic::Documenti;
    config.yearly = YearlyArchiveSpec{values.extension, values.captionPrefix};
    config.setLayout(DocumentLayout);
    config.controls = DocumentEditorControls();
    config.shopDefaults = Issuer::DocumentDefaults();
    for (const auto &field : CallerKeys::ComputerDataFields())
        config.hiddenLabels << field.callerLabel;
    config.newCardField = DocumentEditorRules::kNewDocumentFocus;
    config.firstField = DocumentEditorRules::kNewDocumentFocus;
    RegisterPictures();
    config.toolbar = Toolbar(kind, hooks);
    config.workArea = [layOut](QWidget *area, const CardControls &) { layOut(area); };
    for (const auto &check : DocumentEditorRules::SaveChecks(kind))
        config.saveChecks.push_back({check.control, check.warning, check.accepts});
    // The hints of the kind also name the navigation arrows and chkSaldata.
    config.hints = SharedHints();
    for (const ControlHint &hint : values.hints)
        config.hints.emplace_back(hint.control, hint.hint);
    config.duplicates = false;
    config.numberField = u"txtNumFatt"_s;
    return config;
}

IniFile Settings()
{
    return IniFile::open(ProgramFolder::file(Numbering::SettingsFile));
}

}  // namespace


// --- the editor ---------------------------------------------------------------

TDocumentEditor::TDocumentEditor(TTipoDocumento kind, DocumentEditorHooks hooks, QWidget *parent)
    : RecordEditor(DocumentSpec(kind, hooks, [this](QWidget *area) { layOutDocument(area); }), parent),
      m_kind(kind),
      m_hooks(std::move(hooks))
{
    const std::pair<QString, std::function<void(QWidget *)> DocumentEditorHooks::*> opened[] = {
        {u"cmdTrova"_s, &DocumentEditorHooks::trova},
        {u"cmdSospese"_s, &DocumentEditorHooks::sospese},
        {u"cmdEsporta"_s, &DocumentEditorHooks::esporta},
        {u"cmdImporta"_s, &DocumentEditorHooks::importa},
        {u"cmdRiepMensile"_s, &DocumentEditorHooks::riepMensile},
        {u"cmdRiepTrimestrale"_s, &DocumentEditorHooks::riepTrimestrale},
        {u"cmdRiepAnnuale"_s, &DocumentEditorHooks::riepAnnuale},
    };
    for (const auto &[name, hook] : opened) {
        if (const auto &open = m_hooks.*hook)
            onCommand(name, [this, open] { open(this); });
    }
    onCommand(u"cmdStampa"_s, [this] { cmdStampaClick(); });
    onCommand(u"cmdNumerazione"_s, [this] { cmdNumerazioneClick(); });
}

const DocumentKindValues &TDocumentEditor::values() const
{
    return KindValues(m_kind);
}

QString TDocumentEditor::text(const QString &name) const
{
    return textOf(control(name));
}

void TDocumentEditor::setText(const QString &name, const QString &text)
{
    if (QWidget *target = control(name))
        setTextOf(target, text);
}

// --- building ---------------------------------------------------------------

void TDocumentEditor::buildControls()
{
    RecordEditor::buildControls();
    // The bottom line: the hint line, then the notes and the status box.
    QWidget *work = findChild<QWidget *>(u"panContainer"_s);
    auto *root = qobject_cast<QBoxLayout *>(work->layout());
    root->removeWidget(hintLine());
    QWidget *bottom = findChild<QWidget *>(u"panNote"_s);
    qobject_cast<QBoxLayout *>(bottom->layout())->insertWidget(0, hintLine(), 3);
    root->addWidget(bottom);

    std::vector<FieldSpec> fields = DocumentHeaderFields(m_kind);
    const std::vector<FieldSpec> rows = DocumentRowFields();
    fields.insert(fields.end(), rows.begin(), rows.end());
    FieldBehaviour::install(this, config().windowClass, fields);
    connectControls();
    orderTabs();
    showPage(1);
}

void TDocumentEditor::layOutDocument(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildHeader());

    auto *pages = new QWidget;
    pages->setObjectName(u"panPagine"_s);
    auto *stack = new QStackedLayout(pages);
    for (int page = 1; page <= DocumentRows::kPages; ++page)
        stack->addWidget(buildPage(page));
    layout->addWidget(pages);
    layout->addWidget(buildTotals());
    layout->addStretch(1);
    // The notes and the status box go on the bottom line beside the hint
    // line once that is up (buildControls).
    buildBottomLine()->setParent(area);

    Accessibility::MemoryLabel(area, u"lblInizio"_s, u"1"_s);
    Accessibility::MemoryLabel(area, u"lblSolare"_s, u"ANNO"_s);
}

void TDocumentEditor::connectControls()
{
    const std::pair<const char *, void (TDocumentEditor::*)()> handlers[] = {
        {"cmdCalcola", &TDocumentEditor::cmdCalcolaClick},
        {"impOggi", &TDocumentEditor::impOggiClick},
        {"btnCancDitta", &TDocumentEditor::btnCancDittaClick},
        {"impCliente", &TDocumentEditor::impClienteClick},
        {"cmdDatiComputer", &TDocumentEditor::cmdDatiComputerClick},
        {"btnLogo", &TDocumentEditor::btnLogoClick},
    };
    for (const auto &[name, handler] : handlers) {
        auto *button = findChild<QAbstractButton *>(QString::fromLatin1(name));
        connect(button, &QAbstractButton::clicked, this, handler);
    }
    // The checker buttons, each on its field's trimmed text.
    const std::tuple<const char *, const char *, void (*)(QWidget *, const QString &)> checkers[] = {
        {"btnCodFiscDitta", "txtCodFiscDitta", &OpenTaxCodeChecker},
        {"btnCodFiscCliente", "txtCodFiscCliente", &OpenTaxCodeChecker},
        {"btnIvaDitta", "txtIvaDitta", &OpenVatNumberChecker},
        {"btnIvaCliente", "txtIvaCliente", &OpenVatNumberChecker},
    };
    for (const auto &[name, field, open] : checkers) {
        auto *button = findChild<QAbstractButton *>(QString::fromLatin1(name));
        connect(button, &QAbstractButton::clicked, this,
                [this, field = QString::fromLatin1(field), open = open] { open(this, Trim(text(field))); });
    }
    for (int row = 1; row <= kDocumentRows; ++row) {
        connect(findChild<QAbstractButton *>(RowName(u"impMag"_s, row)), &QAbstractButton::clicked, this,
                [this, row] { impMagClick(row); });
    }
    for (int page = 1; page <= DocumentRows::kPages; ++page) {
        connect(findChild<QAbstractButton *>(ArrowName(u"imgAvanti"_s, page)), &QAbstractButton::clicked, this,
                [this, page] { imgAvantiClick(page); });
        connect(findChild<QAbstractButton *>(ArrowName(u"imgIndietro"_s, page)), &QAbstractButton::clicked, this,
                [this, page] { imgIndietroClick(page); });
    }
    // Every key in a quantity, price, discount or the VAT rate empties the
    // labels the next calculation fills, before the key is taken or refused.
    QStringList watched{u"txtPercIva"_s};
    for (int row = 1; row <= kDocumentRows; ++row) {
        for (const DocumentRows::RowFieldRule &rule : DocumentRows::RowFieldRules()) {
            if (rule.numeric)
                watched << RowName(rule.stem, row);
        }
    }
    for (const QString &name : watched) {
        if (FieldBehaviour *behaviour = FieldBehaviour::of(findChild<QWidget *>(name))) {
            connect(behaviour, &FieldBehaviour::keyDown, this,
                    [this, name](int key, const QString &typed) { rowKeyDown(name, key, typed); });
        }
    }
}

// --- the document's life ----------------------------------------------------------

void TDocumentEditor::prepareShow()
{
    showPictures();
}

void TDocumentEditor::clearCard()
{
    RecordEditor::clearCard();
    showPage(1);
}

void TDocumentEditor::prepareNewCard()
{
    const DocumentEditorRules::NumberingLabels labels = DocumentEditorRules::ReadNumbering(Settings(), m_kind);
    setText(u"lblInizio"_s, labels.inizio);
    setText(u"lblSolare"_s, labels.solare);
}

QString TDocumentEditor::archiveYear() const
{
    return QFileInfo(Trim(text(u"lblFile"_s))).completeBaseName();
}

QString TDocumentEditor::newNumber(std::int64_t records)
{
    // From the numbering New read into the hidden labels, also when Save
    // takes the number again.
    const std::optional<QString> number =
        DocumentEditorRules::NewNumber({text(u"lblInizio"_s), text(u"lblSolare"_s)}, records, archiveYear());
    // A start that is no whole number ends New as a failed archive does,
    // the window already cleared.
    if (!number)
        throw NotANumber(text(u"lblInizio"_s));
    return *number;
}

void TDocumentEditor::afterNumbering()
{
    setText(u"txtData"_s, Clock::dateText(Clock::today()));
    focusControl(DocumentEditorRules::kNewDocumentFocus);
}

void TDocumentEditor::cmdCalcolaClick()
{
    DocumentCalculation::Result result =
        DocumentCalculation::Calcola(DocumentCalculation::TextsOf([this](const QString &name) { return text(name); }));
    for (const ListLines::ControlWrite &write : result.written)
        setText(write.control, write.text);
    m_calculation = std::move(result);
}

void TDocumentEditor::beforeChecks()
{
    cmdCalcolaClick();
}

bool TDocumentEditor::checksCard()
{
    if (!m_calculation)
        return true;
    if (const std::optional<QString> refusal = DocumentCalculation::SaveRefusal(*m_calculation)) {
        Messages::warning(*refusal);
        return false;
    }
    return true;
}

// --- commands -------------------------------------------------------------------

void TDocumentEditor::impOggiClick()
{
    setText(u"txtData"_s, Clock::dateText(Clock::today()));
}

void TDocumentEditor::btnCancDittaClick()
{
    // Emptied as by the user: the shop's data stay empty when the window
    // closes, whatever is loaded before then.
    for (const QString &name : Issuer::ShopFields())
        setTypedText(name, QString());
    focusControl(u"txtDitta"_s);
}

void TDocumentEditor::impClienteClick()
{
    openCustomerPicker(this, values().callerKey);
}

void TDocumentEditor::impMagClick(int row)
{
    // The picker writes code, description and price into the row itself;
    // the row's amount and the totals stay as they are.
    openItemPickerForRow(this, values().rowKey(row), text(RowName(u"txtQuant"_s, row)));
}

void TDocumentEditor::cmdDatiComputerClick()
{
    CallerKeys::ComputerData current;
    const auto &fields = CallerKeys::ComputerDataFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        current[i] = Trim(text(fields[i].callerLabel));
    TfrmDatiComputer::showFor(this, values().callerKey, current);
}

void TDocumentEditor::cmdNumerazioneClick()
{
    TfrmNumerazione::showFor(this, values().callerKey, values().numberingCaption);
}

void TDocumentEditor::btnLogoClick()
{
    TfrmLogo logo(this);
    ModalRunner::run(logo);
}

void TDocumentEditor::cmdStampaClick()
{
    openDocumentPrint(this, m_kind);
}
