#include "app/ui/Avvio.h"

#include "shared/ui/Forms.h"

#include <QLabel>

TfrmAvvio *frmAvvio = nullptr;

namespace {

// One entry of the menu: the picture that opens it, what it says, the global
// window it shows, and the key it first writes into that window's lblMemory.
struct Entry {
    QStringView picture;
    QStringView text;
    QStringView window;
    QStringView key;
};

constexpr Entry entries[] = {
    {u"imgClienti", u"Anagrafica Clienti", u"frmAnagrafica", {}},
    {u"imgComputer", u"Listino Computer", u"frmComputer", {}},
    {u"imgContratti", u"Contratti di Assistenza", u"frmContratti", {}},
    {u"imgMagazzino", u"Magazzino Articoli", u"frmMagazzino", {}},
    {u"imgInventario", u"Inventario Merce", u"frmMenuRiepilogo", {}},
    {u"imgLavoro", u"Schede di Lavoro", u"frmLavoro", {}},
    {u"imgPreventivi", u"Preventivi", u"frmPreventivi", {}},
    {u"imgRicevute", u"Ricevute", u"frmRicevute", {}},
    {u"imgFatture", u"Fatture", u"frmFatture", {}},
    // The statistics menu returns here when it is closed with this key.
    {u"imgStatistiche", u"Statistiche Incassi", u"frmMenuStats", u"avvio"},
};

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : StandInWindow(QStringLiteral(" Tecnodesk"), parent)
{
    setWindowState(Qt::WindowMaximized);
    for (const Entry &entry : entries) {
        addButton(entry.picture.toString(), entry.text.toString(),
                  [this, entry] { open(entry.window, entry.key); });
    }
    addButton(QStringLiteral("imgEsci"), QStringLiteral("Esci"), [this] { imgEsciClick(); });
}

void TfrmAvvio::open(QStringView window, QStringView key)
{
    if (!key.isNull()) {
        if (auto *memory = Forms::control<QLabel>(window, QStringLiteral("lblMemory")))
            memory->setText(key.toString());
    }
    handOverTo(window);
}

void TfrmAvvio::imgEsciClick()
{
    Forms::endProgram();
}

void TfrmAvvio::FormClose()
{
    Forms::endProgram();
}
