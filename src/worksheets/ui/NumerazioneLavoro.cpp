/*
 * Sets up the work sheet numbering window and opens it for a caller key with its caption.
 */
#include "worksheets/ui/NumerazioneLavoro.h"

TfrmNumerazioneLavoro::TfrmNumerazioneLavoro(QWidget *parent)
    : TNumberingWindow(WorkSheetNumbering::Window(), parent)
{
}

void TfrmNumerazioneLavoro::showFor(QWidget *opener, const QString &key)
{
    open<TfrmNumerazioneLavoro>(opener, key, WorkSheetNumbering::Caption);
}
