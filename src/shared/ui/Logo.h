#pragma once

#include "shared/ui/ApplyDialog.h"

#include <QImage>
#include <QString>

class QLabel;
class QPushButton;

// The logo window: the user chooses the company logo printed on documents and
// work sheets (a JPEG or bitmap picture, a blank, or the built-in picture),
// and "Applica e chiudi" stores it as Logo.bmp in the program's folder, in
// BMP whatever the picture was loaded from. It is fresh for each use, takes
// no caller key and hands nothing back but the file.
class TfrmLogo : public TApplyDialog {
    Q_OBJECT

public:
    // The size the window advises, and the size of the built-in picture.
    static constexpr QSize AdvisedSize{297, 184};

    explicit TfrmLogo(QWidget *parent = nullptr);

    // The built-in picture: a blue euro sign on white, 297 x 184.
    static QImage defaultPicture();
    // The blank picture: 2 x 2 white pixels, which print as no logo.
    static QImage blankPicture();
    // Logo.bmp as stored, or the built-in picture when it is missing, is
    // no file or cannot be read (LogoFile::Read), as the window and the
    // printouts show it.
    static QImage storedOrDefault();

    // The picture that "Applica e chiudi" stores.
    QImage picture() const { return m_picture; }

    // The handlers, as the controls call them.
    void FormShow() override;
    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick() override;

    QLabel *imgLogo = nullptr;
    QPushButton *btnSfoglia = nullptr;
    QPushButton *btnCancLogo = nullptr;
    QPushButton *imgEuro = nullptr;

private:
    void setPicture(const QImage &picture);

    QImage m_picture;
};
