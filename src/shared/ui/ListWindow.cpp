/*
 * Shows archive records as lines of text in a dialog built entirely from a ListWindowSpec. The
 * window stacks up to three panels in one place: an optional first panel, the criteria panel for
 * finders, and the results panel with the list. Every read of the archive goes through readLines
 * under one shared lock, and it yields each accepted record's line together with its 1-based
 * record number. showLines then sorts the two lists together, keeps the numbers in m_numbers and
 * hands the lines to the model, so row n of the view always pairs with m_numbers[n]. Each
 * non-spontaneous show resets the window through FormShow, and every end through done() empties
 * the list through FormClose.
 */
#include "shared/ui/ListWindow.h"

#include "shared/core/ListPrintLayout.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Backdrop.h"
#include "shared/ui/Banner.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/ListWindowModel.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/RecordEditor.h"
#include "shared/ui/WindowFont.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Every item of the list is this wide, so long lines scroll sideways.
constexpr int ItemWidth = 1400;

// The help picture beside the find button, as tall as the button; the
// banner's pictures.
constexpr int kHelpPicture = 24;
constexpr int kBannerPicture = 32;

// A fixed-pitch face keeps the columns of each line under one another; the TypeWriter hint lets
// font matching fall back to another fixed-pitch face.
QFont LineFont(int size)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    // Sizes are in 1/96 inch: pixels at the screen's standard density.
    font.setPixelSize(size);
    return font;
}

// The criteria and the find text: "Verdana" 12 bold, or the free face of
// like shape where Verdana is not installed.
QFont TypedFont()
{
    return VerdanaFont(12, true);
}

// The colour of lblRigo03, which keeps it on a gradient because the label is marked
// KeepsItsColour.
const QColor Crimson(0xDC, 0x14, 0x3C);

// A label whose colour is its own, which no gradient changes.
const char *const KeepsItsColour = "keepsItsColour";

// Changes only the WindowText role of the widget's own palette, which is the role a label draws
// its text in; every other role stays as it was.
void SetTextColour(QWidget &widget, const QColor &colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    widget.setPalette(colours);
}

// A word-wrapped label added at the end of the layout; an empty name leaves it with an empty
// object name.
QLabel *AddLabel(QLayout *layout, const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

}  // namespace

// Shown by btnTrovaClick and btnStampaClick, in the box that emptyListBox chooses, when the list
// has no lines.
const QString ListWindow::EmptyFindNotice =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
const QString ListWindow::EmptyPrintNotice =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");

ListWindow::ListWindow(ListWindowSpec config, QWidget *parent) : QDialog(parent), m_spec(std::move(config))
{
    setWindowTitle(m_spec.caption);
    // An empty fixedSize gives a resizable window; otherwise the title bar keeps only its title,
    // without close or maximise buttons, and the size cannot change.
    if (m_spec.fixedSize.isEmpty()) {
        resize(900, 600);  // also the size a maximised window is restored to
        if (m_spec.maximised)
            setWindowFlag(Qt::WindowMaximizeButtonHint);
    } else {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setFixedSize(m_spec.fixedSize);
    }

    // The first panel, the criteria and the results take the same place, one
    // at a time, the first added shown first.
    m_panels = new QStackedLayout(this);
    if (m_spec.firstPanel) {
        firstPanel = m_spec.firstPanel->build(*this);
        m_panels->addWidget(firstPanel);
    }
    // panAvvio exists only for finders and stays null in every other window.
    if (isFinder()) {
        panAvvio = buildCriteriaPanel();
        m_panels->addWidget(panAvvio);
    }
    panContainer = buildResultsPanel();
    m_panels->addWidget(panContainer);
    // Runs once every panel is built, so each control named in its table is already a child of the
    // window.
    installFieldBehaviour();
    if (m_spec.gradient) {
        Backdrop::VerticalGradient(*this, Qt::black, Qt::white);
        // Each change of panel recolours the texts, because the labels of the newly shown panel
        // stand at other heights.
        connect(m_panels, &QStackedLayout::currentChanged, this, &ListWindow::fitTextsToGradient);
    }
}

ListWindow::~ListWindow() = default;

// --- controls ----------------------------------------------------------------

