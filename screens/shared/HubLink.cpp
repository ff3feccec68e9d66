/*
 * Keeps one plain pointer that owns nothing and is null until SetHub stores a hub.
 */
#include "screens/shared/HubLink.hpp"

namespace screens {
namespace {
THubLink* g_hub = nullptr;
}  // namespace

THubLink* Hub() { return g_hub; }

QMainWindow* HubWindow() { return g_hub != nullptr ? g_hub->HubWindow() : nullptr; }

void SetHub(THubLink* hub) { g_hub = hub; }

}  // namespace screens
