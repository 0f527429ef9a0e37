/*
 * Opens a file through the platform file dialog unless setBackend has installed a replacement. The
 * replacement is one process-wide pointer, read on each call; when it is null, the function-local
 * Dialog answers.
 */
#include "shared/ui/FilePicker.h"

#include <QFileDialog>

#include <utility>

namespace {

class Dialog : public FilePickerBackend {
public:
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
        // The dialog gives an empty path when the user cancels, and that becomes nullopt.
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

FilePickerBackend *&replacement()
{
    static FilePickerBackend *backend = nullptr;
    return backend;
}

}  // namespace

std::optional<QString> FilePicker::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    static Dialog dialog;
    return (replacement() ? *replacement() : dialog).openFile(parent, title, filter);
}

FilePickerBackend *FilePicker::setBackend(FilePickerBackend *backend)
{
    return std::exchange(replacement(), backend);
}
