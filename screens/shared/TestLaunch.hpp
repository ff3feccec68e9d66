// A test launch from a screen: the screen's windows are hidden while the engine shows the
// fireworks full screen, the engine's set-piece files are removed afterwards, and the windows come
// back as they were.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/bridge/EngineBridge.hpp"

namespace screens {

// Hides every visible window of `windows` (null entries are skipped), runs `launch`, deletes the
// ".tmp" files of the program's "data" folder (and, with `workingCopies`, the ".sk~" working
// copies in the temporary folder), and shows again the windows it hid. Gives the launch's outcome.
model::bridge::ShowOutcome RunTestLaunch(const std::vector<QWidget*>& windows,
                                         const std::function<model::bridge::ShowOutcome()>& launch,
                                         bool workingCopies = false);

}  // namespace screens
