#include "platform/forms/Application.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdlib>
#include <cstring>

#include "platform/media/Messages.hpp"

namespace platform::forms {
namespace {

bool g_pumping = false;

// One pass over Qt's pending events for the engine's loop. A pass started from inside a pass (a Qt
// handler that looks at the engine's queue again) does nothing, so nested pumps never pile up.
void PumpQt() {
    if (g_pumping || QCoreApplication::instance() == nullptr) return;
    g_pumping = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    g_pumping = false;
}

}  // namespace

void InstallHostPump() { platform::input::SetHostPump(PumpQt); }

void RemoveHostPump() { platform::input::SetHostPump({}); }

void ProcessMessages() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool IsHeadless() {
    const char* value = std::getenv("LUMIVAR_HEADLESS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace platform::forms
