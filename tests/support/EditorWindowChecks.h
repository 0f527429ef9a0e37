#pragma once

#include "app/ui/Avvio.h"
#include "shared/ui/Forms.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class RecordEditor;

// Checks every record editor's window passes in the same way.

// Shown at 1280 x 800 (not maximised), the whole card reads at once: no
// scrolling, every field label and every button of the card whole, each of
// `fields` at least `usualChars` characters wide, the commands, the arrows,
// the position label and the hint line inside the window. With the
// variable TECNODESK_SCREENSHOTS naming a folder, a picture of the window
// is kept there as `screenshot`.png.
void ExpectCardFitsA1280By800Screen(RecordEditor &editor, const QStringList &fields, int usualChars,
                                    const QString &screenshot);

// The editor, a global window created after the start menu, is found by
// its global name with its position label, shows itself, and its exit
// command hands back to the start menu.
void ExpectGlobalEditorClosesToTheStartMenu(RecordEditor &editor, const QString &globalName);

// The same, for the editor made here as the global `global` after the start
// menu; every global window is gone afterwards.
template <class Editor>
void ExpectNewGlobalEditorClosesToTheStartMenu(Editor *&global, const QString &globalName)
{
    Forms::createGlobal(frmAvvio);
    Forms::createGlobal(global);
    ExpectGlobalEditorClosesToTheStartMenu(*global, globalName);
    Forms::destroyGlobals();
}

// Runs the editor's attachments command `command` and, in the dialog it
// opens, adds a second file `path` described as `description` and applies.
// Gives what the dialog was offered: its caller key, the first path and
// description, and the second path.
QStringList AddSecondAttachment(RecordEditor &editor, const QString &command, const QString &path,
                                const QString &description);

// A picture used as a command: its name, its picture (Pictures) and what
// announces it.
struct CommandPicture {
    const char *name;
    const char *picture;
    const char *accessibleName;
};

// The commands `names`, in their order, as pictures: the editor's own
// commands' of `own`, the shared commands' of `shared`.
std::vector<CommandPicture> ColumnOf(std::span<const char *const> names, std::span<const CommandPicture> shared,
                                     std::span<const CommandPicture> own);

// The picture `p` of the editor, shown: no words, its picture, announced
// by its name, never taking the focus.
void ExpectPictureTakingNoFocus(RecordEditor &editor, const CommandPicture &p);

// The editor, shown, has `column` as pictures on its command column
// (panComandi), top to bottom in that order, one above the other; under it
// the four arrows, pictures too, two before the card number and two after
// it. Each shows its picture and no words, is announced by its name, tells
// in its tooltip the hint it writes into the hint line under the mouse, and
// never takes the focus.
void ExpectCommandColumnOfPictures(RecordEditor &editor, std::span<const CommandPicture> column);
