#pragma once

#include "shared/core/ShopDefaults.h"

#include <QObject>
#include <QString>

class QWidget;

// The controls of a window's shop defaults (ShopDefaults), owned by the
// window: showing fills them from the settings file; closing stores the
// keys whose controls the user gave a text since, and says when the file
// could not be written. The user gives a control a text by typing in it or
// choosing from its list (the text as the field's own rules leave it), or
// through a button of the window that sets it as typed (give()); what the
// program writes into it (a card loaded, a new card, a picker's hand-back)
// is not the user's.
class ShopDefaultsFields : public QObject {
    Q_OBJECT

public:
    ShopDefaultsFields(QWidget *window, ShopDefaultsTable table);

    const ShopDefaultsTable &table() const { return m_defaults.table(); }

    // Showing: each key's value into its control.
    void read();
    // A new card: each control shows what the user gave it since the
    // showing, or else the key's value as the settings file holds it now.
    void showOnNewCard();
    // A text a button of the window gives a control as the user's own; the
    // control shows it.
    void give(const QString &control, const QString &text);
    // Closing: the keys the user gave a text stored in the settings file as
    // it is now, read and written under its lock. Nothing given, nothing
    // written: the file keeps its bytes, and its lock is not even waited for.
    void write() const;

private:
    // Follows what the user does in each control, once the window's
    // controls and their field rules are up.
    void watch();

    QWidget *m_window;
    ShopDefaults m_defaults;
    bool m_watching = false;
};
