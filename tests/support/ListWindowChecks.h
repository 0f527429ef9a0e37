#pragma once

#include "shared/ui/ListWindow.h"

#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"

#include <QString>
#include <QStringList>

#include <functional>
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
