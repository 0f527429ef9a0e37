#pragma once

#include "shared/core/HelpTexts.h"

#include <QString>

class QWidget;

// Opens a fresh help window owned by the opener, writes the title into its
// label and the text into its read-only memo, shows it modally and frees it
// when it closes.
void ShowHelp(QWidget *opener, const QString &title, const QString &text);

// The same with the title and text of one of the program's help topics.
void ShowHelp(QWidget *opener, HelpTopic topic);
