#include "documents/ui/DocumentEditor.h"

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
#include "shared/core/Province.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/FieldWidth.h"
#include "shared/ui/HintLine.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Messages.h"
#include "shared/ui/ModalRunner.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/SettingsOnClose.h"
#include "warehouse/ui/ImportaMagazzino.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// The pictures lie in this library's resources; a static library registers
// them itself.
static void InitDocumentPictures()
{
    Q_INIT_RESOURCE(documenti);
}

namespace {

const QString kFieldFont = u"Verdana"_s;

// The nine issuer fields that "Cancella" empties.
const QStringList kIssuerFields = {u"txtDitta"_s,     u"txtViaDitta"_s,     u"txtCapDitta"_s,
                                   u"txtCittaDitta"_s, u"txtProvDitta"_s,    u"txtIvaDitta"_s,
                                   u"txtCodFiscDitta"_s, u"txtLibero01"_s,  u"txtLibero02"_s};

// The page arrows carry the page's letter: imgAvanti_A on page 1.
QString ArrowName(const QString &stem, int page)
{
    return stem + u'_' + QChar(u'A' + page - 1);
}

QString RowName(const QString &stem, int row)
{
    return DocumentRowControl(stem, row);
}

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
    add(u"cmdNuovo"_s, u"Nuovo"_s, u"nuovo"_s);
    add(u"cmdSalva"_s, u"Salva"_s, u"salva"_s);
    add(u"cmdTrova"_s, u"Trova"_s, u"trova"_s);
    add(u"cmdSospese"_s, kind == TTipoDocumento::tdPreventivo ? u"In sospeso"_s : u"Non saldate"_s, u"sospese"_s);
    if (hooks.importa) {
        ++group;
        add(u"cmdImporta"_s, u"Importa"_s, u"importa"_s);
    }
    ++group;
    add(u"cmdStampa"_s, u"Stampa"_s, u"stampa"_s);
    commands.push_back(EditorCommand::navigation(++group));
    ++group;
    if (hooks.riepMensile) {
        // The invoice and receipt editors: the numbering first, then the
        // export, and the three summaries on a box of their own.
        add(u"cmdNumerazione"_s, u"Numerazione"_s, u"numerazione"_s);
        add(u"cmdEsporta"_s, u"Esporta"_s, u"esporta"_s);
        ++group;
        add(u"cmdRiepMensile"_s, u"Riepilogo mensile"_s, u"riep_mensile"_s);
        add(u"cmdRiepTrimestrale"_s, u"Riepilogo trimestrale"_s, u"riep_trimestrale"_s);
        add(u"cmdRiepAnnuale"_s, u"Riepilogo annuale"_s, u"riep_annuale"_s);
    } else {
        add(u"cmdEsporta"_s, u"Esporta"_s, u"esporta"_s);
        add(u"cmdNumerazione"_s, u"Numerazione"_s, u"numerazione"_s);
    }
    ++group;
    add(u"cmdGuida"_s, u"Guida"_s, u"guida"_s);
    add(u"cmdEsci"_s, u"Esci"_s, u"esci"_s);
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

// The page's title picture, beside its arrows.
constexpr int kTitlePicture = 24;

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
    for (const auto &entry : DocumentEditorRules::IssuerKeys())
        config.keptByNew << entry.control;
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
    config.newCountsArchive = true;
    return config;
}

IniFile Settings()
{
    return IniFile::open(ProgramFolder::file(Numbering::SettingsFile));
}

QLabel *Caption(const QString &text, QWidget *buddy = nullptr)
{
    auto *label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// A picture used as a button: flat, announced by what it does, never taking
// the focus from the field being filled.
QPushButton *Picture(const QString &name, const QIcon &icon, const QString &text)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}

QPushButton *Button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(caption);
    // Taken by a click (so the field left runs its exit rule first), not by
    // Tab: the Tab order is the fields'.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

