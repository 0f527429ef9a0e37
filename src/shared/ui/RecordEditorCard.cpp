#include "shared/ui/RecordEditor.h"

#include "shared/ui/Pictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// Putting up the card: its entries' controls, laid out as framed sections
// in columns or by the editor's own work area; and a yearly editor's start
// panel.

namespace {

// The card in a scroll area, which shows it whole when the window is large
// enough.
QScrollArea *CardScrollArea(QWidget *card)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("panScheda"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the card between its fields, or on a picture beside a
    // field, leaves the focus in the field: the scroll area would take it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(card);
    return scroll;
}

// The push buttons that stand alone beside their fields in one section take
// one width, so the fields before them end on one line. The buttons of a
// field with several keep their own widths, which leaves the field the
// room a name needs.
void EvenWidths(const std::vector<QPushButton *> &buttons)
{
    int widest = 0;
    for (const QPushButton *button : buttons)
        widest = std::max(widest, button->sizeHint().width());
    for (QPushButton *button : buttons)
        button->setMinimumWidth(widest);
}

}  // namespace

QWidget *RecordEditor::buildCard()
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("panCard"));
    auto *grid = new QGridLayout(card);
    // The frames of the sections are the card's edge: no margin around them.
    grid->setContentsMargins(0, 0, 0, 0);
    std::vector<QVBoxLayout *> columns;
    for (int c = 0; c < std::max(1, m_spec.cardColumns); ++c) {
        columns.push_back(new QVBoxLayout);
        grid->addLayout(columns.back(), 0, c);
        grid->setColumnStretch(c, 1);
    }

    for (const CardSection &section : m_spec.card) {
        auto *frame = new QGroupBox(section.title);
        auto *form = new QFormLayout(frame);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        std::vector<QPushButton *> besideButtons;
        for (const CardEntry &entry : section.entries)
            addEntry(form, entry, besideButtons);
        EvenWidths(besideButtons);
        const int column = std::clamp(section.column, 0, int(columns.size()) - 1);
        columns[column]->addWidget(frame);
    }
    for (QVBoxLayout *column : columns)
        column->addStretch(1);
    return CardScrollArea(card);
}

QWidget *RecordEditor::buildWorkArea()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("panCard"));
    CardControls controls;
    std::vector<QWidget *> pieces;
    for (const CardSection &section : m_spec.card) {
        std::vector<QPushButton *> besideButtons;
        for (const CardEntry &entry : section.entries) {
            const CardControls::Entry built = buildEntry(entry, besideButtons, controls.m_beside);
            controls.m_entries.insert(entry.field.name, built);
            pieces.push_back(built.line);
            if (built.label)
                pieces.push_back(built.label);
        }
        EvenWidths(besideButtons);
    }
    m_spec.workArea(area, controls);
    // A control the layout left out still belongs to the window, out of
    // sight, so that its name is found and its field stored.
    for (QWidget *piece : pieces) {
        if (!piece->parentWidget()) {
            qWarning("%s: %s not laid out", qPrintable(m_spec.windowClass), qPrintable(piece->objectName()));
            piece->setParent(area);
            piece->hide();
        }
    }
    return CardScrollArea(area);
}

void RecordEditor::addEntry(QFormLayout *form, const CardEntry &entry, std::vector<QPushButton *> &besideButtons)
{
    QHash<QString, QAbstractButton *> beside;
    const CardControls::Entry built = buildEntry(entry, besideButtons, beside);
    switch (entry.kind) {
    case CardEntry::Kind::CheckBox:
        form->addRow(QString(), built.control);
        break;
    case CardEntry::Kind::Button: {
        auto *row = new QHBoxLayout;
        row->addWidget(built.control);
        row->addStretch(1);
        form->addRow(QString(), row);
        break;
    }
    case CardEntry::Kind::Text:
        if (entry.labelAbove) {
            form->addRow(built.label);
            form->addRow(built.line);
        } else {
            form->addRow(built.label, built.line);
        }
        break;
    }
}

