#include "app/ui/Info.h"

#include "app/core/Maker.h"

using namespace Qt::StringLiterals;

TfrmInfo::TfrmInfo(QWidget *parent)
    : TLinkDialog(
          {
              .caption = u" Informazioni su Tecnodesk"_s,
              .size = Size,
              .picture = u":/app/logo.svg"_s,
              .pictureSize = QSize(440, 96),
              .pictureName = u"imgProdotto"_s,
              .linkText = Maker::MailAddress(),
              .linkTarget = Maker::MailLink(),
              .linkDoes = u"Scrivi una e-mail per chiedere informazioni"_s,
              .linkPicture = u":/app/email.svg"_s,
              .linkPictureName = u"imgEmail"_s,
              .centreOnOpener = false,
          },
          parent)
{
    setObjectName(u"frmInfo"_s);
}
