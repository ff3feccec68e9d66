// The library's ordinal table: callers that bind by number find each export here.
#include "platform/core/Ordinals.hpp"

LUMIVAR_ORDINAL_TABLE({1, "Evaluater"}, {2, "GetBonusPoint"}, {3, "GetCommentNumber"},
                      {4, "GetExplosionTime"}, {5, "GetFireworksCombinationScore"},
                      {6, "GetLayerCombinationScore"}, {7, "GetScore"},
                      {8, "GetShootingTimingScore"}, {9, "GetStarNumberScore"},
                      {10, "GetStarPriceScore"}, {11, "GetStarScore"})
