#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class TLinkLabel;

// A small fixed window of the start menu: a large picture, a link with a
// small picture beside it, and Chiudi. The about window and the information
// window are built alike; the link (and its picture) opens its target
// through the desktop (TMisc::Open), never through a shell.
class TLinkDialog : public QDialog {
    Q_OBJECT

public:
    // What the window shows and where its link leads.
    struct Content {
        QString caption;
        QSize size;                // the window's fixed size
        QString picture;           // the large picture (a resource)
        QSize pictureSize;
        QString pictureName;       // its objectName
        QString linkText;          // what lnkWeb reads
        QString linkTarget;        // what TMisc::Open receives
        QString linkDoes;          // what the link does, for its tooltip and accessible name
        QString linkPicture;       // the small picture beside the link (a resource)
        QString linkPictureName;   // its objectName ("imgWeb", "imgEmail")
        bool centreOnOpener;       // else on the screen
    };

    // The handlers, as the controls call them; the small picture shares
    // the link's.
    void lnkWebClick();
    void btnChiudiClick();

    QString linkTarget() const { return m_content.linkTarget; }

    QLabel *imgPicture = nullptr;
    TLinkLabel *lnkWeb = nullptr;
    QLabel *imgLink = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    TLinkDialog(const Content &content, QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    void centre();

    Content m_content;
};