CardControls::Entry RecordEditor::buildEntry(const CardEntry &entry, std::vector<QPushButton *> &besideButtons,
                                             QHash<QString, QAbstractButton *> &beside)
{
    CardControls::Entry built;
    switch (entry.kind) {
    case CardEntry::Kind::CheckBox: {
        auto *box = new QCheckBox(entry.field.label);
        box->setObjectName(entry.field.name);
        built.control = built.line = box;
        return built;
    }
    case CardEntry::Kind::Button: {
        auto *button = new QPushButton(entry.field.label);
        button->setObjectName(entry.field.name);
        // Enter in the field before it moves on along the chain; the
        // button itself is pressed with the mouse or Space.
        button->setAutoDefault(false);
        built.control = built.line = button;
        return built;
    }
    case CardEntry::Kind::Text:
        break;
    }

    QWidget *field = nullptr;
    if (entry.choices.isEmpty()) {
        field = new QLineEdit;
    } else {
        auto *combo = new QComboBox;
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(entry.choices);
        combo->setCurrentIndex(-1);
        field = combo;
    }
    field->setObjectName(entry.field.name);
    if (m_spec.fieldFont)
        field->setFont(m_spec.fieldFont());
    built.control = built.line = field;
    built.label = new QLabel(entry.field.label);
    built.label->setBuddy(field);
    if (entry.beside.empty() && entry.after.isEmpty())
        return built;

    // The buttons follow their field in the Tab order, as they are created
    // after it.
    built.line = new QWidget;
    built.line->setObjectName(QStringLiteral("panRiga") + entry.field.name.mid(3));
    auto *line = new QHBoxLayout(built.line);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(field, 1);
    if (!entry.after.isEmpty())
        line->addWidget(new QLabel(entry.after));
    for (const FieldButton &entryButton : entry.beside) {
        QAbstractButton *button = nullptr;
        if (entryButton.isPicture()) {
            // As tall as its field, so that the line is as tall as the
            // others and its label stands level with the field.
            const int side = field->sizeHint().height();
            button = Pictures::button(entryButton.name, entryButton.picture, entryButton.caption, side - 2);
            button->setFixedSize(side, side);
        } else {
            auto *push = new QPushButton(entryButton.caption);
            push->setObjectName(entryButton.name);
            push->setAutoDefault(false);
            push->setAccessibleName(entryButton.caption);
            push->setToolTip(entryButton.hint.isEmpty() ? entryButton.caption : entryButton.hint);
            if (entry.beside.size() == 1)
                besideButtons.push_back(push);
            button = push;
        }
        beside.insert(entryButton.name, button);
        line->addWidget(button);
    }
    return built;
}

QWidget *RecordEditor::buildStartPanel()
{
    m_startPanel = new QWidget;
    m_startPanel->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(m_startPanel);
    layout->addStretch(1);

    auto *prompt = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."));
    prompt->setObjectName(QStringLiteral("lblApri"));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    QLineEdit *year = YearlyArchiveYearField();
    prompt->setBuddy(year);
    row->addWidget(year);
    auto *open = new QPushButton(QStringLiteral("Apri"));
    open->setObjectName(QStringLiteral("btnApri"));
    connect(open, &QPushButton::clicked, this, &RecordEditor::btnApriClick);
    row->addWidget(open);
    row->addStretch(1);
    layout->addLayout(row);

    // Guida and Esci are the pictures of the same commands on the toolbar,
    // loaded with them when the window is first shown.
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    const struct {
        const char *name;
        const char *caption;  // what a screen reader says, and the tooltip
        const char *picture;
        void (RecordEditor::*handler)();
    } pictures[] = {
        {"imgGuida", "Guida", "guida.svg", &RecordEditor::cmdGuidaClick},
        {"imgEsci", "Esci", "esci.svg", &RecordEditor::cmdEsciClick},
    };
    for (const auto &picture : pictures) {
        QPushButton *button = addPictureButton(QString::fromLatin1(picture.name),
                                               QString::fromLatin1(picture.caption),
                                               QString::fromLatin1(picture.picture));
        connect(button, &QPushButton::clicked, this, picture.handler);
        commands->addWidget(button);
    }
    commands->addStretch(1);
    layout->addLayout(commands);
    layout->addStretch(1);
    return m_startPanel;
}

QLineEdit *YearlyArchiveYearField()
{
    auto *year = new QLineEdit;
    year->setObjectName(QStringLiteral("txtAnno"));
    QFont large = year->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    year->setFont(large);
    year->setAlignment(Qt::AlignCenter);
    year->setFixedWidth(QFontMetrics(large).horizontalAdvance(QStringLiteral("00000000")));
    return year;
}
