#include "shared/ui/Numerazione.h"

#include "shared/core/CallerKeys.h"
#include "shared/core/IniFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Closing the window after "Applica e chiudi" tells the user the start is
// set; when the settings file could not be written it is not, and the next
// document would be numbered from the old start without a word.
const QString kWriteFailed =
    u"Attenzione: il sistema non permette di salvare le impostazioni di numerazione.\n\r\n\r"
    u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;

IniFile OpenSettings()
{
    return IniFile::open(ProgramFolder::file(Numbering::SettingsFile));
}

QLabel *TextLine(const QString &text, QWidget *parent, bool red = false)
{
    auto *line = new QLabel(text, parent);
    if (red) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        line->setPalette(palette);
    }
    return line;
}

}  // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *parent)
    : TCallerKeyDialog(u"frmNumerazione"_s, parent)
{
    txtInizio = new QLineEdit(u"1"_s, this);
    txtInizio->setObjectName(u"txtInizio"_s);
    txtInizio->setFixedWidth(90);  // room for the five digits of a start
    chkTipo = new QCheckBox(u"Indica l'anno solare dopo il numero progressivo del documento"_s, this);
    chkTipo->setObjectName(u"chkTipo"_s);

    auto *group = new QGroupBox(u" Inizia numerazione da: "_s, this);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(txtInizio);

    QVBoxLayout *layout = content();
    for (const QString &line : {u"Utilizzare la presente funzione se si vuole"_s,
                                u"far partire la numerazione automatica dei"_s,
                                u"documenti da un numero superiore a 1."_s})
        layout->addWidget(TextLine(line, this));
    layout->addSpacing(6);
    for (const QString &line : {u"Attenzione: per sfruttare la numerazione"_s,
                                u"automatica bisogna premere il pulsante"_s,
                                u"Nuovo prima di compilare il documento."_s})
        layout->addWidget(TextLine(line, this, true));
    layout->addWidget(group);
    layout->addWidget(chkTipo);

    // Digits only, cut to 5; on leaving, a whole number with "1" for a blank
    // or a text that is no number.
    FieldBehaviour::install(this, u"TfrmNumerazione"_s,
                            {{.name = u"txtInizio"_s,
                              .label = u"Inizia numerazione da:"_s,
                              .next = u"btnApplica"_s,
                              .length = 5,
                              .filter = KeyFilter::Digits,
                              .clearingLimit = 15}});
}

void TfrmNumerazione::showFor(QWidget *opener, const QString &key, const QString &caption)
{
    showFresh<TfrmNumerazione>(opener, key, [&](TfrmNumerazione &window) { window.setWindowTitle(caption); });
}

// Every opening rewrites the settings as they were read, so a first opening
// leaves a settings file behind even when it is cancelled.
void TfrmNumerazione::FormShow()
{
    IniFile settings = OpenSettings();
    if (const auto section = CallerKeys::TargetFor(CallerKeys::NumberingCallers(), callerKey())) {
        const Numbering::Setting setting = Numbering::Read(settings, *section);
        txtInizio->setText(setting.start);
        chkTipo->setChecked(setting.withYear);
    }
    (void)settings.save();
    if (Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(u"1"_s);
}

void TfrmNumerazione::btnApplicaClick()
{
    IniFile settings = OpenSettings();
    const auto section = CallerKeys::TargetFor(CallerKeys::NumberingCallers(), callerKey());
    if (section)
        Numbering::Write(settings, *section, {txtInizio->text(), chkTipo->isChecked()});
    if (!settings.save() && section)
        Messages::warning(kWriteFailed);
    close();
}
