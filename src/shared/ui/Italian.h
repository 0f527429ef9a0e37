#pragma once

class QCoreApplication;

// Loads Qt's own Italian translations, so that the standard buttons and
// dialogs say "Sì", "No", "Annulla".
void InstallItalianTranslations(QCoreApplication &app);
