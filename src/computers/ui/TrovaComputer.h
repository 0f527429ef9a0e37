#pragma once

#include "shared/ui/ListWindow.h"

// The finder of the computer price list, " Trova computer in listino". From
// the computer editor (caller key "computer") it loads the chosen computer
// into the editor; from the warehouse, customer and work sheet editors
// ("magazzino", "anagrafica", "lavoro") it is their computer picker.
class TfrmTrovaComputer : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaComputer(QWidget *parent = nullptr);
};

// Opens the finder from `opener` with `callerKey` in its lblMemory: the
// editor the chosen computer goes to.
void openComputerFinder(QWidget *opener, const QString &callerKey);

// What the three lists of Computer.pro share: the archive, the line, the
// landscape print with its question, and the load into the editor for the
// two filtered lists.
ListWindowSpec ComputerListSpec(const QString &windowClass, const QString &caption,
                                const QString &printTitle);

// A list of the computers that pass `filter`, titled `title` on screen
// (after a space, as the captions have it) and on paper.
ListWindowSpec ComputerFilteredListSpec(const QString &windowClass, const QString &title,
                                        bool (*filter)(const QByteArray &record));
