#include "shared/ui/HintLine.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// An editor's bottom line in small: command buttons with hints, one of them
// inside a panel and one carrying a picture, the position label, a text
// field, and the hint line itself.
class HintWindow : public QWidget {
public:
    HintWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setSpacing(20);
        layout->setContentsMargins(30, 30, 30, 30);
        add(layout, new QPushButton(QStringLiteral("Salva"), this), "cmdSalva");
        auto *newCard = add(layout, new QPushButton(this), "cmdNuovo");
        newCard->setMinimumHeight(60);
        auto *picture = new QLabel(newCard);
        picture->setObjectName(QStringLiteral("imgNuovo"));
        picture->setGeometry(10, 10, 40, 40);
        auto *bar = add(layout, new QFrame(this), "panNavigazione");
        auto *barLayout = new QVBoxLayout(bar);
        barLayout->setContentsMargins(20, 20, 20, 20);
        add(barLayout, new QPushButton(QStringLiteral("<<"), bar), "cmdPrimo");
        add(layout, new QLabel(QStringLiteral("3"), this), "lblPosizione");
        add(layout, new QLineEdit(this), "txtMarca");
        line = add(layout, new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), this), "panInfo");
        HintLine::install(this, line, {
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        });
        resize(400, 600);
    }

    template <class W>
    W *add(QVBoxLayout *layout, W *widget, const char *name)
    {
        widget->setObjectName(QLatin1StringView(name));
        layout->addWidget(widget);
        return widget;
    }

    QWidget *control(const char *name) const { return findChild<QWidget *>(QLatin1StringView(name)); }

    QLabel *line = nullptr;
};

TEST(HintLine, MouseOverControlsWritesOrKeepsOrEmptiesTheLine)
{
    HintWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        const char *over;
        const char *line;
    } moves[] = {
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"txtMarca", "Salva la scheda corrente in archivio."},  // a text field keeps the hint
        {"imgNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"lblPosizione", ""},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"panNavigazione", ""},
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"panInfo", ""},
    };
    for (const auto &move : moves) {
        QWidget *target = window.control(move.over);
        ASSERT_NE(target, nullptr) << move.over;
        // The panel's own corner, clear of the button inside it.
        const QPoint point = qstrcmp(move.over, "panNavigazione") == 0 ? QPoint(5, 5) : target->rect().center();
        QTest::mouseMove(target, point);
        EXPECT_EQ(window.line->text(), QString::fromUtf8(move.line)) << "over " << move.over;
    }

    QTest::mouseMove(&window, QPoint(5, 5));
    EXPECT_EQ(window.line->text(), "") << "the window's background";
}

}  // namespace
