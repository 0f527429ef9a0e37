#pragma once

#include "documents/core/DocumentCalculation.h"
#include "documents/core/DocumentKind.h"
#include "shared/ui/RecordEditor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

// The windows a document editor opens that differ by kind: each is given the
// editor as the owner of the fresh window it opens, shows it modally and
// frees it. Every editor has Trova, In sospeso and Esporta; cmdImporta is
// put up only with its hook, and the three summaries (after the numbering
// and the export, in the invoice and receipt order) only with riepMensile.
// The quote editor gives neither.
struct DocumentEditorHooks {
    std::function<void(QWidget *editor)> trova;            // cmdTrova: the kind's finder
    std::function<void(QWidget *editor)> sospese;          // cmdSospese: the open documents
    std::function<void(QWidget *editor)> esporta;          // cmdEsporta: the export window
    std::function<void(QWidget *editor)> importa;          // cmdImporta: the quote picker
    std::function<void(QWidget *editor)> riepMensile;      // cmdRiepMensile
    std::function<void(QWidget *editor)> riepTrimestrale;  // cmdRiepTrimestrale
    std::function<void(QWidget *editor)> riepAnnuale;      // cmdRiepAnnuale
};

// The header fields of a document editor, in the order of their table: the
// issuer, the customer, the references, number, date, payment, bank, IBAN,
// the notes and the VAT rate, each with its label, cut, rules and the field
// its Return moves to.
std::vector<FieldSpec> DocumentHeaderFields(TTipoDocumento kind);

// The row fields: txtQuant01 ... txtPercSconto30, row by row, each cut to its
// capacity; quantities, prices and discounts take digits and the comma.
std::vector<FieldSpec> DocumentRowFields();

// The quote, invoice and receipt editor: one window for the three kinds, a
// record editor over the kind's yearly archive (2014.pre, 2014.fat,
// 2014.ric). The header with the issuer, the customer and the document's
// number, date and terms; 30 rows on six pages of five; the line of totals
// with "Calcola"; the notes and the status box. New numbers the document
// from the kind's numbering section and the archive's count, Save runs the
// calculation first and refuses totals it cannot store; the issuer defaults
// of the settings file are read on showing and written back on closing.
class TDocumentEditor : public RecordEditor {
    Q_OBJECT

public:
    TTipoDocumento kind() const { return m_kind; }
    const DocumentKindValues &values() const;

    // The row page shown, 1 to 6, and showing one (the page arrows).
    int visiblePage() const;
    void showPage(int page);

    // The handlers, as the controls call them.
    void cmdCalcolaClick();
    void impOggiClick();
    void btnCancDittaClick();
    void impClienteClick();
    void impMagClick(int row);
    void cmdDatiComputerClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
    void cmdStampaClick();
    void imgAvantiClick(int page);    // the forward arrow of page 1 ... 6
    void imgIndietroClick(int page);  // the back arrow of page 1 ... 6

    // The last calculation, by Calcola or by Save; nothing before the first.
    const std::optional<DocumentCalculation::Result> &lastCalculation() const { return m_calculation; }

protected:
    TDocumentEditor(TTipoDocumento kind, DocumentEditorHooks hooks, QWidget *parent = nullptr);

    void buildControls() override;
    void clearCard() override;
    void beforeChecks() override;
    bool checksCard() override;
    void prepareNewCard() override;
    QString newNumber(std::int64_t records) override;
    void afterNumbering() override;
    void prepareShow() override;

private:
    // The document on the work area: the header, the row pages, the totals,
    // the notes and the status box.
    void layOutDocument(QWidget *area);
    void connectControls();
    // The header panel and the notes line (DocumentEditorHeader.cpp).
    QWidget *buildHeader();
    QWidget *buildBottomLine();
    // The row pages, the totals, the rows' keys and the Tab order
    // (DocumentEditorRows.cpp).
    QWidget *buildPage(int page);
    QWidget *buildTotals();
    // The pages' title pictures, put up at the first showing.
    void showPictures();
    void orderTabs();
    void rowKeyDown(const QString &control, int key, const QString &typed);
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    QString archiveYear() const;

    TTipoDocumento m_kind;
    DocumentEditorHooks m_hooks;
    std::optional<DocumentCalculation::Result> m_calculation;
    bool m_picturesShown = false;
};
