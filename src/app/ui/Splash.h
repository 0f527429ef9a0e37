#pragma once

#include "app/ui/LinkDialog.h"

// The about window: the program's picture and the maker's web site. Fresh
// for each showing, modal, fixed at 680 x 518, centred on its opener.
class TfrmSplash : public TLinkDialog {
    Q_OBJECT

public:
    static constexpr QSize Size{680, 518};

    explicit TfrmSplash(QWidget *parent = nullptr);
};