QPushButton *ListWindow::addButton(const QString &name, const QString &text, void (ListWindow::*handler)())
{
    // With autoDefault off, no button becomes the dialog's default, so Enter in a field is left to
    // the Enter chain set up by installFieldBehaviour.
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void ListWindow::addButtonRow(QBoxLayout *layout, QPushButton *other, QPushButton *close)
{
    // The buttons join the panel, and its Tab chain, in the order they
    // stand on the row.
    auto *buttons = new QHBoxLayout;
    if (m_spec.closeOnLeft) {
        buttons->addWidget(close);
        buttons->addStretch();
        buttons->addWidget(other);
    } else {
        buttons->addStretch();
        buttons->addWidget(other);
        buttons->addWidget(close);
    }
    layout->addLayout(buttons);
}

QWidget *ListWindow::buildCriteriaPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(panel);

    // Each criterion is its label and its field, side by side, in the
    // next place of a row; a wide one has a row of its own.
    auto *fields = new QGridLayout;
    // There is at least one column even when the spec gives 0 or less; fields sit in the odd grid
    // columns (1, 3, …) and only those stretch, so labels keep their width.
    const int columns = std::max(1, m_spec.criteriaColumns);
    for (int column = 0; column < columns; ++column)
        fields->setColumnStretch(2 * column + 1, 1);
    int row = 0;
    int column = 0;
    int number = 0;
    for (const ListLines::CriterionField &criterion : m_spec.criteria) {
        auto *label = new QLabel(criterion.label);
        // Labels are numbered in criteria order with two digits: lblCampo01, lblCampo02, and so
        // on.
        label->setObjectName(QStringLiteral("lblCampo%1").arg(++number, 2, 10, QLatin1Char('0')));
        auto *edit = new QLineEdit;
        edit->setObjectName(criterion.control);
        edit->setFont(TypedFont());
        // The buddy lets a mnemonic in the label's text move the focus to its field.
        label->setBuddy(edit);
        const bool wide = m_spec.wideCriteria.contains(criterion.control);
        // A wide criterion met partway through a row ends that row first. With 2 columns and
        // criteria A, W (wide), B: A takes row 0, W moves to row 1 and spans 3 grid columns after
        // its label, and B starts row 2.
        if (wide && column > 0) {
            ++row;
            column = 0;
        }
        fields->addWidget(label, row, 2 * column);
        fields->addWidget(edit, row, 2 * column + 1, 1, wide ? 2 * columns - 1 : 1);
        // A wide criterion, or a row that has just filled up, sends the next criterion to a new
        // row.
        if (wide || ++column == columns) {
            ++row;
            column = 0;
        }
    }
    const auto addInstructions = [&] {
        AddLabel(layout, QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                        "nelle schede da trovare e premere il pulsante Cerca."),
                 QStringLiteral("lblRigo04"));
        AddLabel(layout, QStringLiteral("Lasciare in bianco tutti gli altri campi."), QStringLiteral("lblRigo05"));
        AddLabel(layout,
                 QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
                 QStringLiteral("lblRigo06"));
    };
    // The instructions stand above the grid when criteriaUnderInstructions is set, and below it
    // otherwise.
    if (m_spec.criteriaUnderInstructions)
        addInstructions();
    layout->addLayout(fields);
    if (!m_spec.criteriaUnderInstructions)
        addInstructions();
    // The wait line has a place of its own even while hidden: were the
    // buttons below to move when it shows, the release of the mouse would
    // land beside "Cerca" and the click would be lost.
    lblAttendere = AddLabel(layout, QStringLiteral("Ricerca schede in corso. Attendere..."),
                            QStringLiteral("lblAttendere"));
    QSizePolicy keepsItsPlace = lblAttendere->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(keepsItsPlace);
    lblAttendere->hide();

    auto *search = new QPushButton(QStringLiteral("Cerca"));
    search->setObjectName(QStringLiteral("btnCerca"));
    search->setAutoDefault(false);
    // The wait line shows as soon as the button goes down, before the
    // search. A press that ends without a click (the pointer taken off the
    // button) runs nothing, so the line goes again.
    connect(search, &QPushButton::pressed, this, [this] {
        // Reset on every press, so the release decides from this press alone.
        m_searchClicked = false;
        btnCercaMouseDown();
    });
    connect(search, &QPushButton::clicked, this, [this] {
        m_searchClicked = true;
        btnCercaClick();
    });
    connect(search, &QPushButton::released, this, [this] {
        // A click follows its release: look once it has had its turn.
        QTimer::singleShot(0, this, [this] {
            // Still false here means the press ended off the button and no search ran.
            if (!m_searchClicked)
                lblAttendere->hide();
        });
    });
    addButtonRow(layout, search,
                 addButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), &ListWindow::btnAnnullaClick));
    layout->addStretch();

    // lblConta receives the number of filled criteria at each search; lblMemory holds the caller
    // key that callerKey() trims for handBack.
    lblConta = Accessibility::MemoryLabel(panel, QStringLiteral("lblConta"), QStringLiteral("0"));
    lblMemory = Accessibility::MemoryLabel(panel, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    return panel;
}

