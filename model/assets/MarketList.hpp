// The game-mode market's shells, as far as the name checks need them: none unless the market has
// filled the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/shells/SorbelTama.hpp"

namespace model {

using TMarketList = std::vector<std::unique_ptr<TSorbelTama>>;

extern std::unique_ptr<TMarketList> MarketList;

// False for a name holding "\"; else whether a shell of the list has the name, ignoring case.
[[nodiscard]] bool MarketHasName(const TMarketList& list, const std::string& name);

}  // namespace model
