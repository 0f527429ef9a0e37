/*
 * Builds the editor's article rows page by page, the line of totals and the Tab order, and
 * switches between pages. Each page is a framed grid named by DocumentRows::PageControl, and every
 * row control is named by RowName from a stem and its row number, so any row is reachable by name
 * whichever page holds it. Arrow and import pictures are loaded only once, by showPictures at the
 * first showing. Pages are switched through the QStackedLayout of the panels' parent, and the
 * arrow handlers move one page and then focus that page's first quantity.
 */
#include "documents/ui/DocumentEditor.h"
#include "documents/ui/DocumentEditorWidgets.h"

#include "documents/core/DocumentRows.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/FieldWidth.h"
#include "shared/ui/Pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>

// The row pages of a document editor: six pages of five rows, their arrows
// and title pictures, the row fields' table, the amounts and the line of
// totals, and the Tab order through the header and the rows.

using namespace Qt::StringLiterals;
using namespace DocumentEditorWidgets;

namespace {

const QString kFieldFont = u"Verdana"_s;

// The page's title picture, beside its arrows.
constexpr int kTitlePicture = 24;

// A calculated text: bold, right-aligned, in a pale box, read with its
// caption and the amount it shows ("TOTALE PREVENTIVO: 60,10").
QLabel *Amount(const QString &name, const QString &accessibleName)
{
    // Starts showing "0,00". ReadWithCaption makes assistive tools read the caption together with
    // the amount shown.
    auto *label = new QLabel(u"0,00"_s);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Accessibility::ReadWithCaption(*label, accessibleName, QString());
    label->setStyleSheet(u"QLabel { background-color: #FDF1DA; border: 1px solid #d8c8a8; padding: 0 4px; }"_s);
    return label;
}

}  // namespace

// The page becomes a letter: page 1 gives stem_A and page 3 gives imgAvanti_C.
QString DocumentEditorWidgets::ArrowName(const QString &stem, int page)
{
    return stem + u'_' + QChar(u'A' + page - 1);
}

// Each row takes every rule from DocumentRows::RowFieldRules in turn. For row 3, the txtQuant stem
// gives the label "Quantità riga 3", and next points to the same row's field of the rule's next
// stem. Numeric rules take digits and the comma, with a clearing limit equal to their capacity. A
// stem missing from titles gets an empty title.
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

// The flag limits this to one run per editor. The title pixmap is made once and set on every
// page's imgTitolo label.
void TDocumentEditor::showPictures()
{
    if (m_picturesShown)
        return;
    m_picturesShown = true;
    ShowPictures(*this);
    const QPixmap title = Pictures::icon(u"articoli.svg"_s).pixmap(QSize(kTitlePicture, kTitlePicture));
    for (int page = 1; page <= DocumentRows::kPages; ++page) {
        if (auto *picture = findChild<QLabel *>(ArrowName(u"imgTitolo"_s, page)))
            picture->setPixmap(title);
    }
}

// Grid row 0 holds the title picture and back arrow in column 0, seven column titles in columns 1
// to 7, and the forward arrow in column 8. Grid rows from 1 hold the page's document rows.
QWidget *TDocumentEditor::buildPage(int page)
{
    auto *panel = new QFrame;
    panel->setObjectName(DocumentRows::PageControl(page));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(4);

    // The arrows and the column titles.
    QPushButton *back = Picture(ArrowName(u"imgIndietro"_s, page), u"pagina_indietro.svg"_s, u"Articoli precedenti"_s);
    QPushButton *forward = Picture(ArrowName(u"imgAvanti"_s, page), u"pagina_avanti.svg"_s, u"Articoli successivi"_s);
    // The back arrow is off on page 1 and the forward arrow on the last page; the click handlers
    // check the same bounds.
    back->setEnabled(page > 1);
    forward->setEnabled(page < DocumentRows::kPages);
    // The page's title picture, then the back arrow.
    auto *titlePicture = new QLabel;
    titlePicture->setObjectName(ArrowName(u"imgTitolo"_s, page));
    titlePicture->setFixedSize(kTitlePicture, kTitlePicture);
    QHBoxLayout *start = Line();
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
        // The title over column 5 (amounts) is right-aligned to match the right-aligned amounts.
        grid->addWidget(title, 0, c + 1, c == 5 ? Qt::AlignRight : Qt::AlignLeft);
    }
    grid->addWidget(forward, 0, 8, Qt::AlignRight);

    QFont fieldFont(kFieldFont);
    fieldFont.setPixelSize(15);
    fieldFont.setBold(true);

    const int first = (page - 1) * DocumentRows::kRowsPerPage + 1;
    for (int row = first; row < first + DocumentRows::kRowsPerPage; ++row) {
        const int line = row - first + 1;
        auto *number = new QLabel(QString::number(row) + u'.');
        number->setObjectName(RowName(u"lblNum"_s, row));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setStyleSheet(u"QLabel { color: #800000; font-weight: bold; }"_s);
        grid->addWidget(number, line, 0);

        const QString edits[] = {u"txtQuant"_s, u"txtCodice"_s, u"txtDesc"_s, u"txtPrezzo"_s, u"txtPercSconto"_s};
        for (int c = 0; c < 5; ++c) {
            QLineEdit *edit = Edit(RowName(edits[c], row));
            edit->setFont(fieldFont);
            // The figures stand in columns as wide as their usual content;
            // the code and the description share the rest of the row.
            if (const FieldWidth::Content usual = FieldWidth::UsualContent(config().windowClass, edit->objectName());
                !usual.isEmpty())
                FieldWidth::FitWhole(edit, usual);
            grid->addWidget(edit, line, c + 1);
        }
        // Read aloud as, for example, "Importo riga 4:" followed by its value.
        QLabel *amount = Amount(RowName(u"txtImporto"_s, row), u"Importo riga "_s + QString::number(row) + u':');
        amount->setFont(fieldFont);
        FieldWidth::ShowWhole(amount, FieldWidth::Amount);
        grid->addWidget(amount, line, 6);
        auto *exempt = new QCheckBox;
        exempt->setObjectName(RowName(u"chkEs"_s, row));
        exempt->setAccessibleName(u"Esente IVA riga "_s + QString::number(row));
        grid->addWidget(exempt, line, 7, Qt::AlignCenter);
        grid->addWidget(Picture(RowName(u"impMag"_s, row), u"importa_articolo.svg"_s,
                                u"Importa articolo riga "_s + QString::number(row)),
                        line, 8, Qt::AlignLeft);
    }
    // The code and description columns share the spare width in the ratio 2 to 5.
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(3, 5);
    return panel;
}

