#pragma once

#include "shared/ui/GlobalWindow.h"
#include "statistics/core/IncomeChart.h"
#include "statistics/core/MonthlyIncome.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TChartView;

// What sets the invoice chart and the receipt chart apart; everything else
// is the one window below.
struct IncomeChartKind {
    QString caption;       // " Tecnodesk - Statistiche fatture emesse"
    QString extension;     // ".fat"
    QString titlePrefix;   // "Rappresentazione grafica delle fatture emesse nell'anno "
    QString designTitle;   // the title before the first count
    QString rigo04;        // the first explanation line
    QString picture;       // the picture beside the title
};

// The income chart of one calendar year: a global window that asks for the
// year on its year panel (panAvvio), counts the year's archive month by
// month (MonthlyIncome) and shows the twelve months on its chart panel
// (panContainer) as three-dimensional bars or a three-dimensional pie,
// which it prints. It writes nothing, except that a missing year archive is
// created empty. Closing it, from either panel, shows the start menu.
class IncomeChartWindow : public GlobalWindow {
    Q_OBJECT

public:
    // The handlers, as the controls call them.
    void btnApriClick();
    void btnTortaClick();
    void btnBarreClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();
    void imgEsciClick();

    // The chart as drawn, and the type that the next count fills.
    const IncomeChart &chart() const;
    ChartType chartType() const { return m_type; }
    const IncomeChartKind &kind() const { return m_kind; }

    static const QString PrintQuestion;
    static const QString Rigo05;
    static const QString HintDesign;

protected:
    IncomeChartWindow(IncomeChartKind kind, QWidget *parent);

    void buildControls() override;
    void FormShow() override;

private:
    QWidget *buildYearPanel();
    QWidget *buildChartPanel();
    QPushButton *pictureButton(const QString &name, const QString &resource, const QString &does, int size);
    QPushButton *commandButton(const QString &name, const QString &text);
    void setType(ChartType type);

    IncomeChartKind m_kind;
    // The type stays with the window for the whole run, across closes.
    ChartType m_type = ChartType::Bars;

    QWidget *panAvvio = nullptr;
    QWidget *panContainer = nullptr;
    QLineEdit *txtAnno = nullptr;
    QLabel *lblFile = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *panInfo = nullptr;
    TChartView *ChartStats = nullptr;
    std::array<QLabel *, MonthlyIncome::Months> holders{};
};
