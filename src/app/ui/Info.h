#pragma once

#include "app/ui/LinkDialog.h"

// The information window: the program's picture and the maker's mail
// address; its link opens a new mail to the maker with the subject and a
// first line written. Fresh for each showing, modal, fixed size, centred on
// the screen.
class TfrmInfo : public TLinkDialog {
    Q_OBJECT

public:
    static constexpr QSize Size{520, 300};

    explicit TfrmInfo(QWidget *parent = nullptr);
};
