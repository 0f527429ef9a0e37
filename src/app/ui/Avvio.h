#pragma once

#include "shared/ui/GlobalWindow.h"

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

class QPushButton;

// The start menu, the hub after the login. Each application has a large
// picture and a button under it; either shows the application's window and
// hides the menu, and the application's window brings the menu back when it
// closes. The small pictures open the information window, the about window
// (the program's mark), the general help and the maker's web site, and end
// the program; closing the menu ends it too.
class TfrmAvvio : public GlobalWindow {
    Q_OBJECT

public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    // The first showing gives the picture buttons their pictures.
    void setVisible(bool visible) override;

    // The handlers of the pictures that are not applications.
    void imgInfoClick();
    void imgLogoClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    // The pictures, their buttons and the menu's layout, put up on the first
    // showing (or the first look-up of one of them), not behind the login
    // window at start-up.
    void buildControls() override;
    void FormClose() override;

private:
    // Shows the global window `window`, first writing `key` into its
    // lblMemory when there is one, and hides the menu.
    void open(QStringView window, QStringView key);

    // The picture buttons and the pictures they still wait for.
    std::vector<std::pair<QPushButton *, QString>> m_pendingPictures;
};

extern TfrmAvvio *frmAvvio;
