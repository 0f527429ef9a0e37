#pragma once

class QCoreApplication;

// Return or Enter on a focused push button presses it, in every window of
// the program, as a person expects of a button that has the focus: the
// editors' Enter chains end on a button ("Apri" after the year), and a
// window that is not a dialog would otherwise let the key go by. In a
// dialog the focused button is pressed, not the dialog's default one.
void InstallEnterOnButtons(QCoreApplication &app);
