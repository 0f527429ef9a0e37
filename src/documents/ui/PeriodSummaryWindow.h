#pragma once

#include "documents/core/DocumentKind.h"
#include "documents/core/PeriodSummary.h"
#include "shared/ui/Forms.h"
#include "shared/ui/ListWindow.h"

class QComboBox;
class QLabel;
class QWidget;

// The monthly, quarterly and yearly summaries of the invoices and receipts
// issued (TfrmRiepMensile ... TfrmRiepAnnualeRic): one window given a kind
// and a period, on the list window design. Each reads the archive open in
// its kind's editor (the lblFile of frmFatture or frmRicevute), lists the
// documents of its period in archive order in "Courier New" 12, sums their
// amounts, finds text in the list and prints the summary across the page.
//
// The monthly and quarterly windows first show the choice of the period
// (panSelezione: cboSelezione, the year in lblAnno as the editor wrote it,
// "Visualizza"); a summary built, they show it in its place, with no way
// back. The yearly window builds the summary of the year in the editor's
// txtAnno as it is shown.
//
// An archive that cannot be read shows the archive error and leaves no
// summary; the documents the summary could not take in (no valid date, an
// amount that is no number) are named in one warning once it is on screen.
class PeriodSummaryWindow : public ListWindow {
    Q_OBJECT

public:
    PeriodSummaryWindow(TTipoDocumento kind, PeriodSummary::Period period, QWidget *parent = nullptr);

    TTipoDocumento kind() const { return m_kind; }
    PeriodSummary::Period period() const { return m_period; }

    // "Visualizza": the summary of the chosen month or quarter, then the
    // summary in place of the choice; the choice stays when the archive
    // failed.
    void btnVisualizzaClick();
    // The help of the kind's summaries (imgGuida, icoGuida).
    void imgGuidaClick();

    // Builds the summary of the chosen period (the yearly window: the
    // year). False when the archive could not be read: the list is then
    // empty, the sums "0,00", the title and count line as they were.
    bool build();

    // The year of the summary, trimmed: lblAnno (monthly, quarterly) or the
    // editor's txtAnno (yearly).
    QString year() const;

    // The choice of the period; nullptr in the yearly window.
    QComboBox *cboSelezione = nullptr;
    QLabel *lblAnno = nullptr;

private:
    TTipoDocumento m_kind;
    PeriodSummary::Period m_period;
};

// What the editor writes into a summary it opens: the trimmed text of its
// txtAnno into the lblAnno of the monthly and quarterly windows; nothing
// into the yearly one.
void WriteEditorYear(QWidget *editor, PeriodSummaryWindow &window);

// Opens a fresh summary window W owned by `editor`, the kind's editor, with
// what the editor writes into it, shows it modally and frees it when it
// closes: the editor's cmdRiepMensile, cmdRiepTrimestrale, cmdRiepAnnuale.
template <class W>
void openPeriodSummary(QWidget *editor)
{
    Forms::showFresh<W>(editor, [editor](W &window) { WriteEditorYear(editor, window); });
}