QWidget *ListWindow::buildResultsPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto *layout = new QVBoxLayout(panel);
    // The window's own upper part goes first, above the banner and everything else in the panel.
    if (m_spec.resultsAbove)
        layout->addWidget(m_spec.resultsAbove->build(*this));

    if (m_spec.banner)
        addBanner(layout);
    if (m_spec.summary)
        addSummaryTitle(layout);

    const auto addInstructions = [&] {
        AddLabel(layout, QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco "
                                        "da cercare e premere il pulsante Trova."),
                 QStringLiteral("lblRigo01"));
        AddLabel(layout, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                        "ricerca, fare di nuovo clic su Trova."),
                 QStringLiteral("lblRigo02"));
    };
    if (m_spec.findUnderInstructions)
        addInstructions();
    auto *find = new QHBoxLayout;
    txtTrova = new QLineEdit;
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(TypedFont());
    find->addWidget(txtTrova);
    find->addWidget(addButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), &ListWindow::btnTrovaClick));
    // The help picture appears only for a summary that gives a help action, and the action is read
    // from the spec at click time.
    if (m_spec.summary && m_spec.summary->help) {
        QPushButton *help = Pictures::button(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"),
                                             m_spec.summary->helpCaption, kHelpPicture);
        connect(help, &QPushButton::clicked, this, [this] { m_spec.summary->help(*this); });
        find->addWidget(help);
    }
    layout->addLayout(find);
    if (!m_spec.findUnderInstructions)
        addInstructions();

    // Every line is drawn ItemWidth wide in the fixed-pitch face of lineFontSize, which is why the
    // horizontal bar is always on.
    m_model = new ListLinesModel(LineFont(m_spec.lineFontSize), ItemWidth, this);
    lstRecords = new QListView;
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(m_spec.caption.trimmed());
    lstRecords->setModel(m_model);
    // Every line has the same font and width, so the view can size all items from one.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(lstRecords, &QListView::doubleClicked, this, &ListWindow::lstRecordsDblClick);
    // Enter on the selected line chooses it as the double click does.
    lstRecords->installEventFilter(this);
    // Enter on a line reaches lstRecordsDblClick as well, so Enter and the double click share its
    // checks on handBack and handBackOnDoubleClick.
    connect(this, &ListWindow::lineEntered, this, &ListWindow::lstRecordsDblClick);
    layout->addWidget(lstRecords, 1);

    // The hint line appears only where a double click really hands back.
    if (m_spec.handBack && m_spec.handBackOnDoubleClick) {
        lblRigo03 = AddLabel(layout, QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                             QStringLiteral("lblRigo03"));
        SetTextColour(*lblRigo03, Crimson);
        lblRigo03->setProperty(KeepsItsColour, true);
    }
    // Only a finder counts its results; btnCercaClick rewrites this text after each search.
    if (isFinder())
        lblTrovate = AddLabel(layout, QStringLiteral("Il presente elenco contiene 0 schede."),
                              QStringLiteral("lblTrovate"));
    if (m_spec.resultsBelow)
        layout->addWidget(m_spec.resultsBelow->build(*this));

    if (m_spec.summary)
        addSummarySums(layout);

    // The print button is the row's other button, and the close button takes the name and text the
    // spec gives.
    addButtonRow(layout, addButton(QStringLiteral("btnStampa"), m_spec.printText, &ListWindow::btnStampaClick),
                 addButton(m_spec.closeName, m_spec.closeText, &ListWindow::btnChiudiClick));
    if (m_spec.summary) {
        panInfo = AddLabel(layout, m_spec.summary->count, QStringLiteral("panInfo"));
        panInfo->setFrameShape(QFrame::StyledPanel);
    }
    return panel;
}

