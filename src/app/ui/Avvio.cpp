#include "app/ui/Avvio.h"

#include "app/core/Maker.h"
#include "app/ui/Info.h"
#include "app/ui/Splash.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Opener.h"

#include <QGridLayout>
#include <QList>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TfrmAvvio *frmAvvio = nullptr;

namespace {

// One application of the menu: its picture and button, what they say, their
// picture, the global window they show, and the key they first write into
// that window's lblMemory.
struct Entry {
    QStringView picture;
    QStringView button;
    QStringView text;
    QStringView resource;
    QStringView window;
    QStringView key;
};

constexpr Entry Entries[] = {
    {u"imgClienti", u"btnClienti", u"Anagrafica Clienti", u":/app/clienti.svg", u"frmAnagrafica", {}},
    {u"imgComputer", u"btnComputer", u"Listino Computer", u":/app/computer.svg", u"frmComputer", {}},
    {u"imgContratti", u"btnContratti", u"Contratti di Assistenza", u":/app/contratti.svg",
     u"frmContratti", {}},
    {u"imgMagazzino", u"btnMagazzino", u"Magazzino Articoli", u":/app/magazzino.svg",
     u"frmMagazzino", {}},
    {u"imgInventario", u"btnInventario", u"Inventario Merce", u":/app/inventario.svg",
     u"frmMenuRiepilogo", {}},
    {u"imgLavoro", u"btnLavoro", u"Schede di Lavoro", u":/app/lavoro.svg", u"frmLavoro", {}},
    {u"imgPreventivi", u"btnPreventivi", u"Preventivi", u":/app/preventivi.svg", u"frmPreventivi", {}},
    {u"imgRicevute", u"btnRicevute", u"Ricevute", u":/app/ricevute.svg", u"frmRicevute", {}},
    {u"imgFatture", u"btnFatture", u"Fatture", u":/app/fatture.svg", u"frmFatture", {}},
    // The statistics menu returns here when it is closed with this key.
    {u"imgStatistiche", u"btnStatistiche", u"Statistiche Incassi", u":/app/statistiche.svg",
     u"frmMenuStats", u"avvio"},
};
constexpr int EntriesPerRow = 5;

constexpr QSize EntryPictureSize(112, 112);
constexpr QSize SmallPictureSize(48, 48);

// A picture used as a button: it says what it opens or does in its tooltip
// and its accessible name. The picture itself comes on the first showing.
QPushButton *PictureButton(const QString &name, QSize size, const QString &does, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setIconSize(size);
    button->setToolTip(does);
    button->setAccessibleName(does);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : GlobalWindow(parent)
{
    Q_INIT_RESOURCE(AppPictures);
    setWindowTitle(u" Tecnodesk"_s);
    maximiseOnShowing();  // sized when shown, once it has its pictures
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xF8));
    setPalette(background);
}

void TfrmAvvio::buildControls()
{
    const auto addPicture = [this](QBoxLayout *row, const QString &name, const QString &resource,
                                   QSize size, const QString &does, void (TfrmAvvio::*click)()) {
        QPushButton *picture = PictureButton(name, size, does, this);
        m_pendingPictures.emplace_back(picture, resource);
        connect(picture, &QPushButton::clicked, this, click);
        row->addWidget(picture);
    };

    auto *top = new QHBoxLayout;
    addPicture(top, u"imgLogo"_s, u":/app/logo.svg"_s, QSize(440, 96), u"Presentazione di Tecnodesk"_s,
               &TfrmAvvio::imgLogoClick);
    top->addStretch();
    addPicture(top, u"imgInfo"_s, u":/app/info.svg"_s, SmallPictureSize, u"Informazioni su Tecnodesk"_s,
               &TfrmAvvio::imgInfoClick);
    addPicture(top, u"imgGuida"_s, u":/app/guida.svg"_s, SmallPictureSize,
               u"Guida all'utilizzo del software"_s, &TfrmAvvio::imgGuidaClick);
    addPicture(top, u"imgSito"_s, u":/app/sito.svg"_s, SmallPictureSize,
               u"Visita il sito web di Tecnodesk"_s, &TfrmAvvio::imgSitoClick);
    addPicture(top, u"imgEsci"_s, u":/app/esci.svg"_s, SmallPictureSize, u"Esci"_s,
               &TfrmAvvio::imgEsciClick);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(36);
    QList<QPushButton *> buttons;
    int index = 0;
    for (const Entry &entry : Entries) {
        const QString text = entry.text.toString();
        const auto openEntry = [this, entry] { open(entry.window, entry.key); };

        QPushButton *picture = PictureButton(entry.picture.toString(), EntryPictureSize, text, this);
        m_pendingPictures.emplace_back(picture, entry.resource.toString());
        // The button under the picture takes the focus for both.
        picture->setFocusPolicy(Qt::NoFocus);
        connect(picture, &QPushButton::clicked, this, openEntry);

        auto *button = new QPushButton(text, this);
        button->setObjectName(entry.button.toString());
        button->setToolTip(text);
        buttons.append(button);
        connect(button, &QPushButton::clicked, this, openEntry);

        auto *cell = new QVBoxLayout;
        cell->setSpacing(6);
        cell->addWidget(picture, 0, Qt::AlignHCenter);
        cell->addWidget(button, 0, Qt::AlignHCenter);
        grid->addLayout(cell, index / EntriesPerRow, index % EntriesPerRow);
        ++index;
    }
    // The buttons share the width of the longest text, so the entries line
    // up and the menu still fits a 1024 x 768 screen.
    int widest = 0;
    for (const QPushButton *button : buttons)
        widest = std::max(widest, button->sizeHint().width() + 16);
    for (QPushButton *button : buttons)
        button->setMinimumWidth(widest);

    auto *middle = new QHBoxLayout;
    middle->addStretch();
    middle->addLayout(grid);
    middle->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 24);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addLayout(middle);
    layout->addStretch(2);
}

void TfrmAvvio::setVisible(bool visible)
{
    // The pictures are read on the first showing, before the menu is laid
    // out: the menu is created at start-up behind the login window, and
    // reading all its pictures then would only delay that window. The
    // buttons are children of the menu and live as long as the list.
    if (visible) {
        ensureBuilt();
        for (const auto &[button, resource] : m_pendingPictures)
            button->setIcon(QIcon(resource));
        m_pendingPictures.clear();
    }
    GlobalWindow::setVisible(visible);
}

void TfrmAvvio::open(QStringView window, QStringView key)
{
    if (!key.isNull()) {
        if (auto *memory = Forms::control<QLabel>(window, u"lblMemory"_s))
            memory->setText(key.toString());
    }
    handOverTo(window);
}

void TfrmAvvio::imgInfoClick()
{
    Forms::showFresh<TfrmInfo>(this);
}

void TfrmAvvio::imgLogoClick()
{
    Forms::showFresh<TfrmSplash>(this);
}

void TfrmAvvio::imgGuidaClick()
{
    ShowHelp(this, HelpTopic::Generale);
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(Maker::WebAddress());
}

void TfrmAvvio::imgEsciClick()
{
    Forms::endProgram();
}

void TfrmAvvio::FormClose()
{
    Forms::endProgram();
}
