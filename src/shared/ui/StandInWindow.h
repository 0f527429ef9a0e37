#pragma once

#include "shared/ui/GlobalWindow.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QFormLayout;
class QHBoxLayout;

// A plain global window that holds the place of an application window still
// to be built: it carries the window's class, global name and caption, the
// hand-overs of every global window, an exit button, and the named controls
// that other windows write into, so the start menu can open it and dialogs
// can hand results to it. It opens maximised, as the application windows
// it stands for do.
//
// The constructor only names the controls and buttons; they are put up when
// the window is first shown or a control is first looked up (GlobalWindow),
// so a stand-in of hundreds of controls costs start-up nothing.
//
//     addControls({{"txtCodice", StandInWindow::Edit},
//                  {"lblMemory", StandInWindow::HiddenLabel}});
class StandInWindow : public GlobalWindow {
    Q_OBJECT

public:
    // The kinds of control the program's windows use.
    enum ControlKind {
        Edit,         // a one-line text field (QLineEdit)
        ComboEdit,    // a text field with a drop-down list (editable QComboBox)
        Memo,         // several lines of text (QPlainTextEdit)
        Label,        // a text shown (QLabel)
        HiddenLabel,  // a QLabel never shown, holding a key or a path
        CheckBox,     // a QCheckBox
    };
    struct Control {
        QString name;
        ControlKind kind;
        QString text = {};  // what a hidden label holds from the start
    };

    // Adds the controls, in order, each with its name as objectName; a name
    // the window has already keeps its control.
    void addControls(std::initializer_list<Control> controls);
    // The hidden labels the attachments dialog writes back into
    // (lblFile01..03, lblDesc01..03).
    void addAttachmentLabels();
    // The hidden labels the computer-data dialog writes back into
    // (memCodice..memDisco).
    void addComputerDataLabels();
    // Adds a button named `name` reading `text` that runs `onClick`; a hint
    // becomes its tooltip and what a screen reader announces.
    void addButton(const QString &name, const QString &text, std::function<void()> onClick,
                   const QString &hint = {});

protected:
    explicit StandInWindow(const QString &caption, QWidget *parent = nullptr);

    // The exit button `cmdEsci`: it closes the window, which runs FormClose.
    void addExitButton(const QString &text = QStringLiteral("Esci"));

    void buildControls() override;

private:
    struct Button {
        QString name;
        QString text;
        std::function<void()> onClick;
        QString hint;
    };

    void addControl(const Control &control);
    void putUpControl(const Control &control);
    void putUpButton(Button button);

    // What the window holds, in order; put up by buildControls().
    std::vector<Control> m_controlList;
    std::vector<Button> m_buttonList;
    QFormLayout *m_controls = nullptr;
    QHBoxLayout *m_buttons = nullptr;
};