QLineEdit *Edit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QComboBox *ProvinceEdit(const QString &name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(ProvinceCodes());
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->setMinimumContentsLength(3);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

// A calculated text: bold, right-aligned, in a pale box, read with its
// caption and the amount it shows ("TOTALE PREVENTIVO: 60,10").
QLabel *Amount(const QString &name, const QString &accessibleName)
{
    auto *label = new QLabel(u"0,00"_s);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Accessibility::ReadWithCaption(*label, accessibleName, QString());
    label->setStyleSheet(u"QLabel { background-color: #FDF1DA; border: 1px solid #d8c8a8; padding: 0 4px; }"_s);
    return label;
}

}  // namespace


std::vector<FieldSpec> DocumentHeaderFields(TTipoDocumento kind)
{
    struct Row {
        const char *name;
        QString label;
        int length;
        const char *next;
    };
    const Row rows[] = {
        {"txtDitta", u"Ditta emittente:"_s, 50, "txtViaDitta"},
        {"txtViaDitta", u"Via e numero civico:"_s, 50, "txtCapDitta"},
        {"txtCapDitta", u"CAP:"_s, 12, "txtCittaDitta"},
        {"txtCittaDitta", u"Città:"_s, 50, "txtProvDitta"},
        {"txtProvDitta", u"Prov."_s, 2, "txtIvaDitta"},
        {"txtIvaDitta", u"Partita IVA:"_s, 11, "txtCodFiscDitta"},
        {"txtCodFiscDitta", u"Codice fiscale:"_s, 16, "txtLibero01"},
        {"txtLibero01", u"Campo libero 1:"_s, 50, "txtLibero02"},
        {"txtLibero02", u"Campo libero 2:"_s, 50, "txtCliente"},
        {"txtCliente", u"Cognome e nome o ragione sociale Cliente:"_s, 50, "txtViaCliente"},
        {"txtViaCliente", u"Via e numero civico:"_s, 50, "txtCapCliente"},
        {"txtCapCliente", u"CAP:"_s, 12, "txtCittaCliente"},
        {"txtCittaCliente", u"Città:"_s, 50, "txtProvCliente"},
        {"txtProvCliente", u"Prov."_s, 2, "txtIvaCliente"},
        {"txtIvaCliente", u"Partita IVA:"_s, 11, "txtCodFiscCliente"},
        {"txtCodFiscCliente", u"Codice fiscale:"_s, 16, "txtRiferimenti"},
        {"txtRiferimenti", u"Riferimenti:"_s, 50, "txtNumFatt"},
        {"txtNumFatt", KindValues(kind).numberLabel, 30, "txtData"},
        {"txtData", u"Data emissione:"_s, 20, "txtPagamento"},
        {"txtPagamento", u"Pagamento:"_s, 50, "txtBanca"},
        {"txtBanca", u"Banca d'appoggio:"_s, 50, "txtIban"},
        {"txtIban", u"IBAN:"_s, 50, "txtNote"},
        {"txtNote", u"NOTE:"_s, 250, "txtDitta"},
        {"txtPercIva", u"IVA:"_s, 10, "txtNote"},
    };
    std::vector<FieldSpec> fields;
    for (const Row &row : rows) {
        FieldSpec field;
        field.name = QString::fromLatin1(row.name);
        field.label = row.label;
        field.length = row.length;
        field.next = QString::fromLatin1(row.next);
        if (field.name.startsWith(u"txtProv")) {
            field.caseRule = CaseRule::Upper;
            field.upperOnExit = true;
        } else if (field.name.startsWith(u"txtCodFisc") || field.name == u"txtIban") {
            field.caseRule = CaseRule::Upper;
        } else if (field.name.startsWith(u"txtIva")) {
            field.filter = KeyFilter::Digits;
        } else if (field.name == u"txtPercIva") {
            field.filter = KeyFilter::DigitsAndComma;
            field.clearingLimit = row.length;
        }
        fields.push_back(field);
    }
    return fields;
}

