#pragma once

#include "shared/core/ListLines.h"
#include "shared/core/RecordLayout.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Messages.h"
#include "shared/ui/PrintService.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class ListWindow;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QShowEvent;
class QStackedLayout;
class ListLinesModel;

// The list windows (finders and pickers, filtered lists, open-document lists,
// summaries) are one design: archive records shown as lines of text in
// lstRecords, find-in-list, a double click that hands the chosen record back,
// and the print of the list. Each window gives that design a table
// (ListWindowSpec).
//
// A finder (a table with criteria) opens on its criteria panel panAvvio;
// "Cerca" lists the records that hold every filled criterion and shows the
// results panel panContainer instead, with no way back. A filtered list is
// the results panel alone and fills itself when it is shown.
//
// A window may ask for something first, on a panel of its own shown before
// the criteria or the results in the same place (the quote picker's year,
// the period of a summary); the panel hands over with leaveFirstPanel(). A
// list with such a panel is not filled when shown: it fills on its own
// command (fillList).
struct ListWindowFirstPanel {
    // Builds the panel inside the window, its controls wired to it.
    std::function<QWidget *(ListWindow &window)> build;
    // Its text fields, with the rules the criteria have (FieldBehaviour).
    std::vector<FieldSpec> fields;
    // What showing the window does on the panel (its texts, the focus), in
    // place of focusing the first criterion.
    std::function<void(ListWindow &window)> shown;
};

// A part of a window's own in its results panel, built with the panel
// inside the window, and the rules of its text fields (FieldBehaviour).
struct ListWindowPart {
    std::function<QWidget *(ListWindow &window)> build;
    std::vector<FieldSpec> fields;
};

// What a summary adds to the results: its title above the list, after a
// caption; its sums below the list, each a right-aligned bold label beside
// its caption; its count line at the bottom (panInfo); a help picture beside
// the find button. The print of a summary is titled with the caption and the
// title shown, and ends with each sum's printed caption and its label as
// shown.
struct ListWindowSummary {
    struct Sum {
        QString control;  // "lblTotImponibile"
        QString caption;  // "Imponibile:"
        QString printed;  // "Imponibile:   ", the labels lined up after it
        QString text;     // what the label shows before a build
    };

    QString titleCaption;  // lblTipologia
    QString title;         // titTipologia, before a build
    QList<Sum> sums;
    QString count;         // panInfo, before a build
    QString helpCaption;   // what imgGuida says it does
    std::function<void(ListWindow &window)> help;
};

// The banner across the top of the results panel, imgLogo: its words, in
// capitals, in their colour on a white band between two pictures.
struct ListWindowBanner {
    QString text;
    QColor colour;
    QString picture;  // on either side (Pictures: "trova.svg")
};

struct ListWindowSpec {
    QString windowClass;  // "TfrmTrovaComputer": also names its archive failures
    QString caption;
    // A window of this fixed size, centred on the screen, with no title-bar
    // buttons, closed only by its own buttons or a hand-back; empty: a
    // window the user may resize.
    QSize fixedSize;

    // The archive: a file name in the program's folder or a full path, asked
    // each time the archive is read.
    std::function<QString()> archive;
    qsizetype recordSize = 0;
    // The fields of the record, for the criteria.
    std::span<const FieldSlot> fieldSlots;

    // The line of one record, built the same way for the list and for the
    // double click.
    std::function<QString(const QByteArray &record)> line;

    // A finder: its criteria, in the order of their Enter chain.
    QList<ListLines::CriterionField> criteria;
    // A filtered list: the records that get a line (every record when empty).
    std::function<bool(const QByteArray &record)> filter;
    // A filtered list whose filter may meet a record it cannot judge (a
    // value that does not read) gives `take` in place of `filter`: a record
    // it finds Unreadable gets no line and the filling goes on; once the
    // list is shown, one warning names those records by their position
    // (`skipped` says in its words which records they are).
    std::function<ListLines::RecordTake(const QByteArray &record)> take;
    std::optional<ListLines::SkippedRecords> skipped;