void ListWindow::addBanner(QBoxLayout *layout)
{
    // `row` starts null and is used afterwards, so WhiteBand fills it with the band's inner row,
    // which holds the pictures and the title.
    QHBoxLayout *row = nullptr;
    QFrame *band = Banner::WhiteBand(QStringLiteral("panLogo"), row);
    band->setFrameShape(QFrame::Box);
    // Decoration only: the two pictures do nothing and say nothing.
    const QPixmap picture = Pictures::icon(m_spec.banner->picture).pixmap(kBannerPicture, kBannerPicture);
    const auto addPicture = [&](const QString &name) {
        auto *image = new QLabel;
        image->setObjectName(name);
        image->setPixmap(picture);
        row->addWidget(image);
    };
    addPicture(QStringLiteral("imgLogo01"));
    imgLogo = Banner::Title(m_spec.banner->text, m_spec.banner->colour);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setProperty(KeepsItsColour, true);
    // Stretch 1 gives the title all the width between the two pictures.
    row->addWidget(imgLogo, 1);
    addPicture(QStringLiteral("imgLogo02"));
    layout->addWidget(band);
}

void ListWindow::addSummaryTitle(QBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(m_spec.summary->titleCaption);
    caption->setObjectName(QStringLiteral("lblTipologia"));
    titTipologia = new QLabel(m_spec.summary->title);
    titTipologia->setObjectName(QStringLiteral("titTipologia"));
    QFont bold = titTipologia->font();
    bold.setBold(true);
    // Both labels get 1.25 times the title label's point size, in bold: a 10 pt font becomes 12.5
    // pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    caption->setFont(bold);
    titTipologia->setFont(bold);
    row->addWidget(caption);
    row->addWidget(titTipologia, 1);
    layout->addLayout(row);
}

void ListWindow::addSummarySums(QBoxLayout *layout)
{
    auto *sums = new QGridLayout;
    // Column 0 is empty and takes all the stretch, pushing captions and amounts to the right edge.
    sums->setColumnStretch(0, 1);
    int row = 0;
    for (const ListWindowSummary::Sum &sum : m_spec.summary->sums) {
        auto *caption = new QLabel(sum.caption);
        auto *label = new QLabel(sum.text);
        label->setObjectName(sum.control);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        caption->setFont(bold);
        // Announced with its caption: "Imponibile: € 12,00".
        Accessibility::ReadWithCaption(*label, sum.caption, sum.text);
        // Every amount is at least as wide as this template, so the amounts line up whatever they
        // show.
        label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("€ 00000000,0000")));
        sums->addWidget(caption, row, 1);
        sums->addWidget(label, row, 2);
        ++row;
    }
    layout->addLayout(sums);
}

// Enter moves along the criteria, the last back to the first, and from the
// find text to its button; every field glows while it has the focus.
void ListWindow::installFieldBehaviour()
{
    const auto field = [](const QString &name, const QString &label, const QString &next) {
        FieldSpec config;
        config.name = name;
        config.label = label;
        config.next = next;
        return config;
    };
    std::vector<FieldSpec> table;
    const QList<ListLines::CriterionField> &criteria = m_spec.criteria;
    // Each criterion's next field is the one after it, and the modulo wraps the last back to the
    // first: with three criteria, 0→1, 1→2, 2→0. With no criteria the loop never runs, so the
    // modulo never divides by zero.
    for (qsizetype i = 0; i < criteria.size(); ++i) {
        const QString &next = criteria[(i + 1) % criteria.size()].control;
        table.push_back(field(criteria[i].control, criteria[i].label, next));
    }
    // In the find text, Enter moves to btnTrova.
    table.push_back(field(QStringLiteral("txtTrova"), QStringLiteral("Trova"), QStringLiteral("btnTrova")));
    // The fields of the first panel and of the results parts follow the criteria in the same
    // table.
    if (m_spec.firstPanel)
        table.insert(table.end(), m_spec.firstPanel->fields.begin(), m_spec.firstPanel->fields.end());
    for (const std::optional<ListWindowPart> &part : {m_spec.resultsAbove, m_spec.resultsBelow}) {
        if (part)
            table.insert(table.end(), part->fields.begin(), part->fields.end());
    }
    FieldBehaviour::install(this, m_spec.windowClass, table);
}

// --- the list ----------------------------------------------------------------

const QStringList &ListWindow::lines() const
{
    return m_model->lines();
}

