// How the engine holds its off-screen pictures: each surface has exactly one owner.
#pragma once

#include <memory>

#include "platform/media/Surface.hpp"

namespace engine {

using SurfacePtr = std::unique_ptr<platform::display::Surface>;

}  // namespace engine
