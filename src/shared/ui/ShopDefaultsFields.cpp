#include "shared/ui/ShopDefaultsFields.h"

#include "shared/core/Numbering.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/RecordEditor.h"
#include "shared/ui/SettingsOnClose.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtDebug>

#include <utility>

namespace {

IniFile Settings()
{
    return IniFile::open(ProgramFolder::file(Numbering::SettingsFile));
}

}  // namespace

ShopDefaultsFields::ShopDefaultsFields(QWidget *window, ShopDefaultsTable table)
    : QObject(window), m_window(window), m_defaults(std::move(table))
{
}

void ShopDefaultsFields::read()
{
    watch();
    for (const ListLines::ControlWrite &write : m_defaults.read(Settings()))
        RecordEditor::setTextOf(m_window->findChild<QWidget *>(write.control), write.text);
}

void ShopDefaultsFields::showOnNewCard()
{
    for (const ListLines::ControlWrite &write : m_defaults.newCard(Settings()))
        RecordEditor::setTextOf(m_window->findChild<QWidget *>(write.control), write.text);
}

void ShopDefaultsFields::give(const QString &control, const QString &text)
{
    RecordEditor::setTextOf(m_window->findChild<QWidget *>(control), text);
    m_defaults.given(control, text);
}

void ShopDefaultsFields::write() const
{
    // Read again now, under the file's lock: what another workstation
    // stored since this window was shown stays, unless the user here gave
    // that key a text of their own.
    if (m_defaults.pending())
        SettingsOnClose::Change([this](IniFile &settings) { return m_defaults.write(settings); });
}

void ShopDefaultsFields::watch()
{
    if (std::exchange(m_watching, true))
        return;
    for (const QString &name : table().controls()) {
        QWidget *control = m_window->findChild<QWidget *>(name);
        auto *edit = qobject_cast<QLineEdit *>(control);
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            edit = combo->lineEdit();
            // A choice from the list, by the mouse, the arrow keys or the wheel.
            connect(combo, &QComboBox::textActivated, this,
                    [this, name](const QString &text) { m_defaults.given(name, text); });
        }
        if (!edit) {
            qWarning() << "No text field" << name << "for the shop's data";
            continue;
        }
        // Typing, pasting, cutting, undoing: never a text the program sets.
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString &text) { m_defaults.given(name, text); });
        if (const FieldBehaviour *behaviour = FieldBehaviour::of(control)) {
            connect(behaviour, &FieldBehaviour::rewritten, this,
                    [this, name](const QString &from, const QString &to) { m_defaults.rewritten(name, from, to); });
        }
    }
}