qint64 ListWindow::recordOf(int row) const
{
    // Any row outside m_numbers, negative rows included, gives 0, the same value that lines from
    // setLines carry.
    return row >= 0 && row < m_numbers.size() ? m_numbers.at(row) : 0;
}

int ListWindow::selectedRow() const
{
    const QModelIndexList selected = lstRecords->selectionModel()->selectedIndexes();
    // With single selection there is at most one selected index, so this gives its row, or -1 when
    // none is selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListWindow::selectRow(int row)
{
    // Rows outside the list leave the selection as it is.
    if (row < 0 || row >= lines().size())
        return;
    const QModelIndex index = m_model->index(row);
    // The row becomes both current and selected, so the keyboard moves on from it; scrollTo brings
    // it into view.
    lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(index);
}

void ListWindow::readLines(const std::function<bool(const QByteArray &record)> &accept, QStringList &lines,
                           QList<qint64> &numbers) const
{
    RecordFile file(m_spec.archive(), m_spec.recordSize);
    {
        // One shared lock for the whole archive, as it stands at one moment.
        const RecordFile::ReadLock whole(file);
        // The whole archive size is an upper bound for what is appended, so both lists grow
        // without reallocating.
        const qint64 records = file.size();
        lines.reserve(lines.size() + records);
        numbers.reserve(numbers.size() + records);
        for (qint64 i = 0; i < records; ++i) {
            const QByteArray record = file.read();
            if (accept(record)) {
                // Line and number are appended together, one number per accepted line, which keeps
                // the two lists parallel; the number is the position i + 1, counting from 1.
                lines.append(m_spec.line(record));
                numbers.append(i + 1);
            }
        }
    }
    // The lock's block ends before this line, so the lock is released before the file closes.
    file.close();
}

void ListWindow::setLines(QStringList lines)
{
    m_find.reset();
    // Lines built elsewhere stand for no record of their own (recordOf: 0);
    // a sorted list sorts them all the same.
    QList<qint64> numbers(lines.size(), 0);
    showLines(std::move(lines), std::move(numbers));
}

void ListWindow::showLines(QStringList lines, QList<qint64> numbers)
{
    // SortLines reorders lines and numbers together, so each number stays with its line.
    if (m_spec.sorted)
        ListLines::SortLines(lines, numbers);
    m_numbers = std::move(numbers);
    m_model->setLines(std::move(lines));
}

void ListWindow::clearLines()
{
    // The model and m_numbers are emptied together, keeping them parallel.
    m_model->clear();
    m_numbers.clear();
}

QString ListWindow::callerKey() const
{
    // A window without lblMemory gives an empty key.
    return lblMemory ? Trim(lblMemory->text()) : QString();
}

// --- handlers ----------------------------------------------------------------

bool ListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on lstRecords are looked at; Enter with no line selected falls through to
    // the view.
    if (watched == lstRecords && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedRow() >= 0) {
            emit lineEntered();
            // Returning true consumes the key, so the view does not handle Enter as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ListWindow::setVisible(bool visible)
{
    // Applies only on the step from hidden to shown, so each showing is maximised again even after
    // the user restored the window.
    if (visible && !isVisible() && m_spec.maximised) {
        // As QWidget::showMaximized(): the state goes to the window system
        // with the window's first map request, on every showing.
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    }
    QDialog::setVisible(visible);
}

void ListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example after being minimised, and
    // keeps the list, the panel and the focus as they were.
    if (event->spontaneous())
        return;
    // Only a window of fixed size is centred; the others keep where the window system puts them.
    if (!m_spec.fixedSize.isEmpty())
        Forms::centreOnScreen(*this);
    FormShow();
    // Runs after FormShow, which may have switched panels and changed texts.
    fitTextsToGradient();
    if (m_spec.maximised) {
        // What the show handler changed is laid out before the window
        // system maps the window, which would otherwise take a resize to the
        // new minimum size as the end of the maximised state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout *windowLayout = this->layout())
            windowLayout->activate();
    }
}

void ListWindow::fitTextsToGradient()
{
    // With no gradient there is nothing to fit, and with no height yet there is no position to
    // compare against.
    if (!m_spec.gradient || height() <= 0)
        return;
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->property(KeepsItsColour).toBool())
            continue;
        // White and black read alike over the grey 46% of the way down.
        const int middle = label->mapTo(this, label->rect().center()).y();
        SetTextColour(*label, middle * 100 < height() * 46 ? Qt::white : Qt::black);
    }
}

