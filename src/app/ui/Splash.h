#pragma once

#include <QColor>
#include <QDialog>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

// A small fixed window of the start menu: a large picture, a link with a
// small picture beside it, and Chiudi. The about window and the information
// window are built alike; the link opens its target through the desktop
// (TMisc::Open), never through a shell.
//
// The link and its picture react alike: pressed, the link turns orange;
// released, dark blue again, and a release over the control that was
// pressed opens the target, as a click does. From the keyboard the link
// takes the focus and opens with Enter or Space.
class TLinkDialog : public QDialog {
    Q_OBJECT

public:
    static inline const QColor LinkColour{0x00, 0x00, 0x8B};     // dark blue
    static inline const QColor PressedColour{0xFF, 0xA5, 0x00};  // orange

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
    // the link's handlers.
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void btnChiudiClick();

    QString linkTarget() const { return m_content.linkTarget; }

    QLabel *imgPicture = nullptr;
    QLabel *lnkWeb = nullptr;
    QLabel *imgLink = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    TLinkDialog(const Content &content, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinkColour(const QColor &colour);
    void centre();

    Content m_content;
};

// The about window: the program's picture and the maker's web site. Fresh
// for each showing, modal, fixed at 680 x 518, centred on its opener.
class TfrmSplash : public TLinkDialog {
    Q_OBJECT

public:
    static constexpr QSize Size{680, 518};

    explicit TfrmSplash(QWidget *parent = nullptr);
};
