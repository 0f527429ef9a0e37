// A workstation's quote editor whose user gives one key of the shop's data a
// text of his own and presses Esci, round after round, each time at the
// moment the test says: the shop-defaults test starts several of these on
// one program folder, each with its own key, and has them close at once.
//
//   shop_data_closer <program folder> <control> <text> <rounds>
//
// Each round shows the editor with a year opened, types "<text> <round>"
// over the control, prints "ready", waits for a line on its input, presses
// Esci and prints "closed". Exits with 0 once every round closed without a
// message box; a box ends it with 1, its text on the error output.

#include "documents/ui/Preventivi.h"
#include "app/ui/Avvio.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <program folder> <control> <text> <rounds>\n", argv[0]);
        return 2;
    }
    ProgramFolder::setPathForTesting(QString::fromLocal8Bit(argv[1]));
    const QString control = QString::fromLocal8Bit(argv[2]);
    const QString text = QString::fromLocal8Bit(argv[3]);
    const int rounds = std::atoi(argv[4]);
    ScriptedMessages messages;
    Forms::createGlobal(frmAvvio);
    Forms::createGlobal(frmPreventivi);
    RecordEditor &editor = *frmPreventivi;

    for (int round = 0; round < rounds; ++round) {
        editor.show();
        RecordEditor::setTextOf(editor.control(QStringLiteral("txtAnno")), QStringLiteral("2024"));
        editor.btnApriClick();
        QWidget *field = editor.control(control);
        RecordEditor::setTextOf(field, QString());
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, text + u' ' + QString::number(round));
        std::cout << "ready" << std::endl;
        std::string go;
        if (!std::getline(std::cin, go))
            return 1;
        editor.cmdEsciClick();
        for (const ScriptedMessages::Shown &box : messages.shown())
            std::fprintf(stderr, "round %d: %s\n", round, qPrintable(box.text));
        if (!messages.shown().isEmpty())
            return 1;
        std::cout << "closed" << std::endl;
    }
    Forms::destroyGlobals();
    return 0;
}
