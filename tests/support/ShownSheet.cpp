#include "ShownSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// A profile whose locale is Italian: numbers are shown with the decimal
// comma, as an Italian shop's spreadsheet shows them.
bool writeItalianProfile(const QString &folder)
{
    if (!QDir(folder).mkpath(QStringLiteral("user")))
        return false;
    QFile settings(folder + QStringLiteral("/user/registrymodifications.xcu"));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    const QByteArray item = "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"%1\" oor:op=\"fuse\">"
                            "<value>it-IT</value></prop></item>\n";
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                            + QByteArray(item).replace("%1", "ooSetupSystemLocale")
                            + QByteArray(item).replace("%1", "ooLocale") + "</oor:items>\n";
    return settings.write(text) == text.size();
}

// Separated text as LibreOffice writes it with every text cell quoted:
// fields split by ";", a quoted field may hold ";", line breaks and
// doubled quotes; an unquoted field is a number or empty.
QList<QList<ShownSheet::Cell>> parse(const QString &text)
{
    QList<QList<ShownSheet::Cell>> rows;
    QList<ShownSheet::Cell> row;
    ShownSheet::Cell cell;
    bool quoted = false;  // inside a quoted field
    bool wasQuoted = false;
    const auto endCell = [&] {
        cell.number = !wasQuoted && !cell.text.isEmpty();
        row.append(cell);
        cell = {};
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell.text += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell.text += c;
            }
        } else if (c == u'"') {
            quoted = wasQuoted = true;
        } else if (c == u';') {
            endCell();
        } else if (c == u'\n') {
            endCell();
            rows.append(row);
            row.clear();
        } else if (c != u'\r') {
            cell.text += c;
        }
    }
    if (!row.isEmpty() || !cell.text.isEmpty() || wasQuoted) {
        endCell();
        rows.append(row);
    }
    return rows;
}

}  // namespace

namespace ShownSheet {

bool installed()
{
    return !program().isEmpty();
}

QList<QList<Cell>> open(const QString &file)
{
    QTemporaryDir profile;
    QTemporaryDir out;
    if (!writeItalianProfile(profile.path())) {
        ADD_FAILURE() << "no LibreOffice profile could be written";
        return {};
    }
    QProcess convert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    convert.setProcessEnvironment(environment);
    // Separated by ";", quoted by '"', in UTF-8, every text cell quoted,
    // each cell as shown.
    convert.start(program(), {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                              "--headless", "--convert-to",
                              "csv:Text - txt - csv (StarCalc):59,34,76,1,,1040,true,false,true", "--outdir",
                              out.path(), file});
    if (!convert.waitForFinished(120000) || convert.exitCode() != 0) {
        ADD_FAILURE() << "LibreOffice did not convert " << file.toStdString() << ": "
                      << convert.readAllStandardError().toStdString();
        return {};
    }
    QFile csv(QDir(out.path()).filePath(QFileInfo(file).completeBaseName() + ".csv"));
    if (!csv.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "LibreOffice wrote no sheet for " << file.toStdString();
        return {};
    }
    return parse(QString::fromUtf8(csv.readAll()));
}

}  // namespace ShownSheet
