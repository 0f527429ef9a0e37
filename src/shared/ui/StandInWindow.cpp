#include "shared/ui/StandInWindow.h"

#include "shared/core/CallerKeys.h"
#include "shared/ui/Accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *makeControl(StandInWindow::ControlKind kind)
{
    switch (kind) {
    case StandInWindow::Edit:
        return new QLineEdit;
    case StandInWindow::ComboEdit: {
        auto *combo = new QComboBox;
        combo->setEditable(true);
        return combo;
    }
    case StandInWindow::Memo:
        return new QPlainTextEdit;
    case StandInWindow::Label:
    case StandInWindow::HiddenLabel:
        return new QLabel;
    case StandInWindow::CheckBox:
        return new QCheckBox;
    }
    Q_UNREACHABLE();
}

} // namespace

StandInWindow::StandInWindow(const QString &caption, QWidget *parent)
    : GlobalWindow(parent), m_controls(new QFormLayout), m_buttons(new QHBoxLayout)
{
    setWindowTitle(caption);
    resize(640, 480);

    auto *title = new QLabel(caption.trimmed());
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 3 / 2);
    font.setBold(true);
    title->setFont(font);

    // A stand-in may carry hundreds of controls (a document's 30 rows): they
    // scroll inside the window rather than make it taller than the screen.
    auto *controls = new QWidget;
    auto *controlsLayout = new QVBoxLayout(controls);
    controlsLayout->addLayout(m_controls);
    controlsLayout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(controls);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);
    m_buttons->addStretch();
    layout->addLayout(m_buttons);
}

void StandInWindow::addControls(std::initializer_list<Control> controls)
{
    for (const Control &control : controls)
        addControl(control.name, control.kind);
}

void StandInWindow::addAttachmentLabels()
{
    for (const QString &stem : {QStringLiteral("lblFile"), QStringLiteral("lblDesc")}) {
        for (int row = 0; row < CallerKeys::AttachmentRows; ++row)
            addControl(CallerKeys::RowControl(stem, row), HiddenLabel);
    }
}

void StandInWindow::addComputerDataLabels()
{
    for (const CallerKeys::ComputerDataField &field : CallerKeys::ComputerDataFields())
        addControl(field.callerLabel, HiddenLabel);
}

void StandInWindow::addControl(const QString &name, ControlKind kind)
{
    // Several helpers give a stand-in what its dialogs write; a control one
    // of them added already stays as it is.
    if (findChild<QWidget *>(name))
        return;
    if (kind == HiddenLabel) {
        // Kept out of the layout, which would show it.
        Accessibility::MemoryLabel(this, name);
        return;
    }
    QWidget *widget = makeControl(kind);
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    m_controls->addRow(name, widget);
}

QPushButton *StandInWindow::addButton(const QString &name, const QString &text,
                                      std::function<void()> onClick)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    m_buttons->addWidget(button);
    return button;
}

void StandInWindow::addExitButton(const QString &text)
{
    addButton(QStringLiteral("cmdEsci"), text, [this] { close(); });
}
