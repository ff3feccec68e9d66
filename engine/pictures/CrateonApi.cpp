/*
 * Looks up the picture library's exports by name and hands them out as a pair.
 */
#include "engine/pictures/CrateonApi.hpp"

#include "platform/core/Library.hpp"

namespace engine {

CrateonApi ResolveCrateon(const platform::library::Library& library) {
    if (!library.loaded()) return {};
    CrateonApi api;
    api.unityFileLoader =
        reinterpret_cast<decltype(api.unityFileLoader)>(library.Symbol("UnityFileLoader"));
    api.unrle = reinterpret_cast<decltype(api.unrle)>(library.Symbol("Unrle"));
    // One export alone is dropped, so callers never see a half-filled pair.
    if (!api.ready()) return {};
    return api;
}

}  // namespace engine
