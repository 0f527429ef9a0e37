#include "app/ui/LinkDialog.h"

#include "app/core/Maker.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/LinkLabel.h"
#include "shared/ui/Opener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TLinkDialog::TLinkDialog(const Content &content, QWidget *parent)
    : QDialog(parent), m_content(content)
{
    FixedWindow::Apply(*this);
    Q_INIT_RESOURCE(AppPictures);
    setWindowTitle(content.caption);
    setFixedSize(content.size);

    imgPicture = PictureLabel(content.pictureName, content.picture, content.pictureSize, this);
    imgPicture->setAccessibleName(Maker::ProductName());

    imgLink = PictureLabel(content.linkPictureName, content.linkPicture, QSize(32, 32), this);
    lnkWeb = new TLinkLabel(u"lnkWeb"_s, content.linkText, content.linkDoes, this);
    lnkWeb->addPicture(imgLink);
    connect(lnkWeb, &TLinkLabel::clicked, this, &TLinkDialog::lnkWebClick);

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
    TMisc::Open(m_content.linkTarget);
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