// Left to right: taxable total, VAT rate with "%", tax, total including VAT, exempt total, Calcola
// (on the lower row only), and the document total under the kind's label.
QWidget *TDocumentEditor::buildTotals()
{
    // One line of totals, each under its title, so that the line keeps to
    // the width of the rows.
    auto *totals = new QWidget;
    totals->setObjectName(u"panTotali"_s);
    auto *grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kApart);
    grid->setVerticalSpacing(kUnderTitle);
    QFont bold = font();
    bold.setBold(true);
    int column = 0;
    // Captures column by reference and advances it. Passing a ready-made title lets the caller
    // give it an object name, as titTotFattura is given.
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
    // Wide enough for "000,0000" plus 12 pixels.
    rate->setMaximumWidth(QFontMetrics(rate->font()).horizontalAdvance(u"000,0000"_s) + 12);
    rate->setAlignment(Qt::AlignRight);
    grid->addWidget(Caption(u"IVA:"_s, rate), 0, column);
    QHBoxLayout *rateLine = Line();
    rateLine->addWidget(rate);
    rateLine->addWidget(new QLabel(u"%"_s));
    grid->addLayout(rateLine, 1, column++);
    total(u"txtTotImposta"_s, u"Tot. imposta:"_s);
    total(u"txtTotIva"_s, u"Tot. IVA inclusa:"_s);
    total(u"txtTotEsente"_s, u"Tot. esente:"_s);
    QPushButton *calcola = Button(u"cmdCalcola"_s, u"Calcola"_s);
    // StrongFocus lets Tab reach Calcola; orderTabs places it after txtPercIva.
    calcola->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(calcola, 1, column++);
    auto *title = new QLabel(values().totalLabel);
    title->setObjectName(u"titTotFattura"_s);
    title->setFont(bold);
    total(u"txtTotFattura"_s, values().totalLabel, title);
    return totals;
}

// DocumentRows::KeyDownIn decides, from the key, the typed text and the field's current text,
// which fields to empty; only the emptying happens here.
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
    // Each pair links one control to the next, which chains the whole list. A name with no
    // matching control gives null for that pair.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(findChild<QWidget *>(order[i - 1]), findChild<QWidget *>(order[i]));
}

// --- pages --------------------------------------------------------------------

int TDocumentEditor::visiblePage() const
{
    // A QStackedLayout hides every page but the current one, so the first page not hidden is the
    // one shown. If none is found, the result is 1.
    for (int page = 1; page <= DocumentRows::kPages; ++page) {
        if (const QWidget *panel = control(DocumentRows::PageControl(page)); panel && !panel->isHidden())
            return page;
    }
    return 1;
}

void TDocumentEditor::showPage(int page)
{
    // The page must exist, since its parent is used without a check. If the parent's layout is not
    // a QStackedLayout, nothing changes.
    QWidget *panel = control(DocumentRows::PageControl(page));
    if (auto *stack = qobject_cast<QStackedLayout *>(panel->parentWidget()->layout()))
        stack->setCurrentWidget(panel);
}

void TDocumentEditor::imgAvantiClick(int page)
{
    // On the last page the forward arrow does nothing; otherwise the next page shows with focus on
    // its first quantity.
    if (page >= DocumentRows::kPages)
        return;
    showPage(page + 1);
    focusControl(DocumentRows::FirstQuantityOf(page + 1));
}

void TDocumentEditor::imgIndietroClick(int page)
{
    // On page 1 the back arrow does nothing; otherwise the previous page shows with focus on its
    // first quantity.
    if (page <= 1)
        return;
    showPage(page - 1);
    focusControl(DocumentRows::FirstQuantityOf(page - 1));
}
