#include "shared/ui/StandInWindow.h"

#include "shared/core/CallerKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(m_controls);
    layout->addStretch();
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
    if (isBuilt())
        putUpControl({name, kind});
    else
        m_controlList.push_back({name, kind});
}

void StandInWindow::putUpControl(const Control &control)
{
    QWidget *widget = makeControl(control.kind);
    widget->setObjectName(control.name);
    widget->setAccessibleName(control.name);
    if (control.kind == HiddenLabel) {
        // Kept out of the layout, which would show it.
        widget->setParent(this);
        widget->hide();
    } else {
        m_controls->addRow(control.name, widget);
    }
}

void StandInWindow::addButton(const QString &name, const QString &text, std::function<void()> onClick)
{
    if (isBuilt())
        putUpButton({name, text, std::move(onClick)});
    else
        m_buttonList.push_back({name, text, std::move(onClick)});
}

void StandInWindow::putUpButton(Button button)
{
    auto *pushButton = new QPushButton(button.text);
    pushButton->setObjectName(button.name);
    pushButton->setAccessibleName(button.text);
    connect(pushButton, &QPushButton::clicked, this, std::move(button.onClick));
    m_buttons->addWidget(pushButton);
}

void StandInWindow::addExitButton(const QString &text)
{
    addButton(QStringLiteral("cmdEsci"), text, [this] { close(); });
}
