// The pool's draw pass: lives counted down, each visible record's sprite chosen by its kind.
#include <algorithm>

#include "model/records/RecordCodes.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarProperties.hpp"
#include "simulation/tables/StarTables.hpp"

namespace simulation {

namespace {

using engine::StarSpriteSets;
using platform::display::Surface;

// Pixels added to the screen y by background (rows) and sky level 0, 1, 2-3 (columns).
struct BackgroundOffset {
    int32_t backgroundIndex;
    std::array<int32_t, 3> bySky;
};
constexpr std::array<BackgroundOffset, 10> kDrawOffsets{{
    {6, {-100, -30, -30}},
    {7, {-100, -50, 0}},
    {8, {-30, -70, 0}},
    {9, {0, 0, 0}},
    {15, {0, 0, 0}},
    {10, {-30, -20, 0}},
    {11, {20, -30, 0}},
    {12, {30, 10, 0}},
    {13, {30, -30, 0}},
    {14, {0, 30, 0}},
}};

// Looks at stage 0 rather than the record's current stage, so a star keeps one drawing style while
// it moves through its stages. A record without stages counts as no spark and falls to the flame
// style.
bool FirstStageSpark(const StarParticle& r) {
    return r.stages != nullptr && r.stages[0].syurui == kStageSpark;
}

// Cell size of a flame sprite by even frame base (index frame base / 2, clamped to the table).
int32_t FlameCellOf(int32_t frameBase) {
    return FlameCell[std::clamp(frameBase / 2, 0, int32_t(FlameCell.size()) - 1)];
}

// Returns null for a row or variant outside the sheets. A negative colour gets here as a negative
// variant, since -1 % 6 is -1, and is caught by this test instead of indexing the array.
const Surface* StarSheet(const StarSpriteSets& sets, int32_t row, int32_t variant) {
    if (row < 0 || row >= engine::kStarRows || variant < 0 || variant >= engine::kVariants) {
        return nullptr;
    }
    return sets.hoshi[row][variant].get();
}

// Same bounds rule as StarSheet, but against kTrailRows, because the glow set has its own row
// count.
const Surface* GlowSheet(const StarSpriteSets& sets, int32_t row, int32_t variant) {
    if (row < 0 || row >= engine::kTrailRows || variant < 0 || variant >= engine::kVariants) {
        return nullptr;
    }
    return sets.hoshiback[row][variant].get();
}

// The ways a record can be drawn. Several kinds share each of the first two styles, so a new kind
// needs only a case in StyleOf if an existing style fits it.
enum class DrawStyle { Lamp, Flame, Bee, Ember, Spark, BeeTrail, FuseSpark, Waterfall, None };

// Maps a kind to its style. Kinds without a case, such as kStarCodeKakeboshi, give None: they draw
// nothing, though Draw still counts their lives down.
DrawStyle StyleOf(const StarParticle& r) {
    switch (r.kind) {
        case records::kStarKindPlainSpark:
        case records::kStarKindSakiwariSpark:
        case records::kStarKindTrail:
        case records::kStarCodeUchiboshi:
        case records::kStarCodeRyu:
        case records::kStarKindRyuTail:
            return DrawStyle::Lamp;
        case records::kStarKindBunpoSub:
        case records::kStarCodeYoraku:
        case records::kStarCodeKowari:
        case records::kStarCodeBunpo:
        case records::kStarKindKowariSub:
            // These kinds exist in a spark and a flame form, decided by the first stage.
            // PickFrameBase makes the same test, and the two must agree because lamp and flame
            // frame bases follow different scales.
            return FirstStageSpark(r) ? DrawStyle::Lamp : DrawStyle::Flame;
        case records::kStarKindPlainFlame:
        case records::kStarKindPlainFlameAcross:
        case records::kStarKindHachiFlame:
        case records::kStarKindSakiwariFlash:
        case records::kStarCodeLance:
            return DrawStyle::Flame;
        case records::kStarCodeHachi:
            return DrawStyle::Bee;
        case records::kStarKindEmber:
            return DrawStyle::Ember;
        case records::kStarKindTrailSpark:
            return DrawStyle::Spark;
        case records::kStarKindHachiTrail:
            return DrawStyle::BeeTrail;
        case records::kStarKindFuseSpark:
            return DrawStyle::FuseSpark;
        case records::kStarCodeTaki:
            return DrawStyle::Waterfall;
        default:
            return DrawStyle::None;
    }
}

}  // namespace

int32_t StarPool::DrawOffsetY(int32_t backgroundIndex, int32_t skyLevel) {
    // Sky level 3 shares the last column with level 2, so background 7 gets 0 at both.
    const size_t column = static_cast<size_t>(std::clamp(skyLevel, 0, 2));
    for (const BackgroundOffset& o : kDrawOffsets) {
        if (o.backgroundIndex == backgroundIndex) return o.bySky[column];
    }
    // Backgrounds without a row, such as 5, 24 or -1, leave sprites where they were projected.
    return 0;
}

void StarPool::Draw() {
    // Assumed full until the loop meets a record with no life left, so the flag describes the pool
    // as this pass found it.
    full_ = true;
    const int32_t offsetY = DrawOffsetY(context_.scene.backgroundIndex, context_.scene.skyLevel);
    for (int32_t i = 0; i < kRecordCount; ++i) {
        StarParticle& r = records_[i];
        // A record spawned since the last pass loses only its flag here. It is neither aged nor
        // drawn, so its first frame shows its full life, and it counts as occupied for full_.
        if ((r.flags & star_flag::kSpawnedNow) != 0) {
            r.flags &= ~star_flag::kSpawnedNow;
            continue;
        }
        if (r.lifeLeft == 0) {
            full_ = false;
            continue;
        }
        // Life drops before drawing, so a record with 1 left is still drawn in this pass and is
        // found free in the next one.
        --r.lifeLeft;
        // The display count runs beside the life and may end sooner; the record then stays alive
        // but unseen. It also runs down while the record is off screen, and DrawRecord sees the
        // value already lowered.
        if (r.displayLeft > 0) {
            --r.displayLeft;
            if ((r.flags & star_flag::kVisible) != 0) DrawRecord(r, offsetY);
        }
    }
}

void StarPool::DrawRecord(const StarParticle& r, int32_t offsetY) const {
    // Positions are in 1/100 pixel about the centre of a 640 by 480 screen: an x of 16000 becomes
    // 160 + 320 = 480.
    const int32_t x = r.screenPos.x / 100 + 320;
    const int32_t y = r.screenPos.y / 100 + 240 + offsetY;
    const engine::SpriteDrawer* drawer = context_.drawer;
    const StarSpriteSets* sets = context_.sprites;
    const int32_t colour = r.colour;

    switch (StyleOf(r)) {
        case DrawStyle::Lamp: {
            // Without a lamp view the slot count is 0, and the slot test decides with that. The
            // test has to come before the draw call, which is given the slot as it stands.
            const int32_t slotCount = context_.lamps != nullptr ? context_.lamps->SlotCount() : 0;
            if (drawer == nullptr || sets == nullptr || !IsValidLampSlot(r.lampSlot, slotCount)) {
                return;
            }
            // Subtracting the anchor puts that point of the sprite, not its corner, on the star's
            // position.
            drawer->DrawLampSprite(x - r.anchor.x, y - r.anchor.y,
                                   StarSpriteSets::At(sets->sentan, r.frameBase % 7), r.spriteRect,
                                   r.lampSlot);
            return;
        }
        case DrawStyle::Flame: {
            if (drawer == nullptr || sets == nullptr) return;
            const int32_t base = r.frameBase;
            const Surface* sheet = nullptr;
            int32_t w = 0;
            // A positive brightness row draws in the star's own colour. Flame frame bases are
            // even, so base / 2 is the size step: base 22 reads row 11.
            if (r.brightnessRow > 0) {
                sheet = StarSheet(*sets, base / 2 % 15, colour % 6);
                w = FlameCellOf(base);
            } else {
                // The dimmest row takes its size through SizeStep and uses the white variant
                // whatever the colour. A step of 0 would give c = -1, which still lands on row 0
                // because -1 / 2 truncates to 0.
                const int32_t c =
                    SizeStep[std::clamp(base / 2, 0, int32_t(SizeStep.size()) - 1)] - 1;
                sheet = StarSheet(*sets, c / 2 % 15, engine::kWhiteVariant);
                w = FlameCellOf(c);
            }
            // Half the cell size is taken off both axes to centre the flame, so w must come from
            // the same size step as the sheet.
            drawer->QueueSprite(x - w / 2, y - w / 2, sheet, r.spriteRect);
            // The glow keeps the original base and colour even when the flame above was drawn
            // white, and is centred by its own rectangle. Its sheets repeat after 12 rows, the
            // flame's after 15.
            if (r.glowFlag != 0 && context_.hooks != nullptr && context_.hooks->IsSkyDim()) {
                drawer->DrawSprite(x - r.glowRect.width() / 2, y - r.glowRect.height() / 2,
                                   GlowSheet(*sets, base / 2 % 12, colour % 6), r.glowRect);
            }
            return;
        }
        case DrawStyle::Bee:
            if (drawer == nullptr || sets == nullptr) return;
            // Four sheets per colour, chosen within the group by frame base: colour 5 with frame
            // base 2 reads sheet 1 * 4 + 2 = 6. A frame base above 3 would run into the next
            // colour's group.
            drawer->QueueSprite(x - 8, y - 8,
                                StarSpriteSets::At(sets->ringhachi, colour % 4 * 4 + r.frameBase),
                                r.spriteRect);
            return;
        case DrawStyle::Ember:
            if (drawer == nullptr || sets == nullptr) return;
            // Two sheets per colour, alternating with the frame base: colour 3 with frame base 5
            // reads sheet 1 + 6 = 7.
            drawer->QueueSprite(
                x - 2, y - 2,
                StarSpriteSets::At(sets->yashikira, r.frameBase % 2 + 2 * (colour % 4)),
                r.spriteRect);
            return;
        case DrawStyle::Spark:
            if (drawer == nullptr || sets == nullptr) return;
            drawer->QueueSprite(x, y, StarSpriteSets::At(sets->kirakira, colour % 4), r.spriteRect);
            return;
        case DrawStyle::BeeTrail:
            if (drawer == nullptr || sets == nullptr) return;
            drawer->QueueSprite(x - 2, y - 2,
                                StarSpriteSets::At(sets->spinhachi, colour % 4 * 4 + r.frameBase),
                                r.spriteRect);
            return;
        case DrawStyle::FuseSpark:
            if (context_.hooks != nullptr) {
                context_.hooks->DrawFuseSpark(r.displayLeft, r.lifeAtSpawn, r.screenPos,
                                              r.sizeClass);
            }
            return;
        case DrawStyle::Waterfall:
            if (context_.hooks != nullptr) context_.hooks->DrawWaterfallSpark(r);
            return;
        case DrawStyle::None:
            return;
    }
}

}  // namespace simulation
