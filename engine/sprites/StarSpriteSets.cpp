/*
 * Turns a show's star records into four bit masks, then loads the pictures those masks ask for.
 * MarkNeededSprites comes first: run mode and show kind decide whether everything is wanted or the
 * launches are walked, shell by shell and star by star, with each powder stage OR-ed into the mask
 * of its star's group. LoadSpriteSets then tests the masks set by set and fills StarSpriteSets
 * through the picture source. Some of those loads also write the display palette, so the palette
 * restore has to follow them.
 */
#include "engine/sprites/StarSpriteSets.hpp"

#include <string>

#include "engine/base/RunModes.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "model/records/RecordCodes.hpp"
#include "model/records/ShowRecords.hpp"

namespace engine {

namespace {

// Ties a star kind to the mask it marks and to the number of kayaku entries read for it. A kind
// without a row marks nothing.
struct GroupRule {
    int32_t kind;
    int group;
    int stages;  // stages marked per star
};

constexpr std::array<GroupRule, 9> kGroupRules{{
    {records::kStarCodeHachi, 0, 1},
    {records::kStarCodeUchiboshi, 1, 1},
    {records::kStarCodeTaki, 1, 1},
    {records::kStarCodeRyu, 2, 1},
    {records::kStarCodeYoraku, 3, 1},
    {records::kStarCodeKakeboshi, 3, 5},
    {records::kStarCodeKowari, 3, 2},
    {records::kStarCodeBunpo, 3, 3},
    {records::kStarCodeLance, 3, 3},
}};

// Flame colours 0-5, spark colours 0-3; a stage of any other kind or colour marks nothing.
uint32_t StageBit(const Kayaku& stage) {
    // Flame colour 5 gives bit 5 (0x20) and spark colour 2 gives bit 8 (0x100), so flames and
    // sparks never share a bit.
    if (stage.syurui == kStageFlame && stage.color >= 0 && stage.color < 6)
        return 1u << stage.color;
    if (stage.syurui == kStageSpark && stage.color >= 0 && stage.color < 4)
        return 1u << (6 + stage.color);
    return 0;
}

// Adds one body's stars to the masks without clearing them, so calls for many shells accumulate.
// Empty slots and stars without kayaku are passed over.
void MarkBody(const Hoshibako* body, NeededSprites& masks) {
    if (body == nullptr || body->pSorbelhoshi == nullptr) return;
    for (int32_t i = 0; i < body->numberHoshi; ++i) {
        const Hoshibako* star = body->pSorbelhoshi[i].pHoshibako;
        if (star == nullptr) continue;
        const int32_t kind = records::StarKindOf(star->syurui);
        for (const GroupRule& rule : kGroupRules) {
            if (rule.kind != kind) continue;
            if (star->kayaku == nullptr) break;
            // The star's kayaku must hold at least rule.stages entries. A kStarCodeKakeboshi star
            // has five read: flame colours 1 and 3 and spark colour 0 among them add 0x02 | 0x08 |
            // 0x40 = 0x4A to masks[3].
            for (int s = 0; s < rule.stages; ++s) masks[rule.group] |= StageBit(star->kayaku[s]);
            break;
        }
    }
}

void MarkRequest(const ShowRequest* request, NeededSprites& masks) {
    if (request == nullptr || request->pEntry == nullptr) return;
    for (int32_t e = 0; e < request->numberEntry; ++e) {
        const ShowEntry& entry = request->pEntry[e];
        if (entry.pLaunch == nullptr) continue;
        for (int32_t l = 0; l < entry.numberLaunch; ++l) {
            const Sorbeldama* shell = entry.pLaunch[l].pTama;
            if (shell == nullptr) continue;
            // A shell can carry stars in two places, the body of its pSorbeldama and its own
            // pKyokudou; either may be null.
            if (shell->pSorbeldama != nullptr) MarkBody(shell->pSorbeldama->pHoshibako, masks);
            MarkBody(shell->pKyokudou, masks);
        }
    }
}

class SetLoader {
  public:
    SetLoader(const settings::EngineSettings& settings, SpritePictureSource& source)
        : settings_(settings), source_(source) {}

    SurfacePtr Load(const std::string& name, platform::display::Rect* rectOut = nullptr) {
        platform::display::Rect rect{};
        SurfacePtr surface = source_.LoadKeyedPicture(name, rect);
        if (rectOut != nullptr) *rectOut = rect;
        return surface;
    }
    SurfacePtr LoadWithColours(const std::string& name) {
        platform::display::Rect rect{};
        return source_.LoadKeyedPictureWithColours(name, rect);
    }
    const std::string& File(std::string_view key, int index = 0) const {
        return settings_.File(key, index);
    }

