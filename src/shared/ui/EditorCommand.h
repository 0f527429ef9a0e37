#pragma once

#include <QString>

#include <optional>
#include <utility>

// The commands the editors have alike. Each has its name, caption, picture,
// hint and handler in one table (RecordEditorCommandTable), which every
// editor's column or toolbar reads by this key.
enum class SharedCommand { Nuovo, Duplica, Allega, File, Salva, Trova, Stampa, Esporta, Elimina, Guida, Esci };

// A command of the column on the right, or of the toolbar at the top. The
// shared commands New, Duplicate, Save, Delete, Help and Exit run the
// editor's own handlers; every other one runs what the editor connects to
// it, and does nothing until then.
struct EditorCommand {
    QString name;     // "cmdTrova"
    QString caption;  // "Trova": what announces the picture, which has no words
    QString hint;     // its text in the hint line
    QString picture = {};  // its picture (Pictures: "trova.svg")
    // On the toolbar, its group: the commands of one group stand together
    // on a white box.
    int group = 0;
    // The shared command it is, whose handler it runs; nothing for an
    // editor's own.
    std::optional<SharedCommand> shared = {};

    // A shared command of the column, with its shared caption and picture,
    // and its shared hint unless the editor gives its own.
    static EditorCommand inColumn(SharedCommand command, const QString &hint = {})
    {
        return onToolbar(command, 0, hint);
    }
    // An editor's own command of the column.
    static EditorCommand inColumn(QString name, QString caption, QString picture, QString hint)
    {
        return onToolbar(std::move(name), std::move(caption), std::move(picture), 0, std::move(hint));
    }
    // A shared command of the toolbar, in `group`.
    static EditorCommand onToolbar(SharedCommand command, int group, const QString &hint = {});
    // An editor's own command of the toolbar. The name of a shared command
    // is refused: a shared command is named by its key.
    static EditorCommand onToolbar(QString name, QString caption, QString picture, int group, QString hint);

    // The place of the navigation arrows and the position label on a
    // toolbar, in their own group; without it they close the toolbar on a
    // box of their own.
    static EditorCommand navigation(int group = 0)
    {
        EditorCommand place{QStringLiteral("panNavigazione"), {}, {}};
        place.group = group;
        return place;
    }
    bool isNavigation() const { return name == QLatin1String("panNavigazione"); }
};
