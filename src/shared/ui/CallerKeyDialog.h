#pragma once

#include "shared/core/ListLines.h"
#include "shared/ui/ApplyDialog.h"
#include "shared/ui/Forms.h"

#include <QString>

#include <optional>
#include <utility>

class QLabel;

// A dialog that hands its result back to the window that opened it. The
// opener writes a key naming itself into the hidden label lblMemory
// (CallerKeys); "Applica e chiudi" sends the result where that key says.
class TCallerKeyDialog : public TApplyDialog {
    Q_OBJECT

public:
    // The key the opener wrote into lblMemory, and writing it.
    QString callerKey() const;
    void setCallerKey(const QString &key);

    QLabel *lblMemory = nullptr;  // hidden: the caller key

protected:
    TCallerKeyDialog(const QString &objectName, QWidget *parent);

    // Opens a fresh dialog D owned by `opener` with the caller's key, lets
    // `prepare` fill it, shows it modally and frees it.
    template <class D, class Prepare>
    static void showFresh(QWidget *opener, const QString &key, Prepare &&prepare)
    {
        Forms::showFresh<D>(opener, [&](D &dialog) {
            dialog.setCallerKey(key);
            std::forward<Prepare>(prepare)(dialog);
        });
    }

    // Writes the result into the caller's window and closes the dialog. With
    // no result (a key that matches no caller) it writes nothing and leaves
    // the dialog open.
    void handBackAndClose(const std::optional<ListLines::HandBack> &result);
};
