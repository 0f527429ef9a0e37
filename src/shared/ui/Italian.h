#pragma once

class QCoreApplication;

// Loads Qt's own Italian translations, so that the standard buttons and
// dialogs say "Sì", "No", "Annulla", then the program's own catalogue of the
// words Qt's leaves in English (the double-sided printing of the print
// dialog and the like), which takes precedence.
void InstallItalianTranslations(QCoreApplication &app);
