#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// The stock adjustment of the warehouse editor, opened by its "+" and "-":
// the stock as it stands (which may be corrected), the quantity to add or
// subtract, as its caption lblAggiunta says, and the total. "Applica e
// chiudi" puts the total into the stock of the editor's card; nothing is
// stored until the card is saved. It is created fresh, shown modally and
// freed.
class TfrmGiacenza : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGiacenza(QWidget *parent = nullptr);

    // The handlers, as the controls call them.
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

    QLineEdit *txtGiacenza = nullptr;
    QLabel *lblAggiunta = nullptr;
    QLineEdit *txtAggiunta = nullptr;
    QPushButton *btnTotale = nullptr;
    QLineEdit *txtTotale = nullptr;
    QPushButton *btnAggiorna = nullptr;
    QPushButton *btnChiudi = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // "Calcola totale"; false when a text was not a number.
    bool total();
};
