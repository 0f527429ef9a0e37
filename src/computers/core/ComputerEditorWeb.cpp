#include "computers/core/ComputerEditorWeb.h"

#include "shared/core/TextFunctions.h"

#include <QUrlQuery>

namespace ComputerEditorWeb {

QUrl SearchAddress(const QString &brand, const QString &model)
{
    const QString words = Trim(brand) + QLatin1Char(' ') + Trim(model);
    // Encoded here in full: QUrlQuery alone would leave "+" as it is, which
    // the engine reads as a space.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(words)));
    QUrl address(kSearchEngine);
    address.setQuery(query);
    return address;
}

}  // namespace ComputerEditorWeb