    bool sorted = true;      // lines in list order; otherwise in archive order
    // A filtered list fills itself when shown; a window that fills on a
    // command of its own (a summary of a chosen period) calls fillList().
    bool fillOnShow = true;
    int lineFontSize = 11;   // "Courier New", in 1/96 inch
    // The box of the empty-list notices of find and print.
    MessageKind emptyListBox = MessageKind::Notice;

    // The double click: what the record numbered `number` (from 1) hands
    // back, given the trimmed caller key of lblMemory (empty in a window
    // without one). Nothing: no hand-back.
    std::function<std::optional<ListLines::HandBack>(const QString &key, const QByteArray &record,
                                                     qint64 number)>
        handBack;
    // The double click hands back; a window that hands back on a command of
    // its own instead (the item picker's plain import) calls
    // handBackSelected() and takes no double click.
    bool handBackOnDoubleClick = true;

    // The print of the list.
    QString printQuestion;
    QString printTitle;
    // The summaries of computers, work sheets and documents are printed
    // across the page (Landscape); the lists of customers, items and the
    // inventory keep the orientation the printer has (Unchanged), which may
    // be that of the print before.
    PageOrientation printOrientation = PageOrientation::Unchanged;
    // Lines printed after the list (the totals of summaries).
    std::function<QStringList()> printTotals;

    // A panel shown before the criteria or the results; none by default.
    std::optional<ListWindowFirstPanel> firstPanel;

    // Parts of the results panel of the window's own: over the find text
    // (the inventory's item type), and under the list, over the buttons
    // (the item picker's selection area, the inventory's total and count).
    std::optional<ListWindowPart> resultsAbove;
    std::optional<ListWindowPart> resultsBelow;
    // How the panels stand. By default the find text stands over its two
    // instruction lines, the criteria over their three, and each panel's
    // close button at the right beside the button before it ("Stampa",
    // "Cerca"); a window may put the find text under its lines, the
    // criteria under theirs, and in both panels the close button at the
    // left with the other button at the right.
    bool findUnderInstructions = false;
    bool criteriaUnderInstructions = false;
    bool closeOnLeft = false;
    // The finder's criteria, each a label and its field, in this many
    // columns, filled row by row in the order of their Enter chain; a
    // criterion named in wideCriteria has a row of its own, its field
    // across every column.
    int criteriaColumns = 1;
    QStringList wideCriteria;
    // The print and close buttons of the results panel.
    QString printText = QStringLiteral("Stampa");
    QString closeName = QStringLiteral("btnChiudi");
    QString closeText = QStringLiteral("Chiudi");
    // A print title known only when the list is printed (the inventory's
    // item type), in place of printTitle.
    std::function<QString()> printTitleNow;
    // A window that builds its lines itself (a summary, which also sums and
    // counts what it lists) gives `fill` in place of the line-by-line read:
    // fillList() calls it, and it shows its lines with setLines(). It gives
    // false when the archive failed.
    std::function<bool(ListWindow &window)> fill;
    // The summaries' title, sums and count line; none by default.
    std::optional<ListWindowSummary> summary;
    // Opens maximised on every showing (the summaries); otherwise at the
    // fixed size, or at a size the user may change.
    bool maximised = false;

    // The banner over the results; none by default.
    std::optional<ListWindowBanner> banner;
    // The window drawn on a gradient from black at the top to white at the
    // bottom; its texts are then white over the dark half and black over
    // the light one.
    bool gradient = false;
};

class ListWindow : public QDialog {
    Q_OBJECT

public:
    explicit ListWindow(ListWindowSpec config, QWidget *parent = nullptr);
    ~ListWindow() override;

    const ListWindowSpec &config() const { return m_spec; }
    bool isFinder() const { return !m_spec.criteria.isEmpty(); }

