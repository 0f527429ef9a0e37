#include "app/ui/Splash.h"

#include "app/core/Maker.h"

using namespace Qt::StringLiterals;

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
