// The command column of every editor that has one: its commands as pictures
// down the column in their order, the arrows pictures under it, each with
// its picture and no words, announced by its caption, its hint its tooltip,
// none taking the focus. The shared commands' pictures and captions are
// written here once, and the editors' one table of shared commands is held
// to them; an editor's own are its row's.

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

// Every shared command as the editors show it, in the order of the
// editors' table: its picture and the caption that announces it.
const CommandPicture kShared[] = {
    {"cmdNuovo", "nuovo.svg", "Nuovo"},       {"cmdDuplica", "duplica.svg", "Duplica"},
    {"cmdAllega", "allega.svg", "Allega"},    {"cmdFile", "allega.svg", "Allega"},
    {"cmdSalva", "salva.svg", "Salva"},       {"cmdTrova", "trova.svg", "Trova"},
    {"cmdStampa", "stampa.svg", "Stampa"},    {"cmdEsporta", "esporta.svg", "Esporta"},
    {"cmdElimina", "elimina.svg", "Cancella"}, {"cmdGuida", "guida.svg", "Guida"},
    {"cmdEsci", "esci.svg", "Esci"},
};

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
        ExpectCommandColumnOfPictures(editor, ColumnOf(c.commands, kShared, c.own));
        editor.hide();
    }
    Forms::destroyGlobals();
}

// Each shared command of the table is the one written above, has its
// hint and is made by its key alone; an editor's own command cannot take a
// shared command's name, which would give it a second caption and picture
// beside the table's.
TEST(RecordEditorColumns, ASharedCommandIsMadeByItsKeyAndItsNameIsNoOtherCommands)
{
    using namespace RecordEditorCommandTable;
    ASSERT_EQ(SharedCommands().size(), std::size(kShared));
    for (std::size_t i = 0; i < std::size(kShared); ++i) {
        const SharedCommandEntry &entry = SharedCommands()[i];
        SCOPED_TRACE(kShared[i].name);
        EXPECT_STREQ(entry.name, kShared[i].name);
        EXPECT_STREQ(entry.picture, kShared[i].picture);
        EXPECT_STREQ(entry.caption, kShared[i].accessibleName);
        EXPECT_GT(std::strlen(entry.hint), 0u);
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
