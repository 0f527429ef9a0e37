/*
 * Builds the logo dialog. A fixed-size label previews the current picture, and the browse, blank
 * and default buttons each replace it through setPicture, which also keeps it in m_picture. Apply
 * encodes m_picture as BMP, writes it through LogoFile and closes. FormShow reloads the stored
 * logo, or the drawn default when there is none or it cannot be decoded.
 */
#include "shared/ui/Logo.h"

#include "shared/core/LogoFile.h"
#include "shared/ui/FilePicker.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Pictures.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kPickerTitle = u"Selezionare il logo della Ditta in formato Jpeg o Bitmap."_s;
const QString kPickerFilter = u"Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"_s;

// Nothing in the window tells the user that the logo was not stored, and the
// printouts would go on with the old one: say so, as the program reports the
// archives it cannot write.
const QString kWriteFailed =
    u"Attenzione: il sistema non permette di salvare il logo della Ditta.\n\r\n\r"
    u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;

// The picture in BMP, as the printouts read it.
QByteArray BmpBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for a failed encoding, and btnApplicaClick treats it like a failed
    // write.
    return picture.save(&buffer, "BMP") ? bytes : QByteArray();
}

}  // namespace

TfrmLogo::TfrmLogo(QWidget *parent) : TApplyDialog(u"frmLogo"_s, parent)
{
    setWindowTitle(u"Impostazione logo Ditta"_s);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(u"imgLogo"_s);
    imgLogo->setFixedSize(AdvisedSize);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setAccessibleName(u"Logo della Ditta"_s);

    auto *instructions1 = new QLabel(u"Caricare il logo della Ditta in formato Jpeg o Bitmap"_s, this);
    instructions1->setObjectName(u"lblIstruzioni01"_s);
    auto *instructions2 = new QLabel(u"con dimensioni uguali a 297x184 pixel."_s, this);
    instructions2->setObjectName(u"lblIstruzioni02"_s);

    btnSfoglia = DialogButton(u"btnSfoglia"_s, u"Sfoglia..."_s, this);
    btnCancLogo = Pictures::button(u"btnCancLogo"_s, u"cancella.svg"_s, u"Nessun logo"_s, 24);
    imgEuro = Pictures::button(u"imgEuro"_s, u"euro.svg"_s, u"Logo predefinito"_s, 24);

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnCancLogo, &QPushButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(imgEuro, &QPushButton::clicked, this, &TfrmLogo::imgEuroClick);

    auto *pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(btnSfoglia);
    pictureButtons->addStretch();
    pictureButtons->addWidget(btnCancLogo);
    pictureButtons->addWidget(imgEuro);

    QVBoxLayout *layout = content();
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addLayout(pictureButtons);
    layout->addWidget(instructions1);
    layout->addWidget(instructions2);

    // The built-in picture is only shown until FormShow puts the stored one in its place.
    setPicture(defaultPicture());
}

QImage TfrmLogo::defaultPicture()
{
    Pictures::registerShared();
    QImage picture(AdvisedSize, QImage::Format_RGB32);
    // The white fill comes first, so any area the SVG leaves transparent stays white in the opaque
    // RGB32 image.
    picture.fill(Qt::white);
    QSvgRenderer renderer(Pictures::path(u"logo_predefinito.svg"_s));
    QPainter painter(&picture);
    // Rendered into the whole 297 x 184 rectangle, so the default always has exactly the advised
    // size.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(AdvisedSize)));
    return picture;
}

QImage TfrmLogo::blankPicture()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QImage TfrmLogo::storedOrDefault()
{
    const QImage stored = QImage::fromData(LogoFile::Read());
    // Bytes that are empty or do not decode give a null image, which falls back to the built-in
    // picture.
    return stored.isNull() ? defaultPicture() : stored;
}

void TfrmLogo::FormShow()
{
    setPicture(storedOrDefault());
}

void TfrmLogo::btnSfogliaClick()
{
    const std::optional<QString> chosen = FilePicker::openFile(this, kPickerTitle, kPickerFilter);
    // Cancelling the picker leaves the current picture as it was.
    if (!chosen)
        return;
    const QImage loaded(*chosen);
    // A chosen file that does not load as an image shows the built-in picture instead of keeping
    // the previous one.
    setPicture(loaded.isNull() ? defaultPicture() : loaded);
}

void TfrmLogo::btnCancLogoClick()
{
    setPicture(blankPicture());
}

void TfrmLogo::imgEuroClick()
{
    setPicture(defaultPicture());
}

void TfrmLogo::btnApplicaClick()
{
    const QByteArray bytes = BmpBytes(m_picture);
    // Both an encoding failure and a write failure give the same warning, and the window closes
    // either way.
    if (bytes.isEmpty() || !LogoFile::Write(bytes))
        Messages::warning(kWriteFailed);
    close();
}

void TfrmLogo::setPicture(const QImage &picture)
{
    m_picture = picture;
    // Shown at most at the advised size, never stretched beyond its own.
    const QPixmap shown = QPixmap::fromImage(picture);
    // A picture fits when both of its sides are within 297 x 184 and is then shown as it is. The 2
    // x 2 blank is one such picture. A larger one is scaled down with its proportions kept, so 594
    // x 184 becomes 297 x 92.
    imgLogo->setPixmap(shown.size().boundedTo(AdvisedSize) == shown.size()
                           ? shown
                           : shown.scaled(AdvisedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
