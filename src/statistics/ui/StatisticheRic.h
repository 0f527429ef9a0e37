#pragma once

#include "statistics/ui/IncomeChartWindow.h"

// The chart of the monthly income from the receipts of a year (".ric").
class TfrmStatisticheRic : public IncomeChartWindow {
    Q_OBJECT

public:
    explicit TfrmStatisticheRic(QWidget *parent = nullptr);
};

extern TfrmStatisticheRic *frmStatisticheRic;
