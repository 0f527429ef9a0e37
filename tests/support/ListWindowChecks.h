#pragma once

#include "shared/ui/ListWindow.h"

#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

// A list window of class List, made with `args` and shown.
template <class List, class... Args>
std::unique_ptr<List> ShownList(Args &&...args)
{
    auto list = std::make_unique<List>(std::forward<Args>(args)...);
    list->show();
    return list;
}

// A list window printed through its "Stampa", and the texts of its page.
struct PrintedList {
    std::unique_ptr<ListWindow> window;
    QStringList texts;
};

// With the print question answered Yes, one copy asked for and the printer
// dialog confirmed, opens a list with `open` and presses its "Stampa":
// `question` is the only box, and one job is printed in `orientation`.
inline PrintedList PrintList(const std::function<std::unique_ptr<ListWindow>()> &open, ScriptedMessages &messages,
                             const QString &question, PageOrientation orientation)
{
    RecordingPrinter printer;
    printer.confirmDialog();
    messages.clear();
    messages.answerYes();
    messages.answerInput(QStringLiteral("1"));
    PrintedList printed{open(), {}};
    printed.window->btnStampaClick();
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(printer.prints().size(), 1);
    if (!printer.prints().isEmpty()) {
        EXPECT_EQ(printer.prints()[0].orientation, orientation);
    }
    EXPECT_EQ(printer.jobs().size(), 1u);
    if (!printer.jobs().empty())
        printed.texts = printer.jobs()[0]->textStrings();
    return printed;
}

// Where a control of a shown window stands, in the window's coordinates.
inline QRect PlaceIn(const QWidget &window, const QWidget &control)
{
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// How the results panel of a shown list window stands, read from its
// widgets as laid out.
struct ResultsLayout {
    bool findUnderInstructions = false;  // txtTrova below both lines
    bool findOverInstructions = false;   // txtTrova above both lines
    bool findButtonBesideFind = false;   // btnTrova on the row of txtTrova, right of it
    bool closeLeftOfPrint = false;
    bool closeAtLeft = false;            // btnChiudi in the left half of the window
    bool printAtRight = false;           // btnStampa in the right half
};

inline ResultsLayout ReadResultsLayout(const ListWindow &window, const QString &closeName = QStringLiteral("btnChiudi"))
{
    const auto place = [&](const QString &name) {
        const auto *control = window.findChild<QWidget *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        EXPECT_TRUE(control && control->isVisible()) << name.toStdString();
        return control ? PlaceIn(window, *control) : QRect();
    };
    const QRect find = place(QStringLiteral("txtTrova"));
    const QRect findButton = place(QStringLiteral("btnTrova"));
    const QRect first = place(QStringLiteral("lblRigo01"));
    const QRect second = place(QStringLiteral("lblRigo02"));
    const QRect close = place(closeName);
    const QRect print = place(QStringLiteral("btnStampa"));
    ResultsLayout read;
    read.findUnderInstructions = first.bottom() < second.top() && second.bottom() < find.top();
    read.findOverInstructions = find.bottom() < first.top() && first.bottom() < second.top();
    read.findButtonBesideFind = findButton.left() > find.right() && findButton.center().y() == find.center().y();
    read.closeLeftOfPrint = close.right() < print.left();
    read.closeAtLeft = close.right() < window.width() / 2;
    read.printAtRight = print.left() > window.width() / 2;
    return read;
}

// How the criteria panel of a shown finder stands, read from its widgets as
// laid out.
struct CriteriaLayout {
    bool instructionsOverCriteria = false;   // the three lines, in order, above the first criterion
    bool instructionsUnderCriteria = false;  // the three lines, in order, below the last criterion
    bool closeLeftOfSearch = false;          // "Chiudi" on the row of "Cerca", left of it
    bool searchLeftOfClose = false;          // "Cerca" on the row of "Chiudi", left of it
    bool buttonsUnderCriteria = false;
    bool tabFollowsButtons = false;          // Tab goes from the left button to the right one
};

inline CriteriaLayout ReadCriteriaLayout(const ListWindow &finder)
{
    const auto control = [&](const QString &name) {
        auto *widget = finder.findChild<QWidget *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        EXPECT_TRUE(widget && widget->isVisible()) << name.toStdString();
        return widget;
    };
    const auto place = [&](const QString &name) {
        const QWidget *widget = control(name);
        return widget ? PlaceIn(finder, *widget) : QRect();
    };
    const QRect lines[] = {place(QStringLiteral("lblRigo04")), place(QStringLiteral("lblRigo05")),
                           place(QStringLiteral("lblRigo06"))};
    const bool linesInOrder = lines[0].bottom() < lines[1].top() && lines[1].bottom() < lines[2].top();
    QRect criteria;
    for (const ListLines::CriterionField &criterion : finder.config().criteria)
        criteria |= place(criterion.control);
    QWidget *close = control(QStringLiteral("btnAnnulla"));
    QWidget *search = control(QStringLiteral("btnCerca"));
    const QRect closePlace = place(QStringLiteral("btnAnnulla"));
    const QRect searchPlace = place(QStringLiteral("btnCerca"));
    const bool oneRow = closePlace.center().y() == searchPlace.center().y();
    CriteriaLayout read;
    read.instructionsOverCriteria = linesInOrder && lines[2].bottom() < criteria.top();
    read.instructionsUnderCriteria = linesInOrder && criteria.bottom() < lines[0].top();
    read.closeLeftOfSearch = oneRow && closePlace.right() < searchPlace.left();
    read.searchLeftOfClose = oneRow && searchPlace.right() < closePlace.left();
    read.buttonsUnderCriteria = criteria.bottom() < std::min(closePlace.top(), searchPlace.top());
    if (close && search)
        read.tabFollowsButtons = read.closeLeftOfSearch ? close->nextInFocusChain() == search
                                                        : search->nextInFocusChain() == close;
    return read;
}

// The criteria of a shown finder row by row from the top, each row's
// fields from the left, by name.
inline QList<QStringList> CriteriaRows(const ListWindow &finder)
{
    std::map<int, std::map<int, QString>> rows;
    for (const ListLines::CriterionField &criterion : finder.config().criteria) {
        const auto *field = finder.findChild<QLineEdit *>(criterion.control);
        EXPECT_NE(field, nullptr) << criterion.control.toStdString();
        if (!field)
            continue;
        const QRect place = PlaceIn(finder, *field);
        rows[place.center().y()][place.left()] = criterion.control;
    }
    QList<QStringList> names;
    for (const auto &[y, row] : rows) {
        names.append(QStringList());
        for (const auto &[x, name] : row)
            names.back().append(name);
    }
    return names;
}
