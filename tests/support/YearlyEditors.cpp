#include "support/YearlyEditors.h"

#include "app/ui/Avvio.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/ui/Lavoro.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

YearlyEditorGlobals::YearlyEditorGlobals()
{
    Forms::createGlobal(frmAvvio);
    Forms::createGlobal(frmPreventivi);
    Forms::createGlobal(frmFatture);
    Forms::createGlobal(frmRicevute);
    Forms::createGlobal(frmLavoro);
}

YearlyEditorGlobals::~YearlyEditorGlobals()
{
    Forms::destroyGlobals();
}

RecordEditor &ShowWithYearOpen(const char *global, const QString &year, QSize size)
{
    auto &editor = *static_cast<RecordEditor *>(Forms::global(QString::fromLatin1(global)));
    editor.show();
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    RecordEditor::setTextOf(editor.control(QStringLiteral("txtAnno")), year);
    editor.btnApriClick();
    editor.resize(size);
    QApplication::processEvents();
    return editor;
}
