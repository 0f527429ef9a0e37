#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

// A finder of class Finder as its caller opens it, with `key` in its
// lblMemory, shown, its criteria typed (control name and text) and "Cerca"
// pressed: it shows its list.
template <class Finder>
std::unique_ptr<Finder> SearchedFinder(const QString &key, const QList<std::pair<QString, QString>> &criteria = {})
{
    auto finder = std::make_unique<Finder>();
    finder->lblMemory->setText(key);
    finder->show();
    for (const auto &[control, text] : criteria)
        finder->template findChild<QLineEdit *>(control)->setText(text);
    finder->btnCercaClick();
    return finder;
}
