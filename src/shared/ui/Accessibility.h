#pragma once

class QWidget;

// Keeps a control out of what screen readers and other assistive tools are
// told about its window: for the hidden labels and pictures a window keeps
// as its memory (a caller key, a path, the logo to print), which a person
// never meets. Qt lists every child of a window to them, hidden or not.
void KeepFromAssistiveTechnology(QWidget *control);
