/*
 * Holds the market's shell list, null until it is created, and searches it for a name, passing
 * over empty slots.
 */
#include "model/assets/MarketList.hpp"

#include "platform/core/Text.hpp"

namespace model {

std::unique_ptr<TMarketList> MarketList;

bool MarketHasName(const TMarketList& list, const std::string& name) {
    if (name.find('\\') != std::string::npos) return false;
    for (const auto& shell : list) {
        if (shell && platform::text::EqualsNoCaseUtf8(shell->name, name)) return true;
    }
    return false;
}

}  // namespace model
