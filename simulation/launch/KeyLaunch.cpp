// The keys of the key-launch show: letters launch letter shells at the cursor, the keypad and
// Enter launch the entry's items, Up lights the set pieces.
#include "platform/media/VirtualKeys.hpp"
#include "simulation/builtin/BuiltinFireworks.hpp"
#include "simulation/launch/ShowLauncher.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

namespace {

namespace vk = platform::input;

// The item a key launches, or -1 for a key that launches none.
int32_t ItemOfKey(uint32_t key) {
    if (key == vk::VK_RETURN) return 13;
    if (key == vk::VK_NUMPAD0) return 9;
    if (key > vk::VK_NUMPAD0 && key <= vk::VK_NUMPAD0 + 9) {
        return static_cast<int32_t>(key - vk::VK_NUMPAD0) - 1;
    }
    switch (key) {
        case vk::VK_MULTIPLY:
            return 15;
        case vk::VK_ADD:
            return 12;
        case vk::VK_SUBTRACT:
            return 11;
        case vk::VK_DECIMAL:
            return 10;
        case vk::VK_DIVIDE:
            return 14;
        default:
            return -1;
    }
}

}  // namespace

void ShowLauncher::KeyLaunch(uint32_t virtualKey, intptr_t keyData, int32_t& framesInShow) {
    if (context_.pool == nullptr || context_.pool->IsFull()) return;
    framesInShow = 0;

    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (context_.builtin != nullptr) {
            letters_.LaunchLetter(
                *this, context_.builtin->LetterItem(static_cast<int32_t>(virtualKey - 'A')));
        }
        return;
    }
    if (entry_ == nullptr) return;

    const int32_t item = ItemOfKey(virtualKey);
    if (item >= 0) {
        if (item < entry_->numberLaunch && entry_->pLaunch != nullptr) {
            LaunchItem(entry_->pLaunch[item]);
        }
        return;
    }
    if (virtualKey == vk::VK_SPACE) return;
    if (virtualKey == vk::VK_UP) {
        if (context_.setPieces != nullptr) context_.setPieces->Trigger();
        return;
    }
    if (context_.freeModeKeys != nullptr) context_.freeModeKeys->FreeModeKeys(virtualKey, keyData);
}

}  // namespace simulation
