#include "shared/ui/RecordEditor.h"
#include "shared/ui/RecordEditorCommandTable.h"

#include "shared/core/RecordFile.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Browsing the archive: the four arrows and the position label between them.

using namespace RecordEditorRules;
using namespace RecordEditorCommandTable;

namespace {

// The arrows around the position label: the first two before it, the last
// two after it.
const NavigationButton kNavigation[] = {
    {"cmdPrimo", "Prima scheda", "primo.svg", "Visualizza la prima scheda in archivio.",
     &RecordEditor::cmdPrimoClick},
    {"cmdIndietro", "Scheda precedente", "indietro.svg", "Visualizza la scheda precedente in archivio.",
     &RecordEditor::cmdIndietroClick},
    {"cmdAvanti", "Scheda successiva", "avanti.svg", "Visualizza la scheda successiva in archivio.",
     &RecordEditor::cmdAvantiClick},
    {"cmdUltimo", "Ultima scheda", "ultimo.svg", "Visualizza l'ultima scheda in archivio.",
     &RecordEditor::cmdUltimoClick},
};
constexpr std::size_t kArrowsBeforePosition = 2;

}  // namespace

std::span<const NavigationButton> RecordEditorCommandTable::Arrows()
{
    return kNavigation;
}

void RecordEditor::navigate(Navigation command, const QString &handler)
{
    ArchiveGuard::run(m_spec.windowClass, handler, [this, command] {
        NavigationStep step;
        QByteArray record;
        QStringList values;
        QString path;
        {
            RecordFile file(archive(), m_spec.recordSize);
            path = file.path();
            step = PlanNavigation(command, positionLabel()->text(), file.size());
            if (step.kind == NavigationStep::Kind::Load) {
                file.seek(step.card - 1);
                // The whole record is decoded before any control changes.
                record = file.read();
                values = decode(record);
            }
            file.close();
        }
        switch (step.kind) {
        case NavigationStep::Kind::Nothing:
            break;
        case NavigationStep::Kind::EmptyArchive:
            // The card on screen stays as it is, now as a card not stored.
            if (step.clearLabel) {
                setPosition(QString());
                m_shownCard.forgetStored();
            }
            Messages::information(kEmptyArchive);
            break;
        case NavigationStep::Kind::Load:
            showValues(values);
            setPosition(LabelFor(step.card));
            m_shownCard.showStored({path, step.card, record});
            break;
        }
    });
}

void RecordEditor::cmdPrimoClick()
{
    navigate(Navigation::First, QStringLiteral("cmdPrimoClick"));
}

void RecordEditor::cmdIndietroClick()
{
    navigate(Navigation::Previous, QStringLiteral("cmdIndietroClick"));
}

void RecordEditor::cmdAvantiClick()
{
    navigate(Navigation::Next, QStringLiteral("cmdAvantiClick"));
}

void RecordEditor::cmdUltimoClick()
{
    navigate(Navigation::Last, QStringLiteral("cmdUltimoClick"));
}

QWidget *RecordEditor::buildNavigationBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("panNavigazione"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // The arrows stand close together, so the bar is no wider than the
    // command column above it needs.
    layout->setSpacing(2);

    m_position = new QLabel;
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    // Read as "Scheda 6", whoever writes the number (a finder too).
    Accessibility::ReadWithCaption(*m_position, QStringLiteral("Scheda"), QStringLiteral("non salvata"));
    QFont bold = m_position->font();
    bold.setBold(true);
    m_position->setFont(bold);
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(48);  // six digits in bold

    for (std::size_t i = 0; i < Arrows().size(); ++i) {
        if (i == kArrowsBeforePosition)
            layout->addWidget(m_position);
        const NavigationButton &entry = Arrows()[i];
        QPushButton *button = addPictureButton(QString::fromLatin1(entry.name),
                                               QString::fromLatin1(entry.accessibleName),
                                               QString::fromLatin1(entry.picture));
        button->setToolTip(QString::fromUtf8(entry.hint));
        connect(button, &QPushButton::clicked, this, entry.handler);
        layout->addWidget(button);
    }
    return bar;
}
