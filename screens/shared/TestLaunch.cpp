/*
 * Clears the screen's windows away for a launch, then cleans up and restores them, whatever
 * outcome the launch gave.
 */
#include "screens/shared/TestLaunch.hpp"

#include <QPointer>

#include "model/bridge/EngineBridge.hpp"
#include "platform/forms/Application.hpp"

namespace screens {

model::bridge::ShowOutcome RunTestLaunch(const std::vector<QWidget*>& windows,
                                         const std::function<model::bridge::ShowOutcome()>& launch,
                                         bool workingCopies) {
    // Guarded pointers, because a window may be destroyed during the launch; it is then skipped.
    std::vector<QPointer<QWidget>> hidden;
    for (QWidget* window : windows) {
        if (window == nullptr || !window->isVisible()) continue;
        window->hide();
        hidden.emplace_back(window);
    }
    // Lets the hiding take effect before launch() takes over the thread.
    platform::forms::ProcessMessages();
    const model::bridge::ShowOutcome outcome =
        launch ? launch() : model::bridge::ShowOutcome::NothingToShow;
    model::bridge::DeleteShowScratch(workingCopies);
    for (const auto& window : hidden) {
        if (window) window->show();
    }
    platform::forms::ProcessMessages();
    return outcome;
}

}  // namespace screens
