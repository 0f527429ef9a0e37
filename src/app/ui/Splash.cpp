#include "app/ui/Splash.h"

#include "app/core/Maker.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Opener.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QFont LinkFont()
{
    // Sizes are in pixels (1/96 inch), as the program's windows give them;
    // DejaVu Sans stands in for Tahoma where it is not installed.
    QFont font;
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s});
    font.setPixelSize(14);
    font.setUnderline(true);
    return font;
}

QLabel *PictureLabel(const QString &name, const QString &resource, const QSize &size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setPixmap(QIcon(resource).pixmap(size, parent->devicePixelRatioF()));
    return label;
}

}  // namespace

TLinkDialog::TLinkDialog(const Content &content, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_content(content)
{
    Q_INIT_RESOURCE(AppPictures);
    setWindowTitle(content.caption);
    setFixedSize(content.size);

    imgPicture = PictureLabel(content.pictureName, content.picture, content.pictureSize, this);
    imgPicture->setAccessibleName(Maker::ProductName());

    imgLink = PictureLabel(content.linkPictureName, content.linkPicture, QSize(32, 32), this);
    lnkWeb = new QLabel(content.linkText, this);
    lnkWeb->setObjectName(u"lnkWeb"_s);
    lnkWeb->setFont(LinkFont());
    lnkWeb->setFocusPolicy(Qt::StrongFocus);  // reachable and opened from the keyboard too
    for (QLabel *link : {lnkWeb, imgLink}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setToolTip(content.linkDoes);
        link->setAccessibleName(content.linkDoes);
        link->installEventFilter(this);
    }
    setLinkColour(LinkColour);

    btnChiudi = new QPushButton(u"Chiudi"_s, this);
    btnChiudi->setObjectName(u"btnChiudi"_s);
    btnChiudi->setDefault(true);
    connect(btnChiudi, &QPushButton::clicked, this, &TLinkDialog::btnChiudiClick);

    auto *link = new QHBoxLayout;
    link->addStretch();
    link->addWidget(imgLink);
    link->addSpacing(8);
    link->addWidget(lnkWeb);
    link->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addWidget(imgPicture, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(link);
    layout->addStretch();
    layout->addLayout(bottom);
}

void TLinkDialog::lnkWebClick()
{
    setLinkColour(LinkColour);
    TMisc::Open(m_content.linkTarget);
}

void TLinkDialog::lnkWebMouseDown()
{
    setLinkColour(PressedColour);
}

void TLinkDialog::lnkWebMouseUp()
{
    setLinkColour(LinkColour);
}

void TLinkDialog::btnChiudiClick()
{
    close();
}

void TLinkDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setFixedSize(m_content.size);
    centre();
}

void TLinkDialog::centre()
{
    const QWidget *opener = parentWidget() ? parentWidget()->window() : nullptr;
    if (!m_content.centreOnOpener || !opener || !opener->isVisible()) {
        Forms::centreOnScreen(*this);
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(opener->frameGeometry().center());
    move(frame.topLeft());
}

bool TLinkDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lnkWeb && watched != imgLink)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            lnkWebMouseDown();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        lnkWebMouseUp();
        if (static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
            lnkWebClick();
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            lnkWebClick();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TLinkDialog::setLinkColour(const QColor &colour)
{
    QPalette palette = lnkWeb->palette();
    palette.setColor(QPalette::WindowText, colour);
    lnkWeb->setPalette(palette);
}

TfrmSplash::TfrmSplash(QWidget *parent)
    : TLinkDialog(
          {
              .caption = u' ' + Maker::ProductName() + u" - "_s + Maker::Name(),
              .size = Size,
              .picture = u":/app/splash.svg"_s,
              .pictureSize = QSize(640, 400),
              .pictureName = u"imgSplash"_s,
              .linkText = Maker::WebAddress(),
              .linkTarget = Maker::WebAddress(),
              .linkDoes = u"Visita il sito web di Tecnodesk"_s,
              .linkPicture = u":/app/sito.svg"_s,
              .linkPictureName = u"imgWeb"_s,
              .centreOnOpener = true,
          },
          parent)
{
    setObjectName(u"frmSplash"_s);
}
