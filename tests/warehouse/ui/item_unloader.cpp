// A workstation unloading one piece of an item, again and again, through the
// item picker of an invoice row, as a user does it: open the picker, search
// the item's code, click its line, keep the quantity 1 and press "Importa
// articolo e aggiorna giacenza". When another workstation unloaded the item
// between the click and the press, its line (which shows the stock) is no
// longer the one clicked and the picker closes writing nothing; the user
// opens it again. The picker's test starts two of these at once on one
// warehouse.
//
//   item_unloader <program folder> <item code> <count>
//
// Exits with 0 when `count` unloads each filled the row, and no message box
// appeared.

#include "warehouse/ui/ImportaMagazzino.h"
#include "invoices/ui/Fatture.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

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

    int unloaded = 0;
    for (int attempt = 0; unloaded < count && attempt < 50 * count; ++attempt) {
        RecordEditor::setTextOf(row, QString());
        TfrmImportaMagazzino picker;
        picker.lblMemory->setText(QStringLiteral("fat_art_01"));
        picker.txtQuant->setText(QStringLiteral("1"));
        picker.show();
        picker.findChild<QLineEdit *>(QStringLiteral("txtCodice"))->setText(code);
        picker.btnCercaClick();
        if (picker.lines().size() != 1) {
            std::fprintf(stderr, "the search found %lld lines\n", static_cast<long long>(picker.lines().size()));
            return 1;
        }
        picker.selectRow(0);
        picker.lstRecordsClick();
        picker.btnAggiornaClick();
        if (RecordEditor::textOf(row) == code)
            ++unloaded;
    }
    for (const ScriptedMessages::Shown &box : messages.shown())
        std::fprintf(stderr, "box: %s\n", qPrintable(box.text));
    std::fprintf(stderr, "%d unloads\n", unloaded);
    Forms::destroyGlobals();
    return unloaded == count && messages.shown().isEmpty() ? 0 : 1;
}
