// The pictures of the palette lamps: each slot's sprites are drawn into the work surface in the
// slot's six palette indices; the slot remembers where, the frame copies those areas onto the
// back buffer, and when the lamp ends its indices are erased from the work surface strip by strip.
#include <algorithm>
#include <cstddef>

#include "engine/palette/PaletteEffects.hpp"
#include "platform/media/Blit.hpp"
#include "platform/media/Display.hpp"

namespace engine {

using platform::display::Rect;
using platform::display::Surface;

namespace {

// The area of the work surface the lamp sprites are drawn into.
constexpr Rect kLampArea{0, 0, platform::display::kScreenWidth, platform::display::kScreenHeight};
constexpr int32_t kStripRows = 120;  // rows of the strip surface
constexpr int32_t kFramesPerStrip = 6;

Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

void PaletteEffects::ExtendSlotRect(int32_t slot, int32_t left, int32_t top, int32_t right,
                                    int32_t bottom) {
    if (!ValidSlot(slot)) return;
    const Rect drawn = Intersect({left, top, right, bottom}, kLampArea);
    if (drawn.empty()) return;
    Rect& rect = slots_[static_cast<size_t>(slot)].rect;
    rect = Union(rect, drawn);
}

void PaletteEffects::ClearSlotRect(int32_t slot) {
    if (ValidSlot(slot)) slots_[static_cast<size_t>(slot)].rect = kEmptyLampRect;
}

void PaletteEffects::DrawLampImages(const Surface& work, Surface& back) {
    if (drawLampImages_ == 0) return;
    Rect area = kEmptyLampRect;
    for (int32_t s = 0; s < slotCount_; ++s) {
        LampSlot& slot = slots_[static_cast<size_t>(s)];
        if (slot.state == LampState::Running) {
            if (!slot.rect.empty()) area = Union(area, slot.rect);
        } else if (slot.state != LampState::Erasing) {
            slot.rect = kEmptyLampRect;
        }
    }
    area = Intersect(Intersect(area, work.view().bounds()), back.view().bounds());
    if (area.empty()) return;
    if (back.IsLost()) back.Restore();
    platform::display::BlitKeyed(back.view(), area.left, area.top, work.view(), area, 0);
}

void PaletteEffects::BeginErase(int32_t slot) {
    if (!ValidSlot(slot)) return;
    LampSlot& lamp = slots_[static_cast<size_t>(slot)];
    Rect& rect = lamp.rect;
    // An empty rectangle (nothing was drawn) has no area.
    const int64_t width = std::max(rect.width(), 0);
    const int64_t height = std::max(rect.height(), 0);
    const int64_t area = width * height;
    int32_t strips = area < 32768 ? 1 : area < 65536 ? 2 : area < 131072 ? 4 : 8;
    if (!rect.empty()) {
        // Whole strips: the top goes down and the bottom up to a multiple of the strip count, so
        // every row of the rectangle lies in some strip (the lamp area's height is a multiple of
        // every strip count); one strip must fit the strip surface, else the count doubles.
        for (;;) {
            rect.top -= rect.top % strips;
            rect.bottom += (strips - rect.bottom % strips) % strips;
            if (rect.height() <= strips * kStripRows) break;
            strips *= 2;
        }
    }
    lamp.eraseStrips = strips;
    lamp.time = kFramesPerStrip * strips;
    lamp.state = LampState::Erasing;
}

void PaletteEffects::EraseStep(int32_t n, Surface& work, Surface& strip) {
    int32_t erased = 0;
    for (int32_t s = 0; s < slotCount_ && erased < n; ++s) {
        LampSlot& slot = slots_[static_cast<size_t>(s)];
        if (slot.state != LampState::Erasing) continue;
        EraseOneStrip(s, slot, work, strip);
        ++erased;
    }
}

void PaletteEffects::EraseOneStrip(int32_t index, LampSlot& slot, Surface& work, Surface& strip) {
    --slot.time;
    const int32_t strips = std::max(slot.eraseStrips, 1);
    const int32_t time = std::max(slot.time, 0);
    const Rect& rect = slot.rect;
    const int32_t stripHeight = rect.empty() ? 0 : rect.height() / strips;
    if (stripHeight > 0) {
        // Index c, the slot's entries from the highest down, one per six frames.
        const auto c = static_cast<uint8_t>(LampEntry(index, time / strips));
        const int32_t s = time % strips;
        const Rect band{rect.left, rect.top + s * stripHeight, rect.right,
                        rect.top + (s + 1) * stripHeight};
        const Rect source = Intersect(band, work.view().bounds());
        const Rect stripArea{0, 0, source.width(), source.height()};
        if (!source.empty() &&
            platform::display::RectInside(stripArea, strip.width(), strip.height())) {
            platform::display::FillRect(strip.view(), stripArea, 0);
            // Through the strip surface and back: every pixel but index c returns unchanged,
            // pixels of index c come back as 0.
            platform::display::BlitKeyed(strip.view(), 0, 0, work.view(), source, c);
            platform::display::BlitCopy(work.view(), source.left, source.top, strip.view(),
                                        stripArea);
        }
    }
    if (slot.time <= 0) slot.state = LampState::Free;
}

void PaletteEffects::Reset(platform::display::Palette& display, Surface* work, Surface* strip) {
    for (int32_t s = 0; s < slotCount_; ++s) {
        slots_[static_cast<size_t>(s)].state = LampState::Free;
        std::fill_n(display.begin() + LampEntry(s, 0), kLampEntries, platform::display::Rgb{});
    }
    if (work != nullptr) work->view().Fill(0);
    if (strip != nullptr) strip->view().Fill(0);
}

}  // namespace engine
