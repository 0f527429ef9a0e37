#include "worksheets/ui/Lavoro.h"

#include "customers/ui/TrovaClienti.h"
#include "shared/core/Clock.h"
#include "shared/ui/Forms.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/core/WorkSheetLists.h"
#include "worksheets/core/WorkSheetRules.h"
#include "worksheets/core/YearBox.h"
#include "worksheets/ui/ExpLavoro.h"
#include "worksheets/ui/NumerazioneLavoro.h"
#include "worksheets/ui/SospeseLav.h"
#include "worksheets/ui/TrovaLavoro.h"

#include <QLabel>

TfrmLavoro *frmLavoro = nullptr;

namespace {

StandInWindow::ControlKind KindOf(const QString &control)
{
    if (control.startsWith(u"chk"))
        return StandInWindow::CheckBox;
    if (control.startsWith(u"txtProv") || control == u"txtStato")
        return StandInWindow::ComboEdit;
    return StandInWindow::Edit;
}

}  // namespace

TfrmLavoro::TfrmLavoro(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Schede di Lavoro"), parent)
{
    addControls({{"txtCodice", Edit}, {"txtMarca", Edit}, {"txtOS", Edit}, {"txtProcessore", Edit},
                 {"txtRAM", Edit}, {"txtDisco", Edit}, {"txtAccessori", Edit}});  // from the computer picker
    addCustomerPicker(*this, QStringLiteral("lavoro"), QStringLiteral("impCliente"));
    // The rest of the card, which the finder and the unpaid list load.
    for (const QString &control : WorkSheetEditorControls()) {
        if (!findChild<QWidget *>(control))
            addControls({{control, KindOf(control)}});
    }
    addControls({{"lblPosizione", Label}, {WorkSheetRules::FileLabel, HiddenLabel}});

    addButton(QStringLiteral("cmdTrova"), QStringLiteral("Trova"), [this] {
        Forms::showFresh<TfrmTrovaLavoro>(this, [](TfrmTrovaLavoro &finder) {
            finder.lblMemory->setText(WorkSheetLists::FinderKey);
        });
    });
    addButton(QStringLiteral("cmdSospese"), QStringLiteral("Non saldate"),
              [this] { Forms::showFresh<TfrmSospeseLav>(this); });
    addButton(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
              [this] { Forms::showFresh<TfrmExpLavoro>(this); });
    addButton(QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"),
              [this] { TfrmNumerazioneLavoro::showFor(this); });
    addExitButton();
}

void TfrmLavoro::FormShow()
{
    const QString year = QString::number(Clock::today().year());
    if (const auto archive = YearBox::ArchivePath(year, TSchedaLavoro::Extension))
        findChild<QLabel *>(WorkSheetRules::FileLabel)->setText(*archive);
}
