/*
 * Keeps one set of sprites in a shared array, replaced as a whole by each load. MentorSprite hands
 * out plain pointers into it, valid only until the next load or free.
 */
#include "screens/shared/MentorSprites.hpp"

#include <array>
#include <memory>
#include <string>

#include "model/user/UserFolders.hpp"

namespace screens {
namespace {

std::array<std::unique_ptr<TAnimeBitmap>, kMentorSpriteCount> g_sprites;

// The size whose shells are so large that the mentor stands small beside them.
constexpr int32_t kSmallMentorSize = 30;

}  // namespace

void LoadMentorSprites(int32_t size) {
    FreeMentorSprites();
    const std::string prefix =
        std::string("data\\bmp\\anime\\") + (size == kSmallMentorSize ? "z_" : "w_");
    for (int32_t i = 0; i < kMentorSpriteCount; ++i) {
        // Slots 0 to 5 take "look_0" to "look_5", and slot 6 takes "stnd_1".
        const std::string name = i < 6 ? "look_" + std::to_string(i) : std::string("stnd_1");
        auto sprite = std::make_unique<TAnimeBitmap>();
        sprite->LoadFromFile(model::ProgramFilePath(prefix + name + ".bmp"));
        g_sprites[static_cast<size_t>(i)] = std::move(sprite);
    }
}

const TAnimeBitmap* MentorSprite(int32_t index) {
    // 0x83 gives slot 3. A negative index also lands in 0 to 127, so only the upper bound needs a
    // check.
    const int32_t slot = index & 0x7F;
    if (slot >= kMentorSpriteCount) return nullptr;
    return g_sprites[static_cast<size_t>(slot)].get();
}

void FreeMentorSprites() {
    for (auto& sprite : g_sprites) sprite.reset();
}

}  // namespace screens
