/*
 * Reads the player's current state from the globals and hands it to the name search in NewNames as
 * a starting count and a test for taken names. A missing warehouse counts as 0, and a missing
 * asset or list simply refuses no names.
 */
#include "model/assets/CurrentNames.hpp"

#include "model/assets/Asset.hpp"
#include "model/assets/MarketList.hpp"
#include "model/assets/NewNames.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"

namespace model {

std::string NewTamaName(int32_t type) {
    const TSorbelSoko* warehouse = Asset != nullptr ? Asset->warehouse.get() : nullptr;
    const int32_t count = warehouse != nullptr ? warehouse->CountOfType(type) : 0;
    // The lambda may hold the raw warehouse pointer because the search ends before this function
    // returns.
    return NewTamaName(type, count, [warehouse](const std::string& name) {
        if (warehouse != nullptr && warehouse->NameExists(name)) return true;
        return GameMode == TGameMode::Game && MarketList != nullptr &&
               MarketHasName(*MarketList, name);
    });
}

std::string NewProgramName() {
    const int32_t count = ProgramSokoGlobal ? ProgramSokoGlobal->Count() : 0;
    // The folder the programme will be saved in: the free programme warehouse in free mode.
    return NewProgramName(
        count, [](const std::string& name) { return Asset != nullptr && Asset->IsNameUsed(name); },
        ModeProgramFolder());
}

}  // namespace model
