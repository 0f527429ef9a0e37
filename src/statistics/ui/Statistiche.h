#pragma once

#include "statistics/ui/IncomeChartWindow.h"

// The chart of the monthly income from the invoices of a year (".fat").
class TfrmStatistiche : public IncomeChartWindow {
    Q_OBJECT

public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);
};

extern TfrmStatistiche *frmStatistiche;
