/*
 * Builds the fixed set of fireworks records: numbered shells, letter shells, the launch lists of
 * the story and the demo, the star boxes and the gravity for each sky level. The constructor does
 * all the building, from a few settings values; the accessors then hand out references and
 * pointers into the object. The records are linked by address, from launch item to shell to body
 * to stars to box to powder stages, so they can be linked before their targets are filled. The
 * object must therefore stay at one address for as long as its records are in use.
 */
#include "simulation/builtin/BuiltinFireworks.hpp"

#include <algorithm>

#include "engine/math/SineTable.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "model/records/RecordCodes.hpp"

namespace simulation::builtin {

namespace {

constexpr int32_t kStyle = 65536;  // a star or body kind carries its style above the low 16 bits
constexpr int32_t kStraightUp = 2;

// The shells of the story list (time in 1/100 s, shell number) and of the demo list (one
// every 5 s).
struct TimedShell {
    int32_t time;
    int32_t shell;
};
// Items with the same time and shell, such as the four at 2500, become separate launches that
// share one shell record.
constexpr std::array<TimedShell, kStoryItemCount> kStoryList{{{0, 1},
                                                              {173, 2},
                                                              {203, 1},
                                                              {563, 11},
                                                              {933, 2},
                                                              {1663, 8},
                                                              {1667, 5},
                                                              {1773, 3},
                                                              {2500, 13},
                                                              {2500, 13},
                                                              {2500, 13},
                                                              {2500, 13},
                                                              {2773, 14},
                                                              {2973, 13},
                                                              {3005, 15},
                                                              {3005, 15},
                                                              {3005, 15},
                                                              {3005, 15}}};
// Each number is a shell and its position gives the time: the fourth entry, 3, launches shell 3 at
// 3 * 500 = 1500.
constexpr std::array<int32_t, kDemoItemCount> kDemoList{1, 12, 1,  3,  3,  4, 5, 6,  7,  8,
                                                        9, 10, 11, 11, 11, 6, 2, 11, 11, 11};
constexpr int32_t kDemoInterval = 500;

// A star box of `kind` and `size` on powder set `stages`; its life is written later.
void SetStar(Hoshibako& box, int32_t kind, int32_t size, Kayaku* stages) {
    // The whole box is cleared first, so lives, charges and attached sub-stars must be set after
    // this call or they are lost.
    box = Hoshibako{};
    box.syurui = kind;
    box.size = size;
    box.kayaku = stages;
}

void SetLife(Hoshibako& box, int32_t life) {
    box.jumyou = life;
    box.doukasen = life;
}

// The defaults every built-in shell starts from.
void InitShell(BuiltinShell& shell, Kayaku* bodyStages) {
    // The chain dama, root, body is tied together by addresses inside this one shell. Kind, life
    // and powder are only defaults that the builders overwrite afterwards, so this must run before
    // them.
    shell.dama = Sorbeldama{};
    shell.dama.juryou = 5;
    shell.dama.ageyaku = 5;
    shell.dama.angle = 0;
    shell.dama.pSorbeldama = &shell.root;
    shell.root = Sorbelhoshi{};
    shell.root.pHoshibako = &shell.body;
    shell.body = Hoshibako{};
    shell.body.jumyou = 5;
    shell.body.doukasen = 5;
    shell.body.size = 2;
    shell.body.syurui = records::kShellRound;
    shell.body.kayaku = bodyStages;
    shell.body.wariyaku = 5;
    shell.body.tamakawa = 5;
}

// The entry points at the caller's items instead of copying them, so the items have to outlive it.
void FillEntry(ShowEntry& entry, std::span<tagSorbel> items) {
    entry = ShowEntry{};
    entry.numberLaunch = static_cast<int32_t>(items.size());
    entry.pLaunch = items.data();
}

}  // namespace

BuiltinValues BuiltinValuesFrom(const settings::EngineSettings& settings) {
    BuiltinValues v;
    v.speed = settings.Int("speed");
    // Lives are divided by the time step; a file without one steps one whole frame.
    const int32_t step = settings.Int("sampling_time_kiku", 0);
    v.lifeStep = step > 0 ? step : 100;
    v.gravity = settings.Int("gravity");
    v.layers = settings.Int("num_shinkiku");
    for (int l = 0; l < kLayeredKikuLayers; ++l) {
        v.layerRings[static_cast<size_t>(l)] = settings.Int("num_kikuhoshi", l);
    }
    v.launchPoint = {settings.Int("position_x_uchiage"), settings.Int("position_y_uchiage"),
                     settings.Int("position_z_uchiage")};
    return v;
}

// The launch lists need only the addresses of the shells, so they can come first. Sub-star sets
// are filled before BuildStarBoxes attaches two of them to the split stars. The powder sets must
// exist before any builder asks for their stages.
BuiltinFireworks::BuiltinFireworks(const BuiltinValues& values, engine::RandomSource& random,
                                   engine::Camera& camera, int32_t backgroundIndex)
    : values_(values), powder_(MakePowderSets()) {
    // Values may also come from elsewhere than BuiltinValuesFrom, and Life divides by this step.
    if (values_.lifeStep <= 0) values_.lifeStep = 100;
    BuildLaunchLists();
    BuildShells(random);
    BuildLetterShells();
    BuildSubStarSets();
    BuildStarBoxes();
    BuildGravity(camera, backgroundIndex);
}

Kayaku* BuiltinFireworks::PowderSetStages(int32_t n) {
    return powder_[static_cast<size_t>(std::clamp(n, 0, kPowderSetCount - 1))].data();
}

// Turns frames * 100 into time steps, dropping the remainder: 5600 gives 56 at a step of 100 and
// 186 at a step of 30.
int32_t BuiltinFireworks::Life(int32_t frames) const { return frames / values_.lifeStep; }

Sorbeldama& BuiltinFireworks::Shell(int32_t number) {
    // Shell numbers start at 1, so the index is one less. A number out of range gives the nearest
    // shell: 0 gives shell 1.
    return shells_[static_cast<size_t>(std::clamp(number, 1, kBuiltinShellCount) - 1)].dama;
}

const BuiltinShell& BuiltinFireworks::ShellRecords(int32_t number) const {
    return shells_[static_cast<size_t>(std::clamp(number, 1, kBuiltinShellCount) - 1)];
}

Sorbeldama& BuiltinFireworks::LetterShell(int32_t letter) {
    // Letters count from 0, unlike shell numbers, and are held to the valid range in the same way.
    return letters_[static_cast<size_t>(std::clamp(letter, 0, kLetterCount - 1))].dama;
}

const BuiltinShell& BuiltinFireworks::LetterShellRecords(int32_t letter) const {
    return letters_[static_cast<size_t>(std::clamp(letter, 0, kLetterCount - 1))];
}

tagSorbel& BuiltinFireworks::LetterItem(int32_t letter) {
    return letterItems_[static_cast<size_t>(std::clamp(letter, 0, kLetterCount - 1))];
}

bool BuiltinFireworks::IsLetterShell(const Sorbeldama* shell) const {
    // A letter shell is known by its address, so a copy of its record does not count, and null
    // gives false.
    return std::any_of(letters_.begin(), letters_.end(),
                       [shell](const BuiltinShell& s) { return &s.dama == shell; });
}

const PlacementList& BuiltinFireworks::KowariPlacements(int32_t quality) const {
    return kowari_[static_cast<size_t>(std::clamp(quality, 0, kQualityLevels - 1))];
}

int32_t BuiltinFireworks::KowariCount(int32_t quality) const {
    return KowariPlacements(quality).size();
}

namespace {
// The set borrows the list's storage, with null standing for an empty part. The list has to
// outlive the set and must not grow while it is used.
SubStarSet SetOf(PlacementList& list) {
    return {list.placements.empty() ? nullptr : list.placements.data(), list.size(),
            list.patterns.empty() ? nullptr : list.patterns.data()};
}
}  // namespace

// Gathers addresses of this object's own boxes and sub-star lists, so the result is valid only
// while the object lives. All quality levels are passed on, which leaves the choice to the
// receiver.
BurstBoxes BuiltinFireworks::MakeBurstBoxes() {
    BurstBoxes b;
    b.emberBox = &emberBox;
    for (size_t s = 0; s < beeTrailBoxes.size(); ++s) b.beeTrailBox[s] = &beeTrailBoxes[s];
    b.tipBox = &tipBox;
    b.kowariSubBox = &kowariSubBox;
    b.bunpoSubBox = &bunpoSubBox;
    b.bunpoLampBox = &bunpoLampBox;
    for (size_t q = 0; q < kowari_.size(); ++q) b.kowari[q] = SetOf(kowari_[q]);
    b.sakiwari = SetOf(sakiwari_);
    b.bunpo = SetOf(bunpo_);
    return b;
}

engine::Vec3i BuiltinFireworks::GravityBySkyLevel(int32_t skyLevel) const {
    return gravity_[static_cast<size_t>(std::clamp(skyLevel, 0, kSkyLevels - 1))];
}

void BuiltinFireworks::BuildLaunchLists() {
    for (size_t i = 0; i < kStoryList.size(); ++i) {
        storyItems_[i] = tagSorbel{};
        storyItems_[i].time = kStoryList[i].time;
        // The address is taken before BuildShells has filled the shell; that works because the
        // shells stay in place and are filled where they stand.
        storyItems_[i].pTama = &shells_[static_cast<size_t>(kStoryList[i].shell - 1)].dama;
    }
    for (size_t i = 0; i < kDemoList.size(); ++i) {
        demoItems_[i] = tagSorbel{};
        demoItems_[i].time = static_cast<int32_t>(i) * kDemoInterval;
        demoItems_[i].pTama = &shells_[static_cast<size_t>(kDemoList[i] - 1)].dama;
    }
    FillEntry(storyEntry_, storyItems_);
    FillEntry(demoEntry_, demoItems_);
}

// Nests ring spheres from the outside in. With S = 300 and 3 layers the radii are 400, 266 and
// 133. The outer layer uses boxG without a pattern; the inner ones use boxE with patterns 0 and 1,
// which is why shell 12 has a pattern count of 2. With 0 layers the loop does not run, so nothing
// is divided by zero.
void BuiltinFireworks::LayeredKiku(PlacementList& list) {
    const int32_t S = values_.speed;
    // Ring counts exist for three layers, and the shell has room for 350 stars: a larger
    // request is cut to them.
    const int32_t layers = std::clamp(values_.layers, 0, kLayeredKikuLayers);
    for (int32_t l = 0; l < layers; ++l) {
        PlacementList layer;
        const int32_t radius = (S * 4 / 3) * (layers - l) / layers;
        RingSphere(layer, std::max(values_.layerRings[static_cast<size_t>(l)], 0), radius,
                   l == 0 ? &boxG : &boxE, l == 0 ? kNoPattern : l - 1);
        // Each layer is built in a list of its own and copied star by star, so that the limit can
        // be checked. As the outer layer goes in first, the cut falls on the inner stars.
        for (int32_t j = 0; j < layer.size() && list.size() < kLayeredKikuPlacements; ++j) {
            const Sorbelhoshi& p = layer.placements[static_cast<size_t>(j)];
            list.Add(p.position.x, p.position.y, p.position.z, p.distance, p.pHoshibako,
                     layer.patterns[static_cast<size_t>(j)]);
        }
    }
}

// Fills the shells' layouts and then links tails and stars in one closing loop. Shells 1, 2 and 15
// draw from the shared random source, so changing their order changes the layouts a given random
// sequence produces. The boxes named here are filled later by BuildStarBoxes; only their addresses
// are stored.
void BuiltinFireworks::BuildShells(engine::RandomSource& random) {
    const int32_t S = values_.speed;
    Kayaku* const k1 = PowderSetStages(1);
    // All shells get the defaults first, so the lines below state only where a shell differs.
    for (BuiltinShell& shell : shells_) InitShell(shell, k1);
    auto shell = [this](int32_t n) -> BuiltinShell& { return shells_[static_cast<size_t>(n - 1)]; };
    Hoshibako* const t1 = &tailT1_.body;

    JitterSphere(shell(1).layout, 22, S, &letterStarBox, random);
    JitterSphere(shell(2).layout, 22, S, &boxL, random);

    RingSphere(shell(3).layout, 14, S / 2, &boxA);
    FlatRing(shell(3).layout, 20, S, &boxB);
    shell(3).body.kayaku = PowderSetStages(0);

    RingSphere(shell(4).layout, 6, S * 2 / 3, &kowariStarBox);
    CentreCluster(shell(5).layout, 32, &boxC);
    RingSphere(shell(6).layout, 6, S * 3 / 4, &bunpoStarBox, 0);
    RingSphere(shell(7).layout, 13, S, &boxF, 0);

    // B8: the 13-ring sphere without rings 5-9, and two stars near the top.
    std::array<bool, 13> keep{};
    keep.fill(true);
    for (size_t i = 5; i <= 9; ++i) keep[i] = false;
    RingSphere(shell(8).layout, 13, S * 2 / 3, &boxF, 0, keep);
    for (const int32_t angle : {64, 73}) {
        // The table value is multiplied before the division by 1024, because whole-number division
        // first would lose the fraction: 300 * 512 / 1024 is 150, while 512 / 1024 alone is 0.
        // These stars use pattern 2, so the shell needs a count of 3.
        shell(8).layout.Add(S * engine::Cos(angle) / 1024, -S * engine::Sin(angle) / 1024, 0, S,
                            &boxE, 2);
    }

    Shape(shell(9).layout, FaceShape(), S * 2 / 3, false, S * 2 / 3, &letterStarBox);
    shell(9).body.syurui = 6 * kStyle + records::kShellShaped;
    Shape(shell(10).layout, StarShape(), S * 2 / 3, true, S * 2 / 3, &letterStarBox);
    // One more star sits at the centre with no speed. Its box has life 0 and no powder stages.
    shell(10).layout.Add(0, 0, 0, 0, &whistleBox, kNoPattern);
    shell(10).body.syurui = 6 * kStyle + records::kShellShaped;

    CentreCluster(shell(11).layout, 32, &boxD);
    LayeredKiku(shell(12).layout);
    shell(12).body.kayaku = PowderSetStages(8);
    RingSphere(shell(13).layout, 17, S * 4 / 3, &boxH, 0);
    RingSphere(shell(14).layout, 13, S, &boxI, 0);
    shell(14).body.kayaku = PowderSetStages(3);

    RandomBall(shell(15).layout, 32, S / 8, {&boxJ, &boxA, &boxB}, random);
    // This shell's body lives 1 step instead of the default 5, and it is one of the two shells
    // without a tail.
    shell(15).body.jumyou = 1;
    shell(15).body.doukasen = 1;
    shell(15).body.syurui = 5 * kStyle + 34;
    shell(15).body.kayaku = PowderSetStages(0);
    shell(15).dama.angle = kStraightUp;

    // Tails and pattern counts, by shell number 1-15 (tail 0 none, 1 T1, 2 T2).
    constexpr std::array<int32_t, kBuiltinShellCount> kTail{1, 1, 1, 1, 1, 1, 1, 1,
                                                            1, 1, 1, 0, 2, 1, 0};
    // A count must cover the highest pattern index its layout uses: shell 12 uses 0 and 1, so it
    // has 2. Giving a layout a higher index means raising its count here too.
    constexpr std::array<int32_t, kBuiltinShellCount> kPatterns{0, 0, 0, 0, 0, 2, 2, 3,
                                                                0, 0, 0, 2, 1, 2, 1};
    for (int32_t n = 1; n <= kBuiltinShellCount; ++n) {
        BuiltinShell& s = shell(n);
        const auto i = static_cast<size_t>(n - 1);
        s.dama.pKyokudou = kTail[i] == 1 ? t1 : kTail[i] == 2 ? &tailT2_.body : nullptr;
        // Attaching comes last, when the shell's layout is complete.
        s.layout.AttachTo(s.body, kPatterns[i]);
    }
}

// Builds one shell and one ready launch item per letter. Unlike the story and demo items, these
// carry the launch point from the settings. The letters share letterStarBox with shells 1, 9 and
// 10, so a change to that box shows in all of them.
void BuiltinFireworks::BuildLetterShells() {
    const int32_t S = values_.speed;
    Kayaku* const k1 = PowderSetStages(1);
    for (int32_t letter = 0; letter < kLetterCount; ++letter) {
        BuiltinShell& s = letters_[static_cast<size_t>(letter)];
        InitShell(s, k1);
        s.body.syurui = 6 * kStyle + records::kShellShaped;
        Shape(s.layout, LetterShape(letter), S / 2, false, S / 2, &letterStarBox);
        s.layout.AttachTo(s.body, 0);
        s.dama.pKyokudou = &tailT1_.body;

        tagSorbel& item = letterItems_[static_cast<size_t>(letter)];
        item = tagSorbel{};
        item.x = values_.launchPoint.x;
        item.y = values_.launchPoint.y;
        item.z = values_.launchPoint.z;
        item.time = 0;
        item.pTama = &s.dama;
    }
}

// Fills the small layouts that other records point to: the sub-stars of splitting stars and the
// two tails. It must run before BuildStarBoxes, which attaches kowari_[0] and bunpo_ to their star
// boxes.
void BuiltinFireworks::BuildSubStarSets() {
    const int32_t S = values_.speed;
    for (int32_t q = 0; q < kQualityLevels; ++q) {
        // A higher quality index means fewer rings: index 0 has 5, index 1 has 4.
        RingSphere(kowari_[static_cast<size_t>(q)], 5 - q, S / 2, &kowariSubBox);
    }
    // The two stars leave in opposite directions along z at the same speed.
    bunpo_.Add(0, 0, S, S, &bunpoSubBox, kNoPattern);
    bunpo_.Add(0, 0, -S, S, &bunpoSubBox, kNoPattern);
    RingSphere(sakiwari_, 2, S / 4, &tipBox);

    tailT1_.layout.Add(0, 0, 0, 0, &tailStarBox, kNoPattern);
    tailT1_.layout.AttachTo(tailT1_.body, 0);
    // The dragon tail's single star uses pattern 0, so its body is attached with a count of 1,
    // while the plain tail has none.
    tailT2_.layout.Add(0, 0, 0, 0, &dragonTailBox, 0);
    tailT2_.layout.AttachTo(tailT2_.body, 1);
}

// Fills the star boxes that the layouts already point to. Plain stars come from a table; the two
// splitting kinds need different values for jumyou and doukasen, and charges of their own, so they
// are written out below it.
void BuiltinFireworks::BuildStarBoxes() {
    struct StarRow {
        Hoshibako* box;
        int32_t life;  // frames × 100, divided by the time step
        int32_t size;
        int32_t kind;
        int32_t powder;  // -1: no stages
    };
    // The array size must match the number of rows: a spare row would have a null box, which the
    // loop below would dereference.
    const std::array<StarRow, 25> rows{{
        {&letterStarBox, 5600, 4, 9, 15},
        {&emberBox, 12800, 0, 8, 4},
        {&beeTrailBoxes[0], 3200, 0, 23, 4},
        {&beeTrailBoxes[1], 3200, 1, 23, 4},
        {&beeTrailBoxes[2], 3200, 2, 23, 4},
        {&beeTrailBoxes[3], 3200, 3, 23, 4},
        {&tipBox, 1000, 0, 22, 4},
        {&kowariSubBox, 3200, 2, 20, 1},
        {&bunpoSubBox, 3200, 3, 4 * kStyle + 5, 1},
        {&bunpoLampBox, 4800, 3, 4 * kStyle + 5, 6},
        {&whistleBox, 0, 0, 15, -1},
        {&tailStarBox, 12800, 6, 9, 10},
        {&dragonTailBox, 12800, 6, 12, 11},
        {&keyLaunchStarBox, 12800, 0, 9, 12},
        {&boxA, 4800, 0, 9, 1},
        {&boxB, 5600, 0, 9, 2},
        {&boxC, 6400, 0, 2, 6},
        {&boxD, 6400, 0, 2, 4},
        {&boxE, 5600, 0, 9, 3},
        {&boxF, 5600, 0, 9, 14},
        {&boxG, 4800, 0, 9, 17},
        {&boxH, 19200, 0, 9, 3},
        {&boxI, 5600, 0, 9, 13},
        {&boxJ, 6400, 0, 9, 3},
        {&boxL, 5600, 0, 9, 16},
    }};
    for (const StarRow& row : rows) {
        SetStar(*row.box, row.kind, row.size,
                row.powder < 0 ? nullptr : PowderSetStages(row.powder));
        // This follows SetStar, which would clear the life again. For letterStarBox, 5600 at a
        // step of 100 gives 56.
        SetLife(*row.box, Life(row.life));
    }
    // Set after the loop because SetStar clears the whole box.
    letterStarBox.bSakiwari = 1;

    // The split stars carry their sub-star sets and burst charges.
    SetStar(kowariStarBox, 3 * kStyle + 13, 2, PowderSetStages(18));
    kowariStarBox.jumyou = 5;
    kowariStarBox.doukasen = 1;
    kowariStarBox.wariyaku = 5;
    kowariStarBox.tamakawa = 5;
    // The star box itself carries only the set of quality 0; the other levels are reached through
    // MakeBurstBoxes.
    kowari_[0].AttachTo(kowariStarBox, 0);

    SetStar(bunpoStarBox, 4 * kStyle + 19, 2, PowderSetStages(19));
    bunpoStarBox.jumyou = 22;
    bunpoStarBox.doukasen = 1;
    bunpoStarBox.wariyaku = 5;
    bunpoStarBox.tamakawa = 5;
    bunpo_.AttachTo(bunpoStarBox, 0);
}

// Works out gravity once per sky level, as the downward vector turned into that level's camera
// view. The preset has to be applied before each rotation. The caller's camera is used directly
// and not put back, so it ends with the preset of the last level.
void BuiltinFireworks::BuildGravity(engine::Camera& camera, int32_t backgroundIndex) {
    for (int32_t s = 0; s < kSkyLevels; ++s) {
        camera.ApplyBackgroundPreset(s, backgroundIndex);
        gravity_[static_cast<size_t>(s)] = camera.RotateToCamera({0, values_.gravity, 0});
    }
}

std::unique_ptr<BuiltinFireworks> BuildBuiltinFireworks(const settings::EngineSettings& settings,
                                                        engine::RandomSource& random,
                                                        engine::Camera& camera,
                                                        int32_t backgroundIndex) {
    // The object is created on the heap, so its address, and with it every link between the
    // records, stays the same when the owning pointer is passed on.
    return std::make_unique<BuiltinFireworks>(BuiltinValuesFrom(settings), random, camera,
                                              backgroundIndex);
}

}  // namespace simulation::builtin
