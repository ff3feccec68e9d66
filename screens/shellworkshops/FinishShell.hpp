// The finish of a shell outside free mode (free mode saves through the hub's save dialog): the
// name dialog, then the shell goes into the mode's warehouse with its thumbnail, or is thrown
// away, or stays.
#pragma once

#include <cstdint>

class QWidget;

namespace screens {

// kind 0-3: the workshop of that shell type. Gives the name dialog's modal result: OK (stored),
// 7 (discarded) or Cancel (nothing changed).
int FinishShell(int32_t kind);

// The main window's save prompt before a workshop closes (outside free mode): the finish flow of
// the open shell workshop; unless the player cancels, pending messages are processed and `form`
// is closed.
void CloseWithSavePrompt(QWidget* form);

}  // namespace screens