  private:
    const settings::EngineSettings& settings_;
    SpritePictureSource& source_;
};

}  // namespace

NeededSprites MarkNeededSprites(const ShowRequest* request, int32_t runMode, int32_t showKind) {
    NeededSprites masks{};
    const bool keyLaunch = showKind == show_kind::kKeyLaunch && runMode != run_mode::kKeyGames;
    const bool saverWithMessage =
        IsSaverRunMode(runMode) && (runMode & run_mode::kSaverMessageBit) != 0;
    // Tested before the run mode below, because a saver run with a message would otherwise fall
    // into the branch that asks for everything. Here only group 3 is wanted whole; the other
    // groups get what the request's stars add.
    if (keyLaunch || saverWithMessage) {
        masks = {0, 0, 0, kAllSprites};
    } else if (runMode != run_mode::kShow || showKind == show_kind::kPlayerAgainstRival) {
        return {kAllSprites, kAllSprites, kAllSprites, kAllSprites};
    }
    MarkRequest(request, masks);
    return masks;
}

int32_t LoadSpriteSets(StarSpriteSets& sets, const NeededSprites& masks,
                       const settings::EngineSettings& settings, SpritePictureSource& source) {
    SetLoader loader(settings, source);
    // Spark bits of group 0 and flame bits of group 1 ask for nothing from the shared sheets, yet
    // they still make their mask non-zero and so load that group's own sets further down.
    const uint32_t sparkGroups = (masks[1] | masks[2] | masks[3]) & kSparkBits;
    const uint32_t flameGroups = masks[0] | masks[2] | masks[3];

    if (sparkGroups != 0) {
        // Loaded whole, whichever spark colour was marked. A set that is skipped keeps what it
        // held before the call.
        for (size_t i = 0; i < sets.sentan.size(); ++i) {
            sets.sentan[i] = loader.LoadWithColours(loader.File("sentan", int(i)) + ".dat");
        }
    }
    if (masks[0] != 0) {
        for (size_t i = 0; i < 16; ++i)
            sets.ringhachi[i] = loader.Load(loader.File("ringhachi", int(i)));
        for (size_t i = 0; i < 16; ++i)
            sets.spinhachi[i] = loader.Load(loader.File("spinhachi", int(i)));
    }
    for (int row = 0; row < kTrailRows; ++row) {
        for (int k = 0; k < kWhiteVariant; ++k) {
            // One bit per coloured variant: flameGroups 0x0A loads variants 1 and 3 for the twelve
            // trail rows and skips 0, 2 and 4.
            if ((flameGroups & (1u << k)) == 0) continue;
            sets.hoshi[row][k] =
                loader.LoadWithColours(settings::StarPictureName(loader.File("hoshi", k), row));
            sets.hoshiback[row][k] =
                loader.Load(settings::StarPictureName(loader.File("hoshiback", k), row));
        }
    }
    // The white variant is needed as soon as one flame colour is, not just for colour 5, so 0x02
    // alone loads variant 1 and white.
    if ((flameGroups & kFlameBits) != 0) {
        for (int row = 0; row < kStarRows; ++row) {
            sets.hoshi[row][kWhiteVariant] = loader.LoadWithColours(
                settings::StarPictureName(loader.File("hoshi", kWhiteVariant), row));
        }
        for (int row = 0; row < kTrailRows; ++row) {
            sets.hoshiback[row][kWhiteVariant] = loader.Load(
                settings::StarPictureName(loader.File("hoshiback", kWhiteVariant), row));
        }
    }
    if (masks[0] != 0) sets.yashitubu = loader.Load(loader.File("yashitubu", 0));
    if (masks[1] != 0) {
        for (size_t i = 0; i < sets.yashikira.size(); ++i) {
            sets.yashikira[i] = loader.Load(loader.File("yashikira", int(i)));
        }
    }
    // From here on the masks no longer matter: glows, glitter and split-tip burst are loaded for
    // every show.
    for (size_t i = 0; i < sets.kaihatsu.size(); ++i) {
        platform::display::Rect whole{};
        sets.kaihatsu[i] = loader.Load(loader.File("kaihatsu", int(i)), &whole);
        // An odd width gives the extra column to the right half: 65 wide from left 0 splits into
        // 0–32 and 32–65.
        const int32_t half = whole.left + whole.width() / 2;
        sets.kaihatsuLeft[i] = {whole.left, whole.top, half, whole.bottom};
        sets.kaihatsuRight[i] = {half, whole.top, whole.right, whole.bottom};
    }
    for (size_t i = 0; i < sets.kirakira.size(); ++i) {
        sets.kirakira[i] = loader.Load(loader.File("kirakira", int(i)));
    }
    sets.sakiwari = loader.Load(loader.File("sakiwari", 0));
    source.LoadCursorImage0();
    // Undoes the palette writes of the LoadWithColours calls above, so it must stay after the last
    // of them.
    source.RestorePaletteEntries();
    return 1;
}

}  // namespace engine
