#include "statistics/ui/ChartView.h"

#include "shared/ui/PainterCanvas.h"

#include <QPainter>

#include <utility>

TChartView::TChartView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartStats"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setMinimumSize(480, 320);
    setAccessibleName(QStringLiteral("Grafico statistico degli incassi"));
}

void TChartView::clearPoints()
{
    m_chart.points.clear();
    update();
}

void TChartView::setPoints(std::vector<ChartPoint> points)
{
    m_chart.points = std::move(points);
    update();
}

void TChartView::setType(ChartType type)
{
    m_chart.type = type;
    update();
}

void TChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterCanvas canvas(painter, *this);
    DrawIncomeChart(canvas, QRectF(rect()), m_chart);
}
