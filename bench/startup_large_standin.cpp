// Built with the program's own main() into the start-up benchmark's second
// program: the program as shipped, plus one more global window, a stand-in
// of 400 controls (and a label for each), the size of the largest editors
// still to come. It joins the global windows as the login window comes up,
// before anything is painted, so its cost falls inside the time measured.
//
// Built with TECNODESK_BUILD_AT_ONCE, the stand-in also puts its controls up
// as soon as it is created: what start-up would pay if global windows built
// their controls at creation.
#include "shared/ui/Forms.h"
#include "shared/ui/StandInWindow.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class TfrmBancoDiProva : public StandInWindow {
    Q_OBJECT

public:
    static constexpr int Controls = 400;

    TfrmBancoDiProva() : StandInWindow(QStringLiteral(" Tecnodesk - Banco di prova"))
    {
        constexpr ControlKind kinds[] = {Edit, Edit, ComboEdit, CheckBox, Label, Edit, HiddenLabel, Memo};
        for (int i = 0; i < Controls; ++i) {
            const ControlKind kind = kinds[i % std::size(kinds)];
            addControls({{QStringLiteral("ctl%1").arg(i, 3, 10, QLatin1Char('0')), kind}});
        }
        addExitButton();
    }
};

TfrmBancoDiProva *frmBancoDiProva = nullptr;

// Creates the stand-in when the login window is first shown: by then
// start-up has created every other global window.
class CreateOnLoginShowing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !frmBancoDiProva
            && watched->objectName() == QLatin1String("frmPassword")) {
            Forms::createGlobal(frmBancoDiProva);
#ifdef TECNODESK_BUILD_AT_ONCE
            frmBancoDiProva->ensureBuilt();
#endif
        }
        return false;
    }
};

void createOnLoginShowing()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new CreateOnLoginShowing(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(createOnLoginShowing)

#include "startup_large_standin.moc"
