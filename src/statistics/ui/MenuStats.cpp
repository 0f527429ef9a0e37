#include "statistics/ui/MenuStats.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/Forms.h"

#include <QLabel>

TfrmMenuStats *frmMenuStats = nullptr;

namespace {

// Where closing the menu leads, by the trimmed key in lblMemory, compared
// exactly and in this order.
struct Route {
    QStringView key;
    QStringView window;
};
constexpr Route routes[] = {
    {u"avvio", Forms::startMenu},
    {u"ricevute", u"frmStatisticheRic"},
    {u"fatture", u"frmStatistiche"},
};

} // namespace

TfrmMenuStats::TfrmMenuStats(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Statistiche Incassi"), parent)
{
    addControls({{QStringLiteral("lblMemory"), HiddenLabel}});
    addButton(QStringLiteral("cmdFatture"), QStringLiteral("Incassi da fatture"),
              [this] { chooseChart(QStringLiteral("fatture")); });
    addButton(QStringLiteral("cmdRicevute"), QStringLiteral("Incassi da ricevute"),
              [this] { chooseChart(QStringLiteral("ricevute")); });
    addExitButton();
}

void TfrmMenuStats::chooseChart(const QString &key)
{
    findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(key);
    close();
}

void TfrmMenuStats::FormClose()
{
    const QString key = Trim(findChild<QLabel *>(QStringLiteral("lblMemory"))->text());
    for (const Route &route : routes) {
        if (key == route.key) {
            handOverTo(route.window);
            return;
        }
    }
    // Any other key returns to the start menu as well: hiding the menu with
    // nothing shown in its place would leave the program running with no
    // window and no way to end it.
    handOverTo(Forms::startMenu);
}
