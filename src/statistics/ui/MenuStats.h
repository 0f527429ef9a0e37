#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the statistics menu. The start menu writes "avvio" into
// its hidden label lblMemory before showing it; its two buttons write
// "fatture" or "ricevute" and close it; closing it leads where the key says.
class TfrmMenuStats : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmMenuStats(QWidget *parent = nullptr);

protected:
    void FormClose() override;

private:
    void chooseChart(const QString &key);
};

extern TfrmMenuStats *frmMenuStats;
