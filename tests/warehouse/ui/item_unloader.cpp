// A workstation unloading one piece of an item, again and again, through the
// item picker of an invoice row, as a user does it: open the picker, search
// the item's code, click its line, keep the quantity 1 and press "Importa
// articolo e aggiorna giacenza". When another workstation unloaded the item
// after the search or the click, the press says so in a warning and the
// picker stays open with its line read again: the user clicks the line and
// presses again. The picker's test starts several of these at once on one
// warehouse.
//
//   item_unloader <program folder> <item code> <count>
//
// Prints "<presses> <unloads> <warnings>" and exits with 0 once `count`
// presses unloaded, each closing the picker with the row filled, and every
// other press gave that warning. A press that did neither (closed the picker
// without filling the row, showed another box, left the picker open in
// silence) ends it with 1.

#include "warehouse/core/ItemPicker.h"
#include "warehouse/ui/ImportaMagazzino.h"
#include "invoices/ui/Fatture.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

// The warning of an item changed since its line was shown, naming the item
// and a stock.
bool IsChangedItemWarning(const ScriptedMessages::Shown &box, const QString &code)
{
    static const QString stockMark = QStringLiteral("STOCKNOW");
    QString form = QRegularExpression::escape(ItemPicker::ChangedItemWarning(code, stockMark, ItemPicker::Import::Unloading));
    form.replace(stockMark, QStringLiteral("[0-9]+"));
    return box.kind == MessageKind::Warning
           && QRegularExpression(QRegularExpression::anchoredPattern(form)).match(box.text).hasMatch();
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program folder> <item code> <count>\n", argv[0]);
        return 2;
    }
    ProgramFolder::setPathForTesting(QString::fromLocal8Bit(argv[1]));
    const QString code = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    ScriptedMessages messages;
    Forms::createGlobal(frmFatture);
    QWidget *row = Forms::control(u"frmFatture", QStringLiteral("txtCodice01"));

    int presses = 0;
    int unloads = 0;
    int warnings = 0;
    while (unloads < count) {
        RecordEditor::setTextOf(row, QString());
        TfrmImportaMagazzino picker;
        picker.lblMemory->setText(QStringLiteral("fat_art_01"));
        picker.txtQuant->setText(QStringLiteral("1"));
        picker.show();
        picker.findChild<QLineEdit *>(QStringLiteral("txtCodice"))->setText(code);
        picker.btnCercaClick();
        for (;;) {
            if (picker.lines().size() != 1) {
                std::fprintf(stderr, "the search found %lld lines\n", static_cast<long long>(picker.lines().size()));
                return 1;
            }
            if (presses == 50 * count) {
                std::fprintf(stderr, "%d presses made only %d unloads\n", presses, unloads);
                return 1;
            }
            picker.selectRow(0);
            picker.lstRecordsClick();
            const qsizetype boxes = messages.shown().size();
            picker.btnAggiornaClick();
            ++presses;
            const QList<ScriptedMessages::Shown> shown = messages.shown().mid(boxes);
            if (!picker.isVisible() && shown.isEmpty() && RecordEditor::textOf(row) == code) {
                ++unloads;
                break;
            }
            if (picker.isVisible() && shown.size() == 1 && IsChangedItemWarning(shown.first(), code)
                && RecordEditor::textOf(row).isEmpty()) {
                ++warnings;
                continue;  // the line read again is clicked afresh
            }
            std::fprintf(stderr, "press %d neither unloaded nor warned: picker %s, row \"%s\"\n", presses,
                         picker.isVisible() ? "open" : "closed", qPrintable(RecordEditor::textOf(row)));
            for (const ScriptedMessages::Shown &box : shown)
                std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
            return 1;
        }
    }
    std::printf("%d %d %d\n", presses, unloads, warnings);
    Forms::destroyGlobals();
    return 0;
}
