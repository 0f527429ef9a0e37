#pragma once

#include <QString>

#include <optional>

class QWidget;

// The file-open dialog. Tests answer it with tests/support/ScriptedFilePicker.
class FilePickerBackend {
public:
    virtual ~FilePickerBackend() = default;
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title,
                                            const QString &filter) = 0;
};

class FilePicker {
public:
    // The full path of the chosen file, or nothing when the user cancelled.
    // `filter` is in the dialog's own form, filters separated by ";;":
    // "Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)".
    static std::optional<QString> openFile(QWidget *parent, const QString &title,
                                           const QString &filter);

    // Replaces the dialog; nullptr brings it back. Returns the previous one.
    static FilePickerBackend *setBackend(FilePickerBackend *backend);
};
