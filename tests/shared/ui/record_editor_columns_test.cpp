// The command column of every editor that has one: its commands as pictures
// down the column in their order, the arrows pictures under it, each with
// its picture and no words, announced by its caption, its hint its tooltip,
// none taking the focus. A shared command's picture and caption are those of
// the editors' one table of shared commands; an editor's own are its row's.

#include "app/ui/Avvio.h"
#include "computers/ui/Computer.h"
#include "contracts/ui/Contratti.h"
#include "customers/ui/Anagrafica.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "shared/ui/RecordEditorCommandTable.h"
#include "warehouse/ui/Magazzino.h"

#include "support/EditorWindowChecks.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

struct Column {
    const char *global;
    std::vector<const char *> commands;  // top to bottom
    std::vector<CommandPicture> own;     // the editor's own commands' pictures
};

const Column kColumns[] = {
    {"frmComputer",
     {"cmdNuovo", "cmdDuplica", "cmdAllega", "cmdSalva", "cmdTrova", "cmdStampa", "cmdEsporta", "cmdDisponibili",
      "cmdIndisponibili", "cmdWeb", "cmdGuida", "cmdEsci"},
     {{"cmdDisponibili", "disponibili.svg", "Disponibili subito"},
      {"cmdIndisponibili", "da_ordinare.svg", "Da ordinare"},
      {"cmdWeb", "web.svg", "Cerca sul Web"}}},
    {"frmAnagrafica",
     {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdStampa", "cmdEsporta", "cmdFile", "cmdRicontatta",
      "cmdPubblicita", "cmdElimina", "cmdGuida", "cmdEsci"},
     {{"cmdRicontatta", "ricontatta.svg", "Da ricontattare"}, {"cmdPubblicita", "pubblicita.svg", "Pubblicità"}}},
    {"frmMagazzino",
     {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdStampa", "cmdEsporta", "cmdFile", "cmdWeb",
      "cmdSottoscorta", "cmdElimina", "cmdGuida", "cmdEsci"},
     {{"cmdWeb", "web.svg", "Cerca sul Web"}, {"cmdSottoscorta", "sottoscorta.svg", "Sottoscorta"}}},
    {"frmContratti",
     {"cmdNuovo", "cmdDuplica", "cmdImporta", "cmdAllega", "cmdSalva", "cmdTrova", "cmdStampa", "cmdEsporta",
      "cmdScaduti", "cmdCancella", "cmdGuida", "cmdEsci"},
     {{"cmdImporta", "importa_cliente.svg", "Importa Cliente"},
      {"cmdScaduti", "scaduti.svg", "Scaduti"},
      {"cmdCancella", "elimina.svg", "Cancella"}}},
};

TEST(RecordEditorColumns, EveryEditorsColumnIsItsCommandsAsPicturesThatTakeNoFocus)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Forms::createGlobal(frmAvvio);
    Forms::createGlobal(frmComputer);
    Forms::createGlobal(frmAnagrafica);
    Forms::createGlobal(frmMagazzino);
    Forms::createGlobal(frmContratti);
    for (const Column &c : kColumns) {
        SCOPED_TRACE(c.global);
        auto &editor = *qobject_cast<RecordEditor *>(Forms::global(QString::fromLatin1(c.global)));
        editor.showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        ExpectCommandColumnOfPictures(editor, ColumnOf(c.commands, c.own));
        editor.hide();
    }
    Forms::destroyGlobals();
}

// Each shared command is whole in the table and made by its key alone; an
// editor's own command cannot take a shared command's name, which would
// give it a second caption and picture beside the table's.
TEST(RecordEditorColumns, ASharedCommandIsMadeByItsKeyAndItsNameIsNoOtherCommands)
{
    using namespace RecordEditorCommandTable;
    for (const SharedCommandEntry &entry : SharedCommands()) {
        SCOPED_TRACE(entry.name);
        for (const char *text : {entry.caption, entry.picture, entry.hint})
            EXPECT_GT(std::strlen(text), 0u);
        EXPECT_EQ(SharedCommandNamed(QString::fromLatin1(entry.name)), entry.key);

        EXPECT_EQ(EditorCommand::inColumn(entry.key).hint, QString::fromUtf8(entry.hint));
        EXPECT_EQ(EditorCommand::onToolbar(entry.key, 3, QStringLiteral("Proprio.")).hint, "Proprio.");

        EXPECT_THROW(EditorCommand::inColumn(QString::fromLatin1(entry.name), QStringLiteral("Altro"),
                                             QStringLiteral("altro.svg"), {}),
                     std::logic_error);
        EXPECT_THROW(EditorCommand::onToolbar(QString::fromLatin1(entry.name), QStringLiteral("Altro"),
                                              QStringLiteral("altro.svg"), 1, {}),
                     std::logic_error);
    }
    EXPECT_EQ(SharedCommandNamed(u"cmdWeb"), std::nullopt);
    EXPECT_FALSE(EditorCommand::inColumn(QStringLiteral("cmdWeb"), QStringLiteral("Cerca sul Web"),
                                         QStringLiteral("web.svg"), {})
                     .shared);
}

}  // namespace
