/*
 * Checks that FilePicker::openFile shows a real QFileDialog with the given title, filter list and
 * parent, returns the selected file when the dialog is accepted and std::nullopt when it is
 * rejected. Each answer is queued before the call, because openFile blocks until the dialog
 * closes; the queued callback then runs inside the dialog's own event loop and drives it the way a
 * user would.
 */
#include "shared/ui/FilePicker.h"

#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Lets gtest print QString values in failure messages as quoted text instead of raw bytes.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The real dialog: the test looks at it once it is up, then answers it.
void whenShown(std::function<void(QFileDialog &)> answer)
{
    // A zero-time timer fires at the first round of an event loop, which here is the modal
    // dialog's loop, so the dialog is already the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(FilePicker, TheDialogGivesTheChosenFileOrNothingWhenCancelled)
{
    TempProgramFolder folder;
    folder.write(QStringLiteral("logo.bmp"), "BM");
    const QString chosen = folder.file(QStringLiteral("logo.bmp"));
    QWidget opener;

    QString title;
    QStringList filters;
    QWidget *parent = nullptr;
    whenShown([&](QFileDialog &dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        parent = dialog.parentWidget();
        dialog.selectFile(chosen);
        static_cast<QDialog &>(dialog).accept();  // as its Open button does
    });
    EXPECT_EQ(FilePicker::openFile(&opener, QStringLiteral("Scegli il logo"),
                                   QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)")),
              chosen);
    EXPECT_EQ(title, QStringLiteral("Scegli il logo"));
    // The filter string given to openFile is split at ";;" into one name filter per entry.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"),
                                    QStringLiteral("Immagine Bitmap (*.bmp)")}));
    EXPECT_EQ(parent, &opener);

    whenShown([](QFileDialog &dialog) { dialog.reject(); });
    // An empty filter string is allowed, and rejecting the dialog yields no value at all rather
    // than an empty path.
    EXPECT_EQ(FilePicker::openFile(&opener, QStringLiteral("Scegli il logo"), QString()), std::nullopt);
}

}  // namespace
