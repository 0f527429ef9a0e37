#include "app/ui/Startup.h"

#include "app/ui/Avvio.h"
#include "app/ui/CambiaPassword.h"
#include "app/ui/Password.h"
#include "computers/ui/Computer.h"
#include "contracts/ui/Contratti.h"
#include "customers/ui/Anagrafica.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/core/Leftovers.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/Forms.h"
#include "statistics/ui/MenuStats.h"
#include "statistics/ui/Statistiche.h"
#include "statistics/ui/StatisticheRic.h"
#include "warehouse/ui/Magazzino.h"
#include "warehouse/ui/MenuRiepilogo.h"
#include "worksheets/ui/Lavoro.h"

#include <QApplication>

namespace {

void createGlobalWindows()
{
    Forms::createGlobal(frmPassword);  // first: the main window
    Forms::createGlobal(frmAvvio);
    Forms::createGlobal(frmCambiaPassword);
    Forms::createGlobal(frmComputer);
    Forms::createGlobal(frmMagazzino);
    Forms::createGlobal(frmMenuRiepilogo);
    Forms::createGlobal(frmAnagrafica);
    Forms::createGlobal(frmPreventivi);
    Forms::createGlobal(frmFatture);
    Forms::createGlobal(frmRicevute);
    Forms::createGlobal(frmMenuStats);
    Forms::createGlobal(frmStatistiche);
    Forms::createGlobal(frmStatisticheRic);
    Forms::createGlobal(frmLavoro);
    Forms::createGlobal(frmContratti);
}

} // namespace

Startup::Startup() : m_quitOnLastWindowClosed(QApplication::quitOnLastWindowClosed())
{
    // A hand-over hides one window after showing the next, and a close
    // handler may show nothing for a moment; only the login window and the
    // start menu end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // What saves cut short by a kill or a power cut left in the folder goes
    // (never what another copy is still saving).
    Leftovers::Clear(ProgramFolder::path());
    createGlobalWindows();
}

Startup::~Startup()
{
    Forms::destroyGlobals();
    QApplication::setQuitOnLastWindowClosed(m_quitOnLastWindowClosed);
}

void Startup::showLoginWindow()
{
    frmPassword->showWindow();
}
