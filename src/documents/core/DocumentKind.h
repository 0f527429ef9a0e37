#pragma once

#include <QString>

#include <vector>

// The shop's three commercial documents are one design: one record, one
// editor, one printout, finder, open-document list and export. The kind is
// the design's only parameter, and every word, file name and key that
// depends on it is in the table of KindValues.
enum class TTipoDocumento { tdPreventivo, tdFattura, tdRicevuta };

// A control of the editor with its text in the hint line.
struct ControlHint {
    QString control;
    QString hint;

    bool operator==(const ControlHint &) const = default;
};

// A command the invoice and receipt editors have beyond the quote editor,
// with the window it opens (created fresh, owned by the editor, shown
// modally) and its hint.
struct ExtraCommand {
    QString command;  // "cmdImporta"
    QString window;   // "TfrmImportaPreventivi"
    QString hint;

    bool operator==(const ExtraCommand &) const = default;
};

struct DocumentKindValues {
    TTipoDocumento kind;

    // The editor.
    QString editorClass;       // "TfrmPreventivi"
    QString editorInstance;    // "frmPreventivi"
    QString extension;         // of the yearly archive, ".pre"
    QString caption;           // while the start panel asks for the year
    QString captionPrefix;     // once a year is open; the year follows
    QString numberLabel;       // titNumFatt
    QString totalLabel;        // titTotFattura
    QString statusCaption;     // of chkSaldata
    QString openValue;         // the trimmed Saldata of an open document: "Sì" or "No"
    QString numberingSection;  // of Tecnodesk.ini
    QString numberingCaption;  // given to the numbering window
    QString callerKey;         // customer picker, computer data, numbering, finder
    QString rowKeyPrefix;      // item picker of a row: the prefix of "pre_art_07"
    QString numberRequired;    // Save without a number
    QString dateRequired;      // Save without a date

    // The open-document list.
    QString openListClass;
    QString openListCaption;  // also its print title
    QString openListBanner;   // the banner across the top of its list, in capitals
    quint32 openListBannerColour = 0;  // of the banner's letters, 0xAARRGGBB

    // The finder.
    QString finderClass;
    QString finderCaption;
    QString finderNumberLabel;
    QString finderPrintTitle;
    QString listPrefix;  // of a document's line in the finder and the open-document list

    // The printout.
    QString printClass;
    QString printCaption;
    QString printTitle;        // the window's title label
    int printTitleSize = 0;    // its size, in pixels
    QString printedNumber;     // before the number on the page
    QString printedTotal;      // the last totals heading of the page
    double printedTotalX = 0;  // where that heading starts, in page units

    // The export.
    QString exportClass;
    QString exportCaption;
    QString exportFile;
    QString exportSheet;
    QString exportNumberHeader;
    QString exportTotalHeader;
    int exportTotalWidth = 0;
    QString exportStatusHeader;
    QString exportHelpTitle;

    // The hints that name the kind, and the commands only invoices and
    // receipts have (none for quotes), in toolbar order.
    std::vector<ControlHint> hints;
    std::vector<ExtraCommand> extraCommands;

    // The caller key of a row's item picker: ("pre_art_", 7) gives "pre_art_07".
    QString rowKey(int row) const;
    // The hint of a control; empty when the kind names none for it.
    QString hintOf(const QString &control) const;
};

// The values of a kind.
const DocumentKindValues &KindValues(TTipoDocumento kind);
