// Built with the program's own main() into the start-up benchmark's second
// program: the program as shipped, plus one more global window of 400
// controls (and a label for each), the size of the largest editors. It
// joins the global windows as the login window comes up, before anything is
// painted, so its cost falls inside the time measured.
//
// Built with TECNODESK_BUILD_AT_ONCE, the window also puts its controls up
// as soon as it is created: what start-up would pay if global windows built
// their controls at creation.
#include "shared/ui/Forms.h"
#include "shared/ui/GlobalWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

class TfrmBancoDiProva : public GlobalWindow {
    Q_OBJECT

public:
    static constexpr int Controls = 400;

    TfrmBancoDiProva()
    {
        setWindowTitle(QStringLiteral(" Tecnodesk - Banco di prova"));
        maximiseOnShowing();
    }

protected:
    // Text fields, combo edits, check boxes, labels and memos in turn, each
    // beside its label, in a scrolling form; the exit button under it.
    void buildControls() override
    {
        auto *form = new QFormLayout;
        for (int i = 0; i < Controls; ++i) {
            QWidget *control = nullptr;
            switch (i % 5) {
            case 0: control = new QLineEdit; break;
            case 1: control = new QComboBox; static_cast<QComboBox *>(control)->setEditable(true); break;
            case 2: control = new QCheckBox; break;
            case 3: control = new QLabel; break;
            default: control = new QPlainTextEdit; break;
            }
            const QString name = QStringLiteral("ctl%1").arg(i, 3, 10, QLatin1Char('0'));
            control->setObjectName(name);
            form->addRow(name, control);
        }
        auto *controls = new QWidget;
        controls->setLayout(form);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(controls);
        auto *exit = new QPushButton(QStringLiteral("Esci"));
        exit->setObjectName(QStringLiteral("cmdEsci"));
        connect(exit, &QPushButton::clicked, this, &QWidget::close);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(scroll, 1);
        layout->addWidget(exit);
    }
};

TfrmBancoDiProva *frmBancoDiProva = nullptr;

// Creates the window when the login window is first shown: by then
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

#include "startup_large_window.moc"
