#include "warehouse/ui/MenuRiepilogo.h"

#include "warehouse/ui/Riepilogo.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

namespace {

QLabel *AddLabel(QBoxLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
}

// The help and exit pictures, as large as those of the statistics menu.
constexpr int kMenuPicture = 48;

}  // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : GlobalWindow(parent)
{
    setWindowTitle(QStringLiteral(" Tecnodesk - Inventario Merce"));
    resize(640, 420);  // its size when the user restores it from maximised
    maximiseOnShowing();
}

void TfrmMenuRiepilogo::buildControls()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panAvvio"));
    panel->setMaximumWidth(620);
    auto *layout = new QVBoxLayout(panel);

    auto *title = new QLabel(QStringLiteral("Inventario Merce"));
    QFont large = title->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    title->setFont(large);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(12);

    QLabel *prompt = AddLabel(layout, QStringLiteral("lblApri"),
                              QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."));
    auto *row = new QHBoxLayout;
    txtTipologia = new QLineEdit;
    txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    prompt->setBuddy(txtTipologia);
    row->addWidget(txtTipologia, 1);
    btnVisualizza = new QPushButton(QStringLiteral("Visualizza"));
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    btnVisualizza->setAutoDefault(false);
    row->addWidget(btnVisualizza);
    layout->addLayout(row);
    AddLabel(layout, QStringLiteral("lblInformazioni"),
             QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il pulsante "
                            "Visualizza senza indicare alcuna tipologia."));
    // The wait line keeps its place while hidden, so nothing moves under
    // the pointer between the press and the release on "Visualizza".
    lblAttendere = AddLabel(layout, QStringLiteral("lblAttendere"),
                            QStringLiteral("Caricamento inventario in corso. Attendere..."));
    QSizePolicy keepsItsPlace = lblAttendere->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(keepsItsPlace);
    lblAttendere->hide();

    auto *pictures = new QHBoxLayout;
    pictures->addStretch();
    // Pictures without words, loaded with the controls the menu puts up
    // when it is first shown.
    imgGuida = Pictures::button(QStringLiteral("imgGuida"), QStringLiteral("guida.svg"), QStringLiteral("Guida"),
                                kMenuPicture);
    imgEsci = Pictures::button(QStringLiteral("imgEsci"), QStringLiteral("esci.svg"), QStringLiteral("Esci"),
                               kMenuPicture);
    pictures->addWidget(imgGuida);
    pictures->addWidget(imgEsci);
    pictures->addStretch();
    layout->addSpacing(12);
    layout->addLayout(pictures);

    auto *window = new QVBoxLayout(this);
    window->addStretch(1);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(panel, 3);
    centred->addStretch(1);
    window->addLayout(centred);
    window->addStretch(2);

    FieldSpec type;
    type.name = QStringLiteral("txtTipologia");
    type.label = prompt->text();
    FieldBehaviour::install(this, QStringLiteral("TfrmMenuRiepilogo"), {type});

    // The wait line shows as soon as the button goes down; a press that
    // ends without a click (the pointer taken off the button) opens
    // nothing, so the line goes again.
    connect(btnVisualizza, &QPushButton::pressed, this, [this] {
        m_viewClicked = false;
        btnVisualizzaMouseDown();
    });
    connect(btnVisualizza, &QPushButton::clicked, this, [this] {
        m_viewClicked = true;
        btnVisualizzaClick();
    });
    connect(btnVisualizza, &QPushButton::released, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!m_viewClicked)
                lblAttendere->hide();
        });
    });
    connect(imgGuida, &QPushButton::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
    connect(imgEsci, &QPushButton::clicked, this, &TfrmMenuRiepilogo::imgEsciClick);
}

void TfrmMenuRiepilogo::FormShow()
{
    txtTipologia->clear();
    txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown()
{
    lblAttendere->show();
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    Forms::showFresh<TfrmRiepilogo>(this);
}

void TfrmMenuRiepilogo::imgGuidaClick()
{
    ShowHelp(this, HelpTopic::Inventario);
}

void TfrmMenuRiepilogo::imgEsciClick()
{
    close();
}
