/*
 * Installs two Italian translators on the application: first Qt's qtbase catalogue for Italy from
 * Qt's translation folder, then the program's compiled-in catalogue. Because the program's
 * catalogue is installed later, it is asked first. A translator that fails to load is deleted
 * rather than installed.
 */
#include "shared/ui/Italian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>

namespace {

// A catalogue installed later is asked first.
void install(QCoreApplication &app, const std::function<bool(QTranslator &)> &load)
{
    auto *translator = new QTranslator(&app);
    if (load(*translator))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallItalianTranslations(QCoreApplication &app)
{
    Q_INIT_RESOURCE(tecnodesk_translations);
    install(app, [](QTranslator &translator) {
        return translator.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    install(app, [](QTranslator &translator) {
        return translator.load(QStringLiteral(":/translations/tecnodesk_it.qm"));
    });
}
