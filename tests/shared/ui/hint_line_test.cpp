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

// Controls put into the window after the line was installed are watched as
// well: a picture added to the window, a panel built apart and then put in
// with a button inside it, and a button made inside a panel already there.
TEST(HintLine, AControlAddedAfterTheLineIsWatchedToo)
{
    HintWindow window;
    auto *layout = static_cast<QVBoxLayout *>(window.layout());
    window.add(layout, new QLabel(QStringLiteral("decoro"), &window), "imgDecoro");
    auto *panel = new QFrame;
    panel->setMinimumHeight(60);
    auto *inside = new QPushButton(QStringLiteral("Trova"), panel);
    inside->setObjectName(QStringLiteral("cmdSalva"));  // a name with a hint
    inside->setGeometry(10, 10, 80, 30);
    window.add(layout, panel, "panNuovo");
    auto *bar = window.findChild<QFrame *>(QStringLiteral("panNavigazione"));
    window.add(static_cast<QVBoxLayout *>(bar->layout()), new QPushButton(QStringLiteral(">>"), bar), "cmdPrimo");
    window.resize(400, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        QWidget *over;
        const char *line;
    } moves[] = {
        {window.control("cmdNuovo"), "Prepara la schermata per la registrazione di una nuova scheda."},
        {window.control("imgDecoro"), ""},
        {inside, "Salva la scheda corrente in archivio."},
        {panel, ""},
        {bar->findChildren<QPushButton *>().last(), "Visualizza la prima scheda in archivio."},
        {window.control("imgDecoro"), ""},
    };
    for (const auto &move : moves) {
        const QPoint point = move.over == panel ? QPoint(panel->width() - 5, 5) : move.over->rect().center();
        QTest::mouseMove(move.over, point);
        EXPECT_EQ(window.line->text(), QString::fromUtf8(move.line)) << "over " << move.over->objectName().toStdString();
    }
}

}  // namespace

namespace {

// What the line's fitting chooses for a hint in a given room: the line's own
// font when the hint fits, a smaller one or two lines when it does not,
// never under 9 points.
TEST(HintLine, AHintTooWideForItsLineGetsASmallerFontOrTwoLinesNeverUnder9Points)
{
    const QFont tahoma(QStringLiteral("Tahoma"), 12);
    const QString hint = QStringLiteral(
        "Imposta il numero da cui si vuole far partire la numerazione delle ricevute.");
    const QFontMetricsF own(tahoma);
    const qreal wide = own.horizontalAdvance(hint);
    const int high = int(2 * own.lineSpacing()) + 1;
    const struct {
        const char *what;
        QSize room;
        bool smaller;
        bool twoLines;
    } cases[] = {
        {"room to spare", QSize(int(wide) + 20, high), false, false},
        {"a little short", QSize(int(wide * 0.9), high), true, false},
        {"half as wide", QSize(int(wide * 0.55), high), false, true},
        {"half as wide and not two lines high", QSize(int(wide * 0.55), int(1.6 * own.lineSpacing())), true, true},
        {"a quarter as wide", QSize(int(wide / 4), high), true, true},
    };
    for (const auto &c : cases) {
        const HintLine::Fit fit = HintLine::FitText(hint, tahoma, c.room);
        EXPECT_GE(fit.font.pointSizeF(), HintLine::kSmallestPoints) << c.what;
        EXPECT_EQ(fit.font.pointSizeF() < tahoma.pointSizeF(), c.smaller) << c.what;
        EXPECT_EQ(fit.twoLines, c.twoLines) << c.what;
        if (c.room.width() > wide / 3) {
            const QFontMetricsF metrics(fit.font);
            const QRectF used = metrics.boundingRect(QRectF(QPointF(0, 0), c.room),
                                                     fit.twoLines ? Qt::TextWordWrap : 0, hint);
            EXPECT_LE(used.width(), c.room.width()) << c.what;
            EXPECT_LE(used.height(), c.twoLines ? c.room.height() : metrics.lineSpacing() + 1) << c.what;
        }
    }
}

}  // namespace
