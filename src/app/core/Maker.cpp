/*
 * Returns the fixed product name, the maker's name, and the web and mail addresses, and builds a
 * mail link from them.
 */
#include "app/core/Maker.h"

using namespace Qt::StringLiterals;

namespace Maker {

QString ProductName()
{
    return u"Tecnodesk"_s;
}

QString Name()
{
    return u"Lampadinerosso"_s;
}

QString WebAddress()
{
    return u"https://www.tecnodesk.example"_s;
}

QString MailAddress()
{
    return u"info@tecnodesk.example"_s;
}

QString MailLink()
{
    const QString subject = u"Software Tecnodesk"_s;
    const QString body = u"Salve, desidererei avere le seguenti informazioni sul software in oggetto:"_s;
    // The link takes its address from MailAddress, so changing that address changes the link too.
    return u"\"mailto:"_s + MailAddress() + u"?subject="_s + subject + u"&body="_s + body + u'"';
}

}  // namespace Maker
