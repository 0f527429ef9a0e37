#include "shared/ui/Opener.h"

#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"

#include <QDesktopServices>
#include <QDir>

#include <utility>

namespace {

class Desktop : public OpenerBackend {
public:
    void open(const QString &target) override
    {
        const QUrl url = Opener::urlFor(target);
        if (!url.isEmpty())
            QDesktopServices::openUrl(url);
    }
};

OpenerBackend *&replacement()
{
    static OpenerBackend *backend = nullptr;
    return backend;
}

// Callers enclose paths and mail links in double quotes, as a command line
// needs them; the URL does not.
QString unquoted(const QString &target)
{
    const QString trimmed = Trim(target);
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

bool startsWith(const QString &text, QLatin1StringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

void Opener::open(const QString &target)
{
    static Desktop desktop;
    (replacement() ? *replacement() : desktop).open(target);
}

QUrl Opener::urlFor(const QString &target)
{
    const QString text = unquoted(target);
    if (text.isEmpty())
        return {};
    // Web and mail links come as people write them, with spaces in a mail's
    // subject or a search; the tolerant parser encodes what needs it.
    if (startsWith(text, QLatin1StringView("http://")) || startsWith(text, QLatin1StringView("https://"))
        || startsWith(text, QLatin1StringView("mailto:")))
        return QUrl(text, QUrl::TolerantMode);
    if (startsWith(text, QLatin1StringView("www.")))
        return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    // A path typed without its folder is one of the program's own files, not
    // one of whatever folder the program happened to be started from.
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(ProgramFolder::path()).absoluteFilePath(text)));
}

OpenerBackend *Opener::setBackend(OpenerBackend *backend)
{
    return std::exchange(replacement(), backend);
}

QString Opener::mailLink(const QString &address)
{
    QString recipient = address;
    recipient.replace(u'%', QStringLiteral("%25"));
    recipient.replace(u'?', QStringLiteral("%3F"));
    recipient.replace(u'#', QStringLiteral("%23"));
    return QStringLiteral("\"mailto:") + recipient + QLatin1Char('"');
}
