#pragma once

#include "statistics/core/IncomeChart.h"

#include <QWidget>

// The chart of the income windows on screen (ChartStats): it holds the
// chart and paints it with the same drawing the printed page uses.
class TChartView : public QWidget {
    Q_OBJECT

public:
    explicit TChartView(QWidget *parent = nullptr);

    const IncomeChart &chart() const { return m_chart; }

    // Series1 emptied: no points.
    void clearPoints();
    void setPoints(std::vector<ChartPoint> points);
    void setType(ChartType type);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IncomeChart m_chart;
};
