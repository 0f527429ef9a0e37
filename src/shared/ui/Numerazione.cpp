#include "shared/ui/Numerazione.h"

#include "shared/core/IniFile.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Messages.h"
#include "shared/ui/SettingsOnClose.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Closing the window after "Applica e chiudi" tells the user the start is
// set; when the settings file could not be written it is not, and the next
// document would be numbered from the old start without a word.
const QString kWriteFailed =
    u"Attenzione: il sistema non permette di salvare le impostazioni di numerazione.\n\r\n\r"
    u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;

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

TNumberingWindow::TNumberingWindow(const Numbering::WindowTable &table, QWidget *parent)
    : TCallerKeyDialog(table.windowClass.mid(1), parent), m_table(table)
{
    txtInizio = new QLineEdit(u"1"_s, this);
    txtInizio->setObjectName(u"txtInizio"_s);
    txtInizio->setFixedWidth(90);  // room for the five digits of a start

    auto *group = m_group = new QGroupBox(u" Inizia numerazione da: "_s, this);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(txtInizio);

    QVBoxLayout *layout = content();
    for (const QString &line : m_table.lines)
        layout->addWidget(TextLine(line, this));
    layout->addSpacing(6);
    for (const QString &line : m_table.warningLines)
        layout->addWidget(TextLine(line, this, m_table.redWarning));
    layout->addWidget(group);
    if (m_table.yearBox) {
        chkTipo = new QCheckBox(u"Indica l'anno solare dopo il numero progressivo del documento"_s, this);
        chkTipo->setObjectName(u"chkTipo"_s);
        layout->addWidget(chkTipo);
    }

    // A whole number, cut to 5; on leaving, a whole number with "1" for a
    // blank or a text that is no number.
    FieldBehaviour::install(this, m_table.windowClass,
                            {{.name = u"txtInizio"_s,
                              .label = u"Inizia numerazione da:"_s,
                              .next = u"btnApplica"_s,
                              .length = 5,
                              .filter = KeyFilter::WholeNumber,
                              .clearingLimit = 15}});
}

// The window takes the width of its lines; the caption its opener sets may
// be longer (the work sheets' window has no year box to widen it), and the
// title bar would cut it. The window grows to show the whole caption, in the
// bold of a title bar, beside its icon and buttons.
void TNumberingWindow::changeEvent(QEvent *event)
{
    TCallerKeyDialog::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange)
        return;
    QFont bold = font();
    bold.setBold(true);
    constexpr int titleBarRoom = 140;  // the icon, the buttons and their margins
    const int margins = style()->pixelMetric(QStyle::PM_LayoutLeftMargin)
                        + style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    m_group->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(windowTitle()) + titleBarRoom - margins);
}

// Every opening rewrites the settings as they were read, whatever the key,
// so a first opening leaves a settings file behind even when it is
// cancelled; the rewrite holds the file's lock, so that it never puts back
// what another copy changed since the reading. A rewrite that fails, or
// finds the file busy, changes nothing and is not told: nothing the user
// gave is lost. Only a key of the window's callers shows its section.
void TNumberingWindow::FormShow()
{
    std::optional<Numbering::Setting> shown;
    const auto rewrite = [&](IniFile &settings) {
        shown = Numbering::Shown(m_table, settings, callerKey());
        return true;
    };
    if (SettingsOnClose::Apply(rewrite) == IniChange::Result::Busy)
        shown = Numbering::Shown(m_table, IniFile::open(ProgramFolder::file(Numbering::SettingsFile)), callerKey());
    if (shown) {
        txtInizio->setText(shown->start);
        if (chkTipo)
            chkTipo->setChecked(shown->withYear);
    }
    if (Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(u"1"_s);
}

// A key that matches no caller writes nothing, and the window closes all
// the same.
void TNumberingWindow::btnApplicaClick()
{
    const Numbering::Setting setting{txtInizio->text(), chkTipo && chkTipo->isChecked()};
    switch (SettingsOnClose::Apply(
        [&](IniFile &settings) { return Numbering::Store(m_table, settings, callerKey(), setting); })) {
    case IniChange::Result::Unchanged:
    case IniChange::Result::Saved:
        break;
    case IniChange::Result::NotSaved:
        Messages::warning(kWriteFailed);
        break;
    case IniChange::Result::Busy:
        Messages::warning(SettingsOnClose::Busy(Numbering::SettingsFile));
        break;
    }
    close();
}

TfrmNumerazione::TfrmNumerazione(QWidget *parent) : TNumberingWindow(Numbering::DocumentWindow(), parent) {}

void TfrmNumerazione::showFor(QWidget *opener, const QString &key, const QString &caption)
{
    open<TfrmNumerazione>(opener, key, caption);
}
