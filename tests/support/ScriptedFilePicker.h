#pragma once

#include "shared/ui/FilePicker.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

// Answers the file-open dialog in a test while it lives: each dialog takes
// the next answer of the script, a path or a cancel. A dialog the script
// does not answer fails the test and counts as cancelled.
class ScriptedFilePicker : public FilePickerBackend {
public:
    struct Shown {
        QString title;
        QString filter;
    };

    ScriptedFilePicker();
    ~ScriptedFilePicker() override;
    ScriptedFilePicker(const ScriptedFilePicker &) = delete;
    ScriptedFilePicker &operator=(const ScriptedFilePicker &) = delete;

    void choose(const QString &path) { m_script.push_back(path); }
    void cancel() { m_script.push_back(std::nullopt); }

    const QList<Shown> &shown() const { return m_shown; }

    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter) override;

private:
    FilePickerBackend *m_previous;
    std::deque<std::optional<QString>> m_script;
    QList<Shown> m_shown;
};