std::vector<FieldSpec> DocumentRowFields()
{
    const QHash<QString, QString> titles = {{u"txtQuant"_s, u"Quantità"_s},
                                            {u"txtCodice"_s, u"Codice articolo"_s},
                                            {u"txtDesc"_s, u"Descrizione"_s},
                                            {u"txtPrezzo"_s, u"Prezzo"_s},
                                            {u"txtPercSconto"_s, u"Percentuale di sconto"_s}};
    std::vector<FieldSpec> fields;
    for (int row = 1; row <= kDocumentRows; ++row) {
        for (const DocumentRows::RowFieldRule &rule : DocumentRows::RowFieldRules()) {
            FieldSpec field;
            field.name = RowName(rule.stem, row);
            field.label = titles.value(rule.stem) + u" riga "_s + QString::number(row);
            field.length = rule.capacity;
            field.next = RowName(rule.next, row);
            if (rule.numeric) {
                field.filter = KeyFilter::DigitsAndComma;
                field.clearingLimit = rule.capacity;
            }
            fields.push_back(field);
        }
    }
    return fields;
}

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

void TDocumentEditor::showPictures()
{
    if (m_picturesShown)
        return;
    m_picturesShown = true;
    const QPixmap title = Pictures::icon(u"articoli.svg"_s).pixmap(QSize(kTitlePicture, kTitlePicture));
    for (int page = 1; page <= DocumentRows::kPages; ++page) {
        if (auto *picture = findChild<QLabel *>(ArrowName(u"imgTitolo"_s, page)))
            picture->setPixmap(title);
    }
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

QWidget *TDocumentEditor::buildHeader()
{
    auto *header = new QWidget;
    auto *columns = new QHBoxLayout(header);
    columns->setContentsMargins(0, 0, 0, 0);

    const auto frame = [](const QString &name) {
        auto *panel = new QFrame;
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::StyledPanel);
        auto *grid = new QGridLayout(panel);
        grid->setVerticalSpacing(3);
        grid->setColumnStretch(3, 1);
        return std::pair{panel, grid};
    };
    // A tax code's field, wide enough to show one whole.
    const auto TaxCodeEdit = [](const QString &name) {
        QLineEdit *edit = Edit(name);
        FieldWidth::ShowWhole(edit, FieldWidth::TaxCode);
        return edit;
    };
    // A labelled field across the line, with the buttons after it.
    const auto line = [](QGridLayout *grid, int row, const QString &label, QWidget *field,
                         std::initializer_list<QWidget *> after = {}) {
        grid->addWidget(Caption(label, field), row, 0);
        auto *box = new QHBoxLayout;
        box->addWidget(field, 1);
        for (QWidget *w : after)
            box->addWidget(w);
        grid->addLayout(box, row, 1, 1, 5);
    };
    // Postcode and town on one line, the province under them.
    const auto place = [](QGridLayout *grid, int row, const QString &suffix) {
        QLineEdit *cap = Edit(u"txtCap"_s + suffix);
        cap->setFixedWidth(QFontMetrics(cap->font()).horizontalAdvance(u"0000000"_s) + 12);
        QLineEdit *citta = Edit(u"txtCitta"_s + suffix);
        FieldWidth::ShowWhole(citta, FieldWidth::Town);
        QComboBox *prov = ProvinceEdit(u"txtProv"_s + suffix);
        grid->addWidget(Caption(u"CAP:"_s, cap), row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(cap);
        line->addWidget(Caption(u"Città:"_s, citta));
        line->addWidget(citta, 1);
        grid->addLayout(line, row, 1, 1, 5);
        grid->addWidget(Caption(u"Prov."_s, prov), row + 1, 0);
        auto *provLine = new QHBoxLayout;
        provLine->addWidget(prov);
        provLine->addStretch(1);
        grid->addLayout(provLine, row + 1, 1, 1, 5);
    };

    // The issuer.
    auto [ditta, dittaGrid] = frame(u"panDitta"_s);
    line(dittaGrid, 0, u"Ditta emittente:"_s, Edit(u"txtDitta"_s));
    line(dittaGrid, 1, u"Via e numero civico:"_s, Edit(u"txtViaDitta"_s));
    place(dittaGrid, 2, u"Ditta"_s);
    line(dittaGrid, 4, u"Partita IVA:"_s, Edit(u"txtIvaDitta"_s), {Button(u"btnIvaDitta"_s, u"Controlla P. IVA"_s)});
    line(dittaGrid, 5, u"Codice fiscale:"_s, TaxCodeEdit(u"txtCodFiscDitta"_s),
         {Button(u"btnCodFiscDitta"_s, u"Controlla C.F."_s)});
    line(dittaGrid, 6, u"Campo libero 1:"_s, Edit(u"txtLibero01"_s));
    line(dittaGrid, 7, u"Campo libero 2:"_s, Edit(u"txtLibero02"_s));
    auto *dittaButtons = new QHBoxLayout;
    dittaButtons->addWidget(Button(u"btnLogo"_s, u"Logo"_s));
    dittaButtons->addWidget(Button(u"btnCancDitta"_s, u"Cancella"_s));
    dittaButtons->addStretch(1);
    dittaGrid->addLayout(dittaButtons, 8, 1, 1, 5);
    columns->addWidget(ditta, 4);

    // The customer.
    auto [cliente, clienteGrid] = frame(u"panCliente"_s);
    QPushButton *pickCustomer =
        Picture(u"impCliente"_s, style()->standardIcon(QStyle::SP_DirOpenIcon), u"Importa Cliente"_s);
    auto *customerLabel = Caption(u"Cognome e nome o ragione sociale Cliente:"_s);
    auto *customerTitle = new QHBoxLayout;
    customerTitle->addWidget(customerLabel, 1);
    customerTitle->addWidget(pickCustomer);
    clienteGrid->addLayout(customerTitle, 0, 0, 1, 6);
    QLineEdit *customer = Edit(u"txtCliente"_s);
    customerLabel->setBuddy(customer);
    clienteGrid->addWidget(customer, 1, 0, 1, 6);
    line(clienteGrid, 2, u"Via e numero civico:"_s, Edit(u"txtViaCliente"_s));
    place(clienteGrid, 3, u"Cliente"_s);
    line(clienteGrid, 5, u"Partita IVA:"_s, Edit(u"txtIvaCliente"_s),
         {Button(u"btnIvaCliente"_s, u"Controlla P. IVA"_s)});
    line(clienteGrid, 6, u"Codice fiscale:"_s, TaxCodeEdit(u"txtCodFiscCliente"_s),
         {Button(u"btnCodFiscCliente"_s, u"Controlla C.F."_s)});
    line(clienteGrid, 7, u"Riferimenti:"_s, Edit(u"txtRiferimenti"_s));
    QPushButton *computer = Button(u"cmdDatiComputer"_s, u"Dati computer"_s);
    computer->setFocusPolicy(Qt::StrongFocus);
    auto *clienteButtons = new QHBoxLayout;
    clienteButtons->addWidget(computer);
    clienteButtons->addStretch(1);
    clienteGrid->addLayout(clienteButtons, 8, 1, 1, 5);
    columns->addWidget(cliente, 4);

    // The document's number, date and terms.
    auto [numero, numeroGrid] = frame(u"panNumFattura"_s);
    QLineEdit *number = Edit(u"txtNumFatt"_s);
    QLabel *numberTitle = Caption(values().numberLabel, number);
    numberTitle->setObjectName(u"titNumFatt"_s);
    QFont bold = numberTitle->font();
    bold.setBold(true);
    numberTitle->setFont(bold);
    numeroGrid->addWidget(numberTitle, 0, 0, 1, 6);
    numeroGrid->addWidget(number, 1, 0, 1, 6);
    QLineEdit *date = Edit(u"txtData"_s);
    numeroGrid->addWidget(Caption(u"Data emissione:"_s, date), 2, 0, 1, 6);
    auto *dateLine = new QHBoxLayout;
    dateLine->addWidget(date, 1);
    dateLine->addWidget(Picture(u"impOggi"_s, style()->standardIcon(QStyle::SP_BrowserReload), u"Data di oggi"_s));
    numeroGrid->addLayout(dateLine, 3, 0, 1, 6);
    int row = 4;
    for (const auto &[name, label] : {std::pair{u"txtPagamento"_s, u"Pagamento:"_s},
                                      std::pair{u"txtBanca"_s, u"Banca d'appoggio:"_s},
                                      std::pair{u"txtIban"_s, u"IBAN:"_s}}) {
        QLineEdit *field = Edit(name);
        numeroGrid->addWidget(Caption(label, field), row++, 0, 1, 6);
        numeroGrid->addWidget(field, row++, 0, 1, 6);
    }
    numeroGrid->setRowStretch(row, 1);
    columns->addWidget(numero, 3);

    // The checker buttons take one width, so the fields before them end on
    // one line.
    const QList<QPushButton *> checkers = {ditta->findChild<QPushButton *>(u"btnIvaDitta"_s),
                                           ditta->findChild<QPushButton *>(u"btnCodFiscDitta"_s),
                                           cliente->findChild<QPushButton *>(u"btnIvaCliente"_s),
                                           cliente->findChild<QPushButton *>(u"btnCodFiscCliente"_s)};
    int widest = 0;
    for (const QPushButton *button : checkers)
        widest = std::max(widest, button->sizeHint().width());
    for (QPushButton *button : checkers)
        button->setMinimumWidth(widest);
    return header;
}

QWidget *TDocumentEditor::buildPage(int page)
{
    auto *panel = new QFrame;
    panel->setObjectName(DocumentRows::PageControl(page));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(4);

    // The arrows and the column titles.
    QPushButton *back = Picture(ArrowName(u"imgIndietro"_s, page), style()->standardIcon(QStyle::SP_ArrowLeft),
                                u"Articoli precedenti"_s);
    QPushButton *forward = Picture(ArrowName(u"imgAvanti"_s, page), style()->standardIcon(QStyle::SP_ArrowRight),
                                   u"Articoli successivi"_s);
    back->setEnabled(page > 1);
    forward->setEnabled(page < DocumentRows::kPages);
    // The page's title picture, then the back arrow.
    auto *titlePicture = new QLabel;
    titlePicture->setObjectName(ArrowName(u"imgTitolo"_s, page));
    titlePicture->setFixedSize(kTitlePicture, kTitlePicture);
    auto *start = new QHBoxLayout;
    start->setSpacing(2);
    start->addWidget(titlePicture);
    start->addWidget(back);
    grid->addLayout(start, 0, 0);
    const QString titles[] = {u"Quant."_s, u"Codice articolo:"_s, u"Descrizione:"_s, u"Prezzo:"_s,
                              u"% Sc."_s,  u"Importo tot."_s,     u"Es."_s};
    for (int c = 0; c < 7; ++c) {
        auto *title = new QLabel(titles[c]);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        grid->addWidget(title, 0, c + 1, c == 5 ? Qt::AlignRight : Qt::AlignLeft);
    }
    grid->addWidget(forward, 0, 8, Qt::AlignRight);

    QFont fieldFont(kFieldFont);
    fieldFont.setPixelSize(15);
    fieldFont.setBold(true);
    const QFontMetrics metrics(fieldFont);
    const auto widthFor = [&](int characters) { return metrics.horizontalAdvance(QString(characters, u'0')) + 12; };

    const int first = (page - 1) * DocumentRows::kRowsPerPage + 1;
    for (int row = first; row < first + DocumentRows::kRowsPerPage; ++row) {
        const int line = row - first + 1;
        auto *number = new QLabel(QString::number(row) + u'.');
        number->setObjectName(RowName(u"lblNum"_s, row));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setStyleSheet(u"QLabel { color: #800000; font-weight: bold; }"_s);
        grid->addWidget(number, line, 0);

        const std::pair<QString, int> edits[] = {
            {u"txtQuant"_s, widthFor(6)}, {u"txtCodice"_s, 0}, {u"txtDesc"_s, 0},
            {u"txtPrezzo"_s, widthFor(10)}, {u"txtPercSconto"_s, widthFor(5)}};
        for (int c = 0; c < 5; ++c) {
            QLineEdit *edit = Edit(RowName(edits[c].first, row));
            edit->setFont(fieldFont);
            if (edits[c].second > 0)
                edit->setFixedWidth(edits[c].second);
            grid->addWidget(edit, line, c + 1);
        }
        QLabel *amount = Amount(RowName(u"txtImporto"_s, row), u"Importo riga "_s + QString::number(row) + u':');
        amount->setFont(fieldFont);
        FieldWidth::ShowWhole(amount, FieldWidth::Amount);
        grid->addWidget(amount, line, 6);
        auto *exempt = new QCheckBox;
        exempt->setObjectName(RowName(u"chkEs"_s, row));
        exempt->setAccessibleName(u"Esente IVA riga "_s + QString::number(row));
        grid->addWidget(exempt, line, 7, Qt::AlignCenter);
        grid->addWidget(Picture(RowName(u"impMag"_s, row), style()->standardIcon(QStyle::SP_DirIcon),
                                u"Importa articolo riga "_s + QString::number(row)),
                        line, 8, Qt::AlignLeft);
    }
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(3, 5);
    return panel;
}

QWidget *TDocumentEditor::buildTotals()
{
    // One line of totals, each under its title, so that the line keeps to
    // the width of the rows.
    auto *totals = new QWidget;
    totals->setObjectName(u"panTotali"_s);
    auto *grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    QFont bold = font();
    bold.setBold(true);
    int column = 0;
    const auto total = [&](const QString &name, const QString &title, QLabel *titleLabel = nullptr) {
        QLabel *label = Amount(name, title);
        label->setFont(bold);
        FieldWidth::ShowWhole(label, FieldWidth::Amount);
        if (!titleLabel)
            titleLabel = new QLabel(title);
        grid->addWidget(titleLabel, 0, column);
        grid->addWidget(label, 1, column);
        grid->setColumnStretch(column++, 1);
    };
    total(u"txtTotImponibile"_s, u"Tot. imponibile:"_s);
    QLineEdit *rate = Edit(u"txtPercIva"_s);
    rate->setMaximumWidth(QFontMetrics(rate->font()).horizontalAdvance(u"000,0000"_s) + 12);
    rate->setAlignment(Qt::AlignRight);
    grid->addWidget(Caption(u"IVA:"_s, rate), 0, column);
    auto *rateLine = new QHBoxLayout;
    rateLine->addWidget(rate);
    rateLine->addWidget(new QLabel(u"%"_s));
    grid->addLayout(rateLine, 1, column++);
    total(u"txtTotImposta"_s, u"Tot. imposta:"_s);
    total(u"txtTotIva"_s, u"Tot. IVA inclusa:"_s);
    total(u"txtTotEsente"_s, u"Tot. esente:"_s);
    QPushButton *calcola = Button(u"cmdCalcola"_s, u"Calcola"_s);
    calcola->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(calcola, 1, column++);
    auto *title = new QLabel(values().totalLabel);
    title->setObjectName(u"titTotFattura"_s);
    title->setFont(bold);
    total(u"txtTotFattura"_s, values().totalLabel, title);
    return totals;
}

QWidget *TDocumentEditor::buildBottomLine()
{
    auto *bottom = new QWidget;
    bottom->setObjectName(u"panNote"_s);
    auto *layout = new QHBoxLayout(bottom);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit *note = Edit(u"txtNote"_s);
    layout->addWidget(Caption(u"NOTE:"_s, note));
    layout->addWidget(note, 4);
    auto *status = new QCheckBox(values().statusCaption);
    status->setObjectName(u"chkSaldata"_s);
    layout->addWidget(status);
    return bottom;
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

void TDocumentEditor::rowKeyDown(const QString &control, int key, const QString &typed)
{
    const DocumentRows::KeyDown outcome = DocumentRows::KeyDownIn(control, key, typed, text(control));
    for (const QString &emptied : outcome.emptied)
        setText(emptied, QString());
}

void TDocumentEditor::orderTabs()
{
    // The header, then the rows of the first page where it is shown, the
    // totals and the notes, then the rows of any other page shown: a page
    // that is hidden is passed over.
    QStringList order;
    for (const FieldSpec &field : DocumentHeaderFields(m_kind)) {
        if (field.name == u"txtRiferimenti") {
            order << field.name << u"cmdDatiComputer"_s;
            continue;
        }
        if (field.name != u"txtNote" && field.name != u"txtPercIva")
            order << field.name;
    }
    const auto rowsOf = [](int page) {
        QStringList rows;
        const int first = (page - 1) * DocumentRows::kRowsPerPage + 1;
        for (int row = first; row < first + DocumentRows::kRowsPerPage; ++row) {
            for (const DocumentRows::RowFieldRule &rule : DocumentRows::RowFieldRules())
                rows << RowName(rule.stem, row);
            rows << RowName(u"chkEs"_s, row);
        }
        return rows;
    };
    order << rowsOf(1);
    order << u"txtPercIva"_s << u"cmdCalcola"_s << u"txtNote"_s << u"chkSaldata"_s;
    for (int page = 2; page <= DocumentRows::kPages; ++page)
        order << rowsOf(page);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(findChild<QWidget *>(order[i - 1]), findChild<QWidget *>(order[i]));

    // The commands are taken by a click, not by Tab.
    for (const EditorCommand &command : config().toolbar) {
        if (auto *button = findChild<QPushButton *>(command.name))
            button->setFocusPolicy(Qt::ClickFocus);
    }
    for (const char *name : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        if (auto *button = findChild<QPushButton *>(QString::fromLatin1(name)))
            button->setFocusPolicy(Qt::ClickFocus);
    }
}

// --- pages --------------------------------------------------------------------

int TDocumentEditor::visiblePage() const
{
    for (int page = 1; page <= DocumentRows::kPages; ++page) {
        if (const QWidget *panel = control(DocumentRows::PageControl(page)); panel && !panel->isHidden())
            return page;
    }
    return 1;
}

void TDocumentEditor::showPage(int page)
{
    QWidget *panel = control(DocumentRows::PageControl(page));
    if (auto *stack = qobject_cast<QStackedLayout *>(panel->parentWidget()->layout()))
        stack->setCurrentWidget(panel);
}

void TDocumentEditor::imgAvantiClick(int page)
{
    if (page >= DocumentRows::kPages)
        return;
    showPage(page + 1);
    focusControl(DocumentRows::FirstQuantityOf(page + 1));
}

void TDocumentEditor::imgIndietroClick(int page)
{
    if (page <= 1)
        return;
    showPage(page - 1);
    focusControl(DocumentRows::FirstQuantityOf(page - 1));
}

// --- the document's life ----------------------------------------------------------

void TDocumentEditor::prepareShow()
{
    showPictures();
    const IniFile settings = Settings();
    for (const ListLines::ControlWrite &write : DocumentEditorRules::ReadIssuer(settings))
        setText(write.control, write.text);
}

void TDocumentEditor::beforeClose()
{
    // The issuer on the window becomes the shared default, whatever it came
    // from: typed, cleared or loaded with a document.
    IniFile settings = Settings();
    DocumentEditorRules::WriteIssuer(settings, [this](const QString &name) { return text(name); });
    SettingsOnClose::Save(settings);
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

void TDocumentEditor::numberNewCard(std::int64_t records)
{
    const std::optional<QString> number =
        DocumentEditorRules::NewNumber({text(u"lblInizio"_s), text(u"lblSolare"_s)}, records, archiveYear());
    // A start that is no whole number ends New as a failed archive does,
    // the window already cleared.
    if (!number)
        throw NotANumber(text(u"lblInizio"_s));
    setText(u"txtNumFatt"_s, *number);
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
    for (const QString &name : kIssuerFields)
        setText(name, QString());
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
