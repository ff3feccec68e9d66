// The hub's side of the workshops: opening them, serving as their menu, saving their work.
#include "screens/hub/FormFree.hpp"

#include "model/shells/ShellWorkshopState.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

void TFormFree::OpenWarimono() {}
void TFormFree::OpenPokamono() {}
void TFormFree::OpenKatamono() {}
void TFormFree::OpenUtidashi() {}
void TFormFree::OpenStarWorkshop() {}
void TFormFree::OpenShikake() {}
bool TFormFree::CloseShikake() { return true; }
void TFormFree::HideForShikakeTest() {}
void TFormFree::ShowAfterShikakeTest() {}
bool TFormFree::SaveWork() { return true; }
void TFormFree::itemSaveAsClick() {}
void TFormFree::SetToolWindowsZOrder(bool) {}
void TFormFree::SaveShellThumbnail() {}
void TFormFree::itemExitClick() {}
void TFormFree::itemClearClick() {}
void TFormFree::itemClearSheafClick() {}
void TFormFree::itemClearSlotClick() {}
void TFormFree::itemUndoClick() {}
void TFormFree::itemReadHoshiSokoClick() {}
void TFormFree::itemReadSorbelSokoClick() {}

}  // namespace screens
