// The dialogs of other areas write into the invoice editor for an invoice
// key and into the receipt editor for a receipt key, never into the other;
// the key is compared trimmed, case included.

#include "customers/core/SchedaCliente.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/Ricevute.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/core/SchedaArticolo.h"
#include "warehouse/ui/ImportaMagazzino.h"

#include "documents/Documents.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kEditors = {"frmFatture", "frmRicevute", "frmPreventivi"};

// Every document control of an editor, with its position.
QMap<QString, QString> Shown(const QString &editor)
{
    QMap<QString, QString> shown;
    for (const QString &control : DocumentEditorControls() + QStringList{"lblPosizione"})
        shown.insert(control, RecordEditor::textOf(Forms::control(editor, control)));
    return shown;
}

// Runs one dialog, as the user confirms it, with the caller key given.
using Dialog = std::function<void(const QString &key)>;

void PickCustomer(const QString &key)
{
    TfrmTrovaClienti picker;
    picker.lblMemory->setText(key);
    picker.show();
    picker.btnCercaClick();
    picker.selectRow(0);
    picker.lstRecordsDblClick();
}

void GiveComputer(const QString &key)
{
    TfrmDatiComputer dialog;
    dialog.setCallerKey(key);
    dialog.show();
    dialog.fields[1]->setText("  Dell XPS 13 ");
    dialog.btnApplicaClick();
}

template <class Finder>
void FindDocument(const QString &key)
{
    Finder finder;
    finder.lblMemory->setText(key);
    finder.show();
    finder.btnCercaClick();
    finder.selectRow(0);
    finder.lstRecordsDblClick();
}

void ImportQuote(const QString &key)
{
    TfrmImportaPreventivi picker;
    picker.lblMemory->setText(key);
    picker.show();
    picker.findChild<QLineEdit *>("txtAnno")->setText("2014");
    picker.btnApriClick();
    picker.btnCercaClick();
    picker.selectRow(0);
    picker.lstRecordsDblClick();
}

void PickItem(const QString &key)
{
    TfrmImportaMagazzino picker;
    picker.lblMemory->setText(key);
    picker.show();
    picker.btnCercaClick();
    picker.selectRow(0);
    picker.lstRecordsClick();
    picker.btnNonAggiornareClick();
}

