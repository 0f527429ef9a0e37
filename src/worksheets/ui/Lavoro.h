#pragma once

#include "shared/ui/RecordEditor.h"

#include <QString>

// The work sheet editor, " Tecnodesk - Emissione Schede di Lavoro": the
// record editor of a year's archive of repair sheets (program folder + year
// + ".lav"). It asks for the year on its start panel, then edits one sheet at
// a time on its four panels (issuer, customer, sheet number, device and
// job), with its commands on a toolbar at the top. New numbers a sheet from
// the numbering start and the sheets of the year; the issuer's data and the
// payment terms are the shop's defaults, read from the settings file on
// showing and written back on closing. Customer and device data come from
// the customer and computer pickers; the finder, the unpaid list, the
// printout, the export and the numbering window open from the toolbar.
class TfrmLavoro : public RecordEditor {
    Q_OBJECT

public:
    explicit TfrmLavoro(QWidget *parent = nullptr);

    // The caller key this editor writes into the customer and computer
    // pickers.
    static const QString CallerKey;

    // The handlers, as the controls call them.
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void impClienteClick();
    void impComputerClick();
    void impOggiClick();
    void btnIvaDittaClick();
    void btnCodFiscDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscClienteClick();
    void btnEmailClick();
    void btnLogoClick();
    void btnCancDittaClick();

protected:
    void buildControls() override;
    // New reads the numbering start, then numbers the cleared card.
    void prepareNewCard() override;
    QString newNumber(std::int64_t records) override;
    void afterNumbering() override;

private:
    QString text(const QString &name) const;
};

extern TfrmLavoro *frmLavoro;
