#pragma once

#include "documents/ui/DocumentEditor.h"

// " Tecnodesk - Emissione Preventivi": the quote editor over the yearly
// archives 2014.pre, 2015.pre...; its Trova, In sospeso and Esporta open the
// quote finder, the pending quotes and the quote export.
class TfrmPreventivi : public TDocumentEditor {
    Q_OBJECT

public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
};

extern TfrmPreventivi *frmPreventivi;