TEST(CallerKeyRouting, EachKeyWritesIntoOneEditorOnly)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    TSchedaCliente customer = TSchedaCliente::blankCard();
    customer.Cliente = "Gialli Anna";
    folder.write(TSchedaCliente::FileName, customer.toRecord());
    TSchedaArticolo item;
    item.Codice = "HD-1TB";
    item.Descrizione = "Disco 1 TB";
    item.Prezzo = "50,00";
    item.Prezzo_con_Iva = "61,00";
    item.Giacenza = "4";
    folder.write(TSchedaArticolo::FileName, item.toRecord());
    folder.write("2014.fat", Documents::Archive({Documents::Listed("3", "Dalla fattura")}));
    folder.write("2014.ric", Documents::Archive({Documents::Listed("4", "Dalla ricevuta")}));
    folder.write("2014.pre", Documents::Archive({Documents::Listed("5", "Dal preventivo", "Sì")}));

    const struct {
        const char *dialog;
        Dialog run;
        const char *control;  // what the dialog writes
        const char *value;
        bool loadsWhole;  // the number, the date and the status too
    } dialogs[] = {
        {"TfrmTrovaClienti", PickCustomer, "txtCliente", "Gialli Anna", false},
        {"TfrmDatiComputer", GiveComputer, "memMarca", "Dell XPS 13", false},
        {"TfrmTrovaFatture", FindDocument<TfrmTrovaFatture>, "txtCliente", "Dalla fattura", true},
        {"TfrmTrovaRicevute", FindDocument<TfrmTrovaRicevute>, "txtCliente", "Dalla ricevuta", true},
        {"TfrmImportaPreventivi", ImportQuote, "txtCliente", "Dal preventivo", false},
        {"TfrmImportaMagazzino", PickItem, "txtDesc%1", "Disco 1 TB", false},
    };
    const QStringList keys = {"fatture", "ricevute", "fat_art_07", "ric_art_12", "Fatture", "fatture "};
    // The editor written for each dialog and key, in the order of `keys`.
    const QMap<QString, QStringList> written = {
        {"TfrmTrovaClienti", {"frmFatture", "frmRicevute", "", "", "", "frmFatture"}},
        {"TfrmDatiComputer", {"frmFatture", "frmRicevute", "", "", "", "frmFatture"}},
        {"TfrmTrovaFatture", {"frmFatture", "", "", "", "", "frmFatture"}},
        {"TfrmTrovaRicevute", {"", "frmRicevute", "", "", "", ""}},
        {"TfrmImportaPreventivi", {"frmFatture", "frmRicevute", "", "", "", "frmFatture"}},
        {"TfrmImportaMagazzino", {"", "", "frmFatture", "frmRicevute", "", ""}},
    };

    for (const auto &d : dialogs) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString &key = keys[i];
            const std::string what = std::string(d.dialog) + " with \"" + key.toStdString() + "\"";
            Forms::createGlobal(frmFatture);
            Forms::createGlobal(frmRicevute);
            Forms::createGlobal(frmPreventivi);
            RecordEditor::setTextOf(Forms::control(u"frmFatture", "lblFile"), folder.file("2014.fat"));
            RecordEditor::setTextOf(Forms::control(u"frmRicevute", "lblFile"), folder.file("2014.ric"));
            RecordEditor::setTextOf(Forms::control(u"frmPreventivi", "lblFile"), folder.file("2014.pre"));
            QMap<QString, QMap<QString, QString>> before;
            for (const QString &editor : kEditors)
                before[editor] = Shown(editor);

            d.run(key);

            const QString target = written[d.dialog][i];
            for (const QString &editor : kEditors) {
                const QMap<QString, QString> after = Shown(editor);
                if (editor != target) {
                    EXPECT_EQ(after, before[editor]) << what << ": " << editor.toStdString() << " untouched";
                    continue;
                }
                const QString control = QString::fromUtf8(d.control).arg(key.right(2));
                EXPECT_EQ(after[control], QString::fromUtf8(d.value)) << what << " into " << editor.toStdString();
                EXPECT_NE(after, before[editor]);
                if (d.loadsWhole) {
                    EXPECT_EQ(after["lblPosizione"], "1") << what;
                    continue;
                }
                // The number, the date, the status and the position stay
                // what the editor shows.
                for (const char *kept : {"txtNumFatt", "txtData", "chkSaldata", "lblPosizione"})
                    EXPECT_EQ(after[kept], before[editor][kept]) << what << ": " << kept;
            }
            Forms::destroyGlobals();
        }
    }
    // Nothing stored: the archives are as written, the stock too.
    EXPECT_EQ(folder.read(TSchedaArticolo::FileName), item.toRecord());
    EXPECT_EQ(folder.read("2014.fat"), Documents::Archive({Documents::Listed("3", "Dalla fattura")}));
    EXPECT_EQ(folder.read("2014.ric"), Documents::Archive({Documents::Listed("4", "Dalla ricevuta")}));
}

// A row's picker button opens the item picker with the row's key of its
// own editor, and hands it the row's quantity.
TEST(CallerKeyRouting, ARowsPickerCarriesItsEditorsRowKey)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Forms::createGlobal(frmFatture);
    Forms::createGlobal(frmRicevute);
    const struct {
        RecordEditor *editor;
        int row;
        const char *key;
    } rows[] = {{frmFatture, 7, "fat_art_07"}, {frmRicevute, 12, "ric_art_12"}};
    for (const auto &r : rows) {
        r.editor->show();
        RecordEditor::setTextOf(r.editor->control("txtAnno"), "2014");
        r.editor->btnApriClick();
        const QString number = QString::asprintf("%02d", r.row);
        RecordEditor::setTextOf(r.editor->control("txtQuant" + number), " 3 ");
        ScriptedModalRunner modal;
        QString key, quantity;
        modal.then([&](QWidget &shown) {
            auto &picker = static_cast<TfrmImportaMagazzino &>(shown);
            key = picker.lblMemory->text();
            quantity = picker.txtQuant->text();
        });
        r.editor->findChild<QPushButton *>("impMag" + number)->click();
        EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmImportaMagazzino"});
        EXPECT_EQ(key, r.key);
        EXPECT_EQ(quantity, "3");
        r.editor->close();
    }
    Forms::destroyGlobals();
}

}  // namespace
