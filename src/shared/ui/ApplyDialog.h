#pragma once

#include <QDialog>
#include <QString>

class QLayout;
class QPushButton;
class QShowEvent;
class QVBoxLayout;

// A button of these dialogs, named `name`. Enter in a field moves on to the
// next control rather than pressing a button, so no button is ever the
// default one.
QPushButton *DialogButton(const QString &name, const QString &text, QWidget *parent);
// The same button, added to `layout`.
QPushButton *AddDialogButton(QLayout *layout, const QString &name, const QString &text);

// A small dialog of fixed size with no title-bar buttons, closed by the two
// buttons at its bottom right: "Annulla" closes it doing nothing, "Applica e
// chiudi" does the dialog's work (btnApplicaClick). The attachments,
// computer-data, numbering and logo dialogs are built on it.
class TApplyDialog : public QDialog {
    Q_OBJECT

public:
    // The handlers, as the controls call them. FormShow runs each time the
    // program shows the dialog.
    virtual void FormShow() {}
    virtual void btnApplicaClick() = 0;
    void btnAnnullaClick();

    QPushButton *btnApplica = nullptr;
    QPushButton *btnAnnulla = nullptr;

protected:
    TApplyDialog(const QString &objectName, QWidget *parent);

    // Where the dialog lays out its own controls, above the two buttons.
    QVBoxLayout *content() const { return m_content; }

    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_content = nullptr;
};
