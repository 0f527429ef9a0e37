#pragma once

#include "shared/ui/ModalRunner.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

// Stands in for the modal showings of a test while it lives. Each window the
// program runs modally is shown (so its show handler runs), handed to the
// next step of the script, which can read it, fill it and click it, and then
// closed if the step left it open, as the user closing it would. A window
// with no step left is shown and closed at once.
//
//     ScriptedModalRunner modal;
//     modal.then([](QWidget &finder) {
//         finder.findChild<QLineEdit *>("txtCodice")->setText("A1");
//         finder.findChild<QPushButton *>("cmdCerca")->click();
//     });
//     frmMagazzino->cmdTrovaClick();
//     EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmTrovaMagazzino"});
class ScriptedModalRunner : public ModalBackend {
public:
    using Step = std::function<void(QWidget &window)>;

    ScriptedModalRunner();
    ~ScriptedModalRunner() override;
    ScriptedModalRunner(const ScriptedModalRunner &) = delete;
    ScriptedModalRunner &operator=(const ScriptedModalRunner &) = delete;

    // The step for the next window shown, after those already scripted.
    void then(Step step);

    // The class names of the windows shown, in order.
    const QStringList &shownClasses() const { return m_shown; }
    // Steps of the script not used yet.
    std::size_t unused() const { return m_script.size(); }

    void run(QWidget &window) override;

private:
    ModalBackend *m_previous = nullptr;
    std::deque<Step> m_script;
    QStringList m_shown;
};
