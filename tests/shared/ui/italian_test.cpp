#include "shared/ui/Italian.h"

#include "support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The program's Italian catalogues while it lives; the test program speaks
// English again after it.
class ItalianLoaded {
public:
    ItalianLoaded() { InstallItalianTranslations(*QCoreApplication::instance()); }
    ~ItalianLoaded()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    ItalianLoaded(const ItalianLoaded &) = delete;
    ItalianLoaded &operator=(const ItalianLoaded &) = delete;
};

// Every text a person reads in a window: its title, labels, buttons, group
// titles, tab titles, the items of its combo boxes and its tooltips, each
// named by where it stands.
QList<std::pair<QString, QString>> Texts(QWidget *window)
{
    QList<std::pair<QString, QString>> texts;
    const auto add = [&](const QWidget *widget, const QString &what, const QString &text) {
        QString where = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty())
            where += u'#' + widget->objectName();
        texts.append({where + u' ' + what, text});
    };
    add(window, QStringLiteral("title"), window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, QStringLiteral("text"), button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, QStringLiteral("title"), group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, QStringLiteral("tab"), tabs->tabText(i));
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(widget, QStringLiteral("item"), combo->itemText(i));
        }
        if (!widget->toolTip().isEmpty())
            add(widget, QStringLiteral("tooltip"), widget->toolTip());
    }
    return texts;
}

// The texts of the print dialog and of its printer properties, shown one
// after the other as a person opens them.
QList<std::pair<QString, QString>> PrintDialogTexts()
{
    QList<std::pair<QString, QString>> texts;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QTimer::singleShot(0, [&] {
        texts += Texts(&dialog);
        auto *properties = dialog.findChild<QAbstractButton *>(QStringLiteral("properties"));
        if (!properties) {
            ADD_FAILURE() << "the print dialog has no properties button";
            dialog.reject();
            return;
        }
        QTimer::singleShot(0, [&] {
            QWidget *shown = QApplication::activeModalWidget();
            if (shown && shown != &dialog) {
                texts += Texts(shown);
                static_cast<QDialog *>(shown)->reject();
            } else {
                ADD_FAILURE() << "no printer properties shown";
            }
        });
        properties->click();
        dialog.reject();
    });
    dialog.exec();
    return texts;
}

// Texts that read the same in both languages: numbers, marks, the units'
// own names, "OK" and "Standard" (a banner page), which Italian writes alike.
bool SameInEveryLanguage(const QString &where, const QString &text)
{
    static const QRegularExpression noWord(QStringLiteral("^[^A-Za-z]*$"));
    static const QStringList names{"OK", "Standard", "Pica (P̸)", "Didot (DD)", "Cicero (CC)"};
    // Paper sizes go by their international names (A4, Quarto, Tabloid).
    return noWord.match(text).hasMatch() || names.contains(text)
        || where.startsWith(QStringLiteral("QComboBox#pageSizeCombo "))
        || QRegularExpression(QStringLiteral("^\\d+ \\(\\d+x\\d+\\)$")).match(text).hasMatch();
}

}  // namespace

// The print dialog speaks Italian throughout once the program's catalogues
// are loaded: each text that Qt writes in English reads otherwise.
TEST(Italian, ThePrintDialogHasNoEnglishWordLeft)
{
    const QList<std::pair<QString, QString>> english = PrintDialogTexts();
    ASSERT_GT(english.size(), 40);
    QStringList originals;
    for (const auto &[where, text] : english)
        originals.append(text);
    // The words Qt's own Italian catalogue leaves out, among the originals.
    for (const char *missing : {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding"})
        EXPECT_TRUE(originals.contains(QString::fromUtf8(missing))) << missing;

    const QList<std::pair<QString, QString>> italian = [] {
        const ItalianLoaded italian;
        return PrintDialogTexts();
    }();

    ASSERT_EQ(italian.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        const auto &[where, original] = english[i];
        const QString &shown = italian[i].second;
        EXPECT_EQ(italian[i].first, where);
        if (original.isEmpty() || SameInEveryLanguage(where, original))
            continue;
        EXPECT_NE(shown, original) << where.toStdString() << ": still in English";
    }
    // Our own words are there, not only Qt's.
    QStringList shown;
    for (const auto &[where, text] : italian)
        shown.append(text);
    for (const char *ours : {"Pagine", "Stampa fronte/retro", "Disattivata", "Rilegatura sul lato lungo",
                             "Rilegatura sul lato corto"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(ours))) << ours;
}

// The print dialog's own message on a page list it cannot read is Italian too.
TEST(Italian, ThePrintDialogRefusesAWrongPageListInItalian)
{
    QString title;
    QString text;
    {
        const ItalianLoaded italian;
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        QTimer::singleShot(0, [&] {
            auto *pages = dialog.findChild<QAbstractButton *>(QStringLiteral("pagesRadioButton"));
            auto *list = dialog.findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
            if (!pages || !list) {
                ADD_FAILURE() << "no page list in the print dialog";
                dialog.reject();
                return;
            }
            // A file printer offers no page list; a real printer does.
            pages->setEnabled(true);
            pages->setChecked(true);
            list->setEnabled(true);
            list->setText(QStringLiteral("3-"));
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    title = box->windowTitle();
                    text = box->text();
                    box->accept();
                }
            });
            dialog.accept();
            dialog.reject();
        });
        dialog.exec();
    }
    EXPECT_EQ(title, "Pagine indicate non valide");
    EXPECT_TRUE(text.startsWith("3- non è scritto correttamente.")) << text.toStdString();
}