    // The lines of the list as shown, and the selected one (-1 for none).
    const QStringList &lines() const;
    // The 1-based number of the record the line at `row` was built from:
    // each line keeps its record through the sort, equal lines included.
    // 0 for a row the list does not have.
    qint64 recordOf(int row) const;
    int selectedRow() const;
    void selectRow(int row);

    // The handlers, as the controls call them.
    void FormShow();
    void FormClose();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void lstRecordsDblClick();
    void btnStampaClick();

    // Empties the list and fills it again from the archive with the records
    // the filter takes. A failure of the archive leaves the lines read up to
    // it, silently. False when the archive failed. Records the filter could
    // not judge are named in a warning once the list is shown.
    bool fillList();

    // Shows lines built elsewhere (a summary's build), in the list's order,
    // and forgets the last find text: the new list is searched afresh.
    void setLines(QStringList lines);

    // Leaves the first panel for the criteria of a finder, with the focus on
    // the first criterion, or for the results of a list, with the focus on
    // the find text. Nothing for a window without a first panel.
    void leaveFirstPanel();

    // Reads the archive again and hands back every record whose line equals
    // the selected line, in archive order, by the window's own handBack: the last
    // of equal lines stays. Each hand-back carries the record it was made
    // from (HandBack::source). A failure ends it silently, keeping what was
    // written. The number of records found with the line (0 when another
    // workstation changed or removed them since the list was read); nothing
    // with no line selected or when the archive failed.
    std::optional<int> handBackSelected();

    // The controls others write into or read.
    QLabel *lblMemory = nullptr;    // the caller key (finders)
    QWidget *firstPanel = nullptr;   // the panel shown first, when there is one
    QWidget *panAvvio = nullptr;     // the criteria (finders)
    QWidget *panContainer = nullptr; // the results
    QLineEdit *txtTrova = nullptr;
    QListView *lstRecords = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblTrovate = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *titTipologia = nullptr;  // a summary's title
    QLabel *panInfo = nullptr;       // a summary's count line
    QLabel *imgLogo = nullptr;       // the banner, when the window has one
    QLabel *lblRigo03 = nullptr;     // how to call a record back, in crimson

    static const QString EmptyFindNotice;
    static const QString EmptyPrintNotice;

    void setVisible(bool visible) override;

signals:
    // Enter or Return was pressed on the selected line of lstRecords. The
    // window runs its double click on it (lstRecordsDblClick); a window
    // that chooses a line otherwise (the item picker, by a click) connects
    // its own handler too.
    void lineEntered();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildCriteriaPanel();
    QWidget *buildResultsPanel();
    void addBanner(QBoxLayout *layout);
    // On a gradient: each text takes the colour that reads over the part of
    // the gradient behind it.
    void fitTextsToGradient();
    void addSummaryTitle(QBoxLayout *layout);
    void addSummarySums(QBoxLayout *layout);
    QString printTitle() const;
    QStringList printTotals() const;
    QPushButton *addButton(const QString &name, const QString &text, void (ListWindow::*handler)());
    // A panel's two buttons on a row, the close button and the other where
    // the table puts them (closeOnLeft); they join the panel in the order
    // they stand, which Tab follows.
    void addButtonRow(QBoxLayout *layout, QPushButton *other, QPushButton *close);
    void installFieldBehaviour();

    // Reads the archive from its first record, adding the line of every
    // record `accept` takes to `lines`; stops at the first failure.
    // Each line's record number goes into `numbers`.
    void readLines(const std::function<bool(const QByteArray &record)> &accept, QStringList &lines,
                   QList<qint64> &numbers) const;
    void showLines(QStringList lines, QList<qint64> numbers);
    void clearLines();
    QString callerKey() const;

    ListWindowSpec m_spec;
    QStackedLayout *m_panels = nullptr;
    ListLinesModel *m_model = nullptr;
    QList<qint64> m_numbers;  // the record of each line shown
    ListLines::ListFind m_find;
    bool m_searchClicked = false;  // the last press on "Cerca" became a click
};