void ListWindow::done(int result)
{
    // accept, reject and close all end in done(), so the list is emptied and the wait line hidden
    // each time the window ends.
    FormClose();
    QDialog::done(result);
}

void ListWindow::FormShow()
{
    // Each non-spontaneous show starts afresh: the last find is forgotten, the first row is
    // selected when there is one, and the find text is cleared.
    m_find.reset();
    selectRow(0);
    txtTrova->clear();
    // With a first panel the show stops here: nothing is filled, and the panel's shown action,
    // when given, sets its texts and focus.
    if (firstPanel) {
        m_panels->setCurrentWidget(firstPanel);
        if (m_spec.firstPanel->shown)
            m_spec.firstPanel->shown(*this);
        return;
    }
    if (isFinder()) {
        // The first criterion's field is found by its object name, which is the criterion's
        // control.
        findChild<QLineEdit *>(m_spec.criteria.first().control)->setFocus();
        return;
    }
    // A filtered list fills before its find text takes the focus; a window with fillOnShow off
    // stays empty until fillList is called.
    if (m_spec.fillOnShow)
        fillList();
    txtTrova->setFocus();
}

void ListWindow::leaveFirstPanel()
{
    if (!firstPanel)
        return;
    if (isFinder()) {
        m_panels->setCurrentWidget(panAvvio);
        findChild<QLineEdit *>(m_spec.criteria.first().control)->setFocus();
        return;
    }
    m_panels->setCurrentWidget(panContainer);
    txtTrova->setFocus();
}

bool ListWindow::fillList()
{
    // A spec's `fill` replaces the line-by-line read completely, and its result is the result of
    // this call.
    if (m_spec.fill)
        return m_spec.fill(*this);
    QStringList found;
    // Starts from the spec's own value on each fill, so positions from an earlier fill are not
    // carried over.
    ListLines::SkippedRecords skipped = m_spec.skipped.value_or(ListLines::SkippedRecords(QString()));
    qint64 position = 0;
    // `position` counts every record read, taken or not, from 1: the third record read is position
    // 3.
    const auto takes = [&](const QByteArray &record) {
        ++position;
        // Without `take`, `filter` decides, and with no filter every record gets a line.
        if (!m_spec.take)
            return !m_spec.filter || m_spec.filter(record);
        switch (m_spec.take(record)) {
        case ListLines::RecordTake::Taken:
            return true;
        case ListLines::RecordTake::Unreadable:
            skipped.add(position);
            break;
        case ListLines::RecordTake::Left:
            break;
        }
        return false;
    };
    QList<qint64> numbers;
    // The list empties before the read; the lines read before any failure are still shown, because
    // showLines runs whatever `run` returned.
    clearLines();
    const bool read = ArchiveGuard::run(m_spec.windowClass, QStringLiteral("FormShow"), [&] {
        readLines(takes, found, numbers);
    });
    showLines(std::move(found), std::move(numbers));
    if (!skipped.isEmpty()) {
        // Over the list, once it is on screen.
        QMetaObject::invokeMethod(
            this, [warning = skipped.warning()] { Messages::warning(warning); }, Qt::QueuedConnection);
    }
    return read;
}

void ListWindow::FormClose()
{
    clearLines();
    // lblAttendere exists only in finders.
    if (lblAttendere)
        lblAttendere->hide();
}

void ListWindow::btnCercaMouseDown()
{
    lblAttendere->show();
}

void ListWindow::btnCercaClick()
{
    QList<ListLines::Criterion> typed;
    // Each pair holds the typed text of a criterion's field and the record field it searches, and
    // the field is found by its object name.
    for (const ListLines::CriterionField &criterion : m_spec.criteria)
        typed.append({findChild<QLineEdit *>(criterion.control)->text(), criterion.field});
    const ListLines::Criteria criteria(typed);
    // Shows the number of criteria that were filled.
    lblConta->setText(QString::number(criteria.filledCount()));

    QStringList found;
    const auto matches = [&](const QByteArray &record) {
        return criteria.matches([&](int field) {
            // The field number picks its slot in fieldSlots, which reads that field from the
            // record's bytes.
            return RecordField::load(record.constData(), m_spec.fieldSlots[std::size_t(field)]);
        });
    };
    QList<qint64> numbers;
    clearLines();
    // On an archive failure, only the wait line is hidden: the list stays empty, even of records
    // read before the failure, and the criteria panel stays up.
    if (!ArchiveGuard::run(m_spec.windowClass, QStringLiteral("btnCercaClick"),
                           [&] { readLines(matches, found, numbers); })) {
        lblAttendere->hide();
        return;
    }
    showLines(std::move(found), std::move(numbers));
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(lines().size()));
    // The results panel replaces the criteria, and nothing leads back to them.
    m_panels->setCurrentWidget(panContainer);
    txtTrova->clear();
    txtTrova->setFocus();
}

