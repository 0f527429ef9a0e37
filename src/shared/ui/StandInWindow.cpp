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

#include <algorithm>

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

StandInWindow::StandInWindow(const QString &caption, QWidget *parent) : GlobalWindow(parent)
{
    setWindowTitle(caption);
    resize(640, 480);  // its size when the user restores it from maximised
    maximiseOnShowing();
}

void StandInWindow::buildControls()
{
    m_controls = new QFormLayout;
    m_buttons = new QHBoxLayout;

    auto *title = new QLabel(windowTitle().trimmed());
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

    for (const Control &control : m_controlList)
        putUpControl(control);
    for (Button &button : m_buttonList)
        putUpButton(std::move(button));
    m_controlList.clear();
    m_buttonList.clear();
}

void StandInWindow::addControls(std::initializer_list<Control> controls)
{
    for (const Control &control : controls)
        addControl(control);
}

void StandInWindow::addAttachmentLabels()
{
    for (const QString &stem : {QStringLiteral("lblFile"), QStringLiteral("lblDesc")}) {
        for (int row = 0; row < CallerKeys::AttachmentRows; ++row)
            addControl({CallerKeys::RowControl(stem, row), HiddenLabel});
    }
}

void StandInWindow::addComputerDataLabels()
{
    for (const CallerKeys::ComputerDataField &field : CallerKeys::ComputerDataFields())
        addControl({field.callerLabel, HiddenLabel});
}

void StandInWindow::addControl(const Control &control)
{
    const QString &name = control.name;
    // Several areas give a stand-in what their dialogs write; a control one
    // of them named already stays as it is.
    const auto named = [&name](const Control &control) { return control.name == name; };
    if (std::any_of(m_controlList.begin(), m_controlList.end(), named) || findChild<QWidget *>(name))
        return;
    if (isBuilt())
        putUpControl(control);
    else
        m_controlList.push_back(control);
}

void StandInWindow::putUpControl(const Control &control)
{
    if (control.kind == HiddenLabel) {
        // Kept out of the layout, which would show it.
        Accessibility::MemoryLabel(this, control.name, control.text);
        return;
    }
    QWidget *widget = makeControl(control.kind);
    widget->setObjectName(control.name);
    widget->setAccessibleName(control.name);
    m_controls->addRow(control.name, widget);
}

void StandInWindow::addButton(const QString &name, const QString &text, std::function<void()> onClick,
                              const QString &hint)
{
    Button button{name, text, std::move(onClick), hint};
    if (isBuilt())
        putUpButton(std::move(button));
    else
        m_buttonList.push_back(std::move(button));
}

void StandInWindow::putUpButton(Button button)
{
    auto *pushButton = new QPushButton(button.text);
    pushButton->setObjectName(button.name);
    pushButton->setAccessibleName(button.hint.isEmpty() ? button.text : button.hint);
    pushButton->setToolTip(button.hint);
    connect(pushButton, &QPushButton::clicked, this, std::move(button.onClick));
    m_buttons->addWidget(pushButton);
}

void StandInWindow::addExitButton(const QString &text)
{
    addButton(QStringLiteral("cmdEsci"), text, [this] { close(); });
}
