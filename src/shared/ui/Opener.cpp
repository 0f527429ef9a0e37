#include "shared/ui/Opener.h"

#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// The desktop's own opener, xdg-open, started as a program with the target
// as its one argument. It ends at once with an error when the desktop has
// no program for the target; a program it starts may keep it running, so
// it is never waited for: its end is watched from the event loop.
class Desktop : public OpenerBackend {
public:
    void open(const QString &target, const std::function<void()> &failed) override
    {
        const QUrl url = Opener::urlFor(target);
        if (url.isEmpty())
            return;
        const QString program = QStandardPaths::findExecutable(u"xdg-open"_s);
        if (program.isEmpty() || QCoreApplication::instance() == nullptr) {
            failed();
            return;
        }
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProgram(program);
        // A local path goes as a path (an absolute one, so never taken for
        // an option), links fully encoded.
        process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        const auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            failed();
            process->deleteLater();
        });
        QObject::connect(process, &QProcess::finished, process,
                         [process, failed, started](int code, QProcess::ExitStatus status) {
                             if ((status != QProcess::NormalExit || code != 0)
                                 && started->elapsed() < Opener::WatchMilliseconds)
                                 failed();
                             process->deleteLater();
                         });
        process->start();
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

void Opener::open(const QString &target, const QString &failure)
{
    static Desktop desktop;
    const QString warning = failure.isEmpty() ? failureFor(target) : failure;
    (replacement() ? *replacement() : desktop).open(target, [warning] { Messages::warning(warning); });
}

QString Opener::failureFor(const QString &target)
{
    const QUrl url = urlFor(target);
    if (url.scheme() == u"mailto"_s) {
        const QString address = Trim(url.path(QUrl::FullyDecoded));
        const QString what = address.isEmpty()
                                 ? u"aprire il programma di posta elettronica"_s
                                 : u"scrivere un messaggio di posta elettronica all'indirizzo \""_s + address + u'"';
        return u"Attenzione: il sistema non permette di "_s + what
               + u".\n\r\n\rAccertarsi che nel computer sia installato un programma di posta elettronica."_s;
    }
    if (!url.isLocalFile()) {
        return u"Attenzione: il sistema non permette di collegarsi all'indirizzo \""_s + url.toString()
               + u"\".\n\r\n\rAccertarsi che la propria connessione a Internet funzioni correttamente."_s;
    }
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    if (QFileInfo(path).isDir()) {
        return u"Attenzione: il sistema non permette di aprire la cartella \""_s + path
               + u"\".\n\r\n\rAccertarsi che la cartella esista e che nel computer sia installato un "
                 u"programma per visualizzarne il contenuto."_s;
    }
    return u"Attenzione: il sistema non permette di aprire il file \""_s + path
           + u"\".\n\r\n\rAccertarsi che il file esista e che nel computer sia installato un programma "
             u"in grado di aprirlo."_s;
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