void ListWindow::btnAnnullaClick()
{
    close();
}

void ListWindow::btnChiudiClick()
{
    close();
}

void ListWindow::btnTrovaClick()
{
    if (lines().isEmpty()) {
        Messages::show(m_spec.emptyListBox, EmptyFindNotice);
        return;
    }
    // The search starts from the selected row; m_find is reset at each show and by setLines, and
    // keeps its state between clicks.
    selectRow(m_find.find(lines(), selectedRow(), txtTrova->text()));
}

void ListWindow::lstRecordsDblClick()
{
    // Enter and the double click both land here, and do nothing unless the double click hands
    // back.
    if (!m_spec.handBack || !m_spec.handBackOnDoubleClick)
        return;
    // The result is not checked: the window closes whether records were found or the archive
    // failed.
    handBackSelected();
    close();
}

std::optional<int> ListWindow::handBackSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    const QString chosen = lines().at(row);
    const QString key = callerKey();
    int found = 0;
    // Records are found again by their line text, not by m_numbers, so every record whose current
    // line equals the chosen one hands back, and a record changed since the list was read does
    // not.
    const bool read = ArchiveGuard::run(m_spec.windowClass, QStringLiteral("lstRecordsDblClick"), [&] {
        // The records of the line are read under one shared lock, and
        // handed back once the archive is closed.
        QList<ListLines::HandBack> handBacks;
        RecordFile file(m_spec.archive(), m_spec.recordSize);
        {
            const RecordFile::ReadLock whole(file);
            const qint64 records = file.size();
            for (qint64 i = 0; i < records; ++i) {
                const QByteArray record = file.read();
                if (!ListLines::SameLine(m_spec.line(record), chosen))
                    continue;
                ++found;
                // A record whose handBack gives nothing still counts in `found`.
                if (auto handBack = m_spec.handBack(key, record, i + 1)) {
                    handBack->source = RecordEditorRules::ShownRecord{file.path(), i + 1, record};
                    handBacks.append(std::move(*handBack));
                }
            }
        }
        file.close();
        // Hand-backs happen only after the lock is released and the file closed.
        for (const ListLines::HandBack &handBack : handBacks)
            Forms::handBack(handBack);
    });
    // Gives nothing when the archive failed, even if some records were matched first.
    return read ? std::optional(found) : std::nullopt;
}

void ListWindow::btnStampaClick()
{
    if (lines().isEmpty()) {
        Messages::show(m_spec.emptyListBox, EmptyPrintNotice);
        return;
    }
    // The lines, title and totals are taken before printing, so the drawing callback works on
    // fixed values.
    const QStringList printed = lines();
    const QString title = printTitle();
    const QStringList totals = printTotals();
    CardPrint::printWithCopies(this, m_spec.printQuestion, m_spec.printOrientation, [&](Canvas &canvas) {
        DrawListPrint(canvas, {title, printed, totals, PrintLayout::PrintedOnLine()});
    });
}

QString ListWindow::printTitle() const
{
    // A window without a summary takes printTitleNow when it is given, and the fixed printTitle
    // otherwise.
    if (!m_spec.summary)
        return m_spec.printTitleNow ? m_spec.printTitleNow() : m_spec.printTitle;
    return m_spec.summary->titleCaption + u' ' + Trim(titTipologia->text());
}

QStringList ListWindow::printTotals() const
{
    if (!m_spec.summary)
        return m_spec.printTotals ? m_spec.printTotals() : QStringList();
    QStringList totals;
    for (const ListWindowSummary::Sum &sum : m_spec.summary->sums)
        totals.append(sum.printed + Trim(findChild<QLabel *>(sum.control)->text()));
    return totals;
}
