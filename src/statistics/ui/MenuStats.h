#pragma once

#include "shared/ui/GlobalWindow.h"

#include <QString>

class QLabel;

// The statistics menu: the user chooses the income chart from receipts or
// from invoices, or goes back to the start menu. Where closing the menu
// leads is kept in its hidden label lblMemory: the start menu writes
// "avvio" each time it opens the menu, the two buttons write "ricevute" or
// "fatture" and close it, and every close routes by that key.
class TfrmMenuStats : public GlobalWindow {
    Q_OBJECT

public:
    explicit TfrmMenuStats(QWidget *parent = nullptr);

    void btnStatsRicevuteClick();
    void btnStatsFattureClick();
    void imgEsciClick();
    void imgGuidaClick();

    static const QString Istruzione;

protected:
    void buildControls() override;
    void FormClose() override;

private:
    void chooseChart(const QString &key);

    QLabel *lblMemory = nullptr;
};

extern TfrmMenuStats *frmMenuStats;
