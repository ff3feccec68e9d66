// The shell record a launch hands to the engine, field by field, built from shells made by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "model/bridge/ShellRecord.hpp"
#include "model/bridge/ShowTree.hpp"
#include "model/common/MainRandom.hpp"
#include "model/stars/KayakuColor.hpp"
#include "tests/model_bridge/BridgeFixtures.hpp"

namespace {

using bridgetest::AddEntry;
using bridgetest::AddLayer;
using bridgetest::AddRing;
using bridgetest::MakeStar;
using bridgetest::Place;
using model::TKayakuColor;
using model::TSorbelTama;
using model::TStarType;
using model::TTamaType;
using model::bridge::BuildShellRecord;
using model::bridge::SharedBodyStage;

// Layer lists take the colour as a plain number, and a scoped enum does not convert by itself.
constexpr int32_t C(TKayakuColor c) { return static_cast<int32_t>(c); }

// The expected values follow the order colour, kind, burn, blink, brightness, which differs from
// the order MakeStar takes its layers in.
void ExpectStage(const Kayaku& k, std::array<int32_t, 5> want, int stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(k.color, want[0]);
    EXPECT_EQ(k.syurui, want[1]);
    EXPECT_EQ(k.jumyou, want[2]);
    EXPECT_EQ(k.tenmetu, want[3]);
    EXPECT_EQ(k.akarusa, want[4]);
}

// A failed ASSERT leaves just this helper, not the calling test; here it keeps a null table from
// being read.
void ExpectStages(const Hoshibako& box, const std::array<std::array<int32_t, 5>, 5>& want) {
    ASSERT_NE(box.kayaku, nullptr);
    for (int k = 0; k < kStagesPerStar; ++k) ExpectStage(box.kayaku[k], want[k], k);
}

// The expected values are x, y, z, distance and layer number. The box is compared by address, so a
// copy with equal content would not pass.
void ExpectPlacement(const Sorbelhoshi& p, std::array<int32_t, 5> want, const Hoshibako* box) {
    EXPECT_EQ(p.position.x, want[0]);
    EXPECT_EQ(p.position.y, want[1]);
    EXPECT_EQ(p.position.z, want[2]);
    EXPECT_EQ(p.distance, want[3]);
    EXPECT_EQ(p.sou, want[4]);
    EXPECT_EQ(p.pHoshibako, box);
}

// A star box has nothing of a body.
void ExpectPlainStarBox(const Hoshibako& box) {
    EXPECT_EQ(box.jumyou, 0);
    EXPECT_EQ(box.numberHoshi, 0);
    EXPECT_EQ(box.pSorbelhoshi, nullptr);
    EXPECT_EQ(box.numberHiki, 0);
    EXPECT_EQ(box.HikiNo, nullptr);
    EXPECT_EQ(box.wariyaku, 0);
    EXPECT_EQ(box.tamakawa, 0);
}

// Stages of a star without any gunpowder: colour and kind are kNoStage, not 0, because 0 is a real
// value in both fields.
constexpr std::array<int32_t, 5> kNone{kNoStage, kNoStage, 0, 0, 0};
// Unused stages behind the last layer of a star that does have gunpowder.
constexpr std::array<int32_t, 5> kZero{0, 0, 0, 0, 0};

// A round 8 号 shell of two layers and two tail stars:
//   star A (掛星, 5 号, fuse 3): red (burn 4, blink 1, brightness 6), gold: two stages, price 123
//   star B (小割, 3 号): no gunpowder
//   star C (先割, 12 号): gold, gold (brightness 7), silver
//   inner layer: A on the equator at (78, 0), A on the ring of height 39 at (156, -78)
//   outer layer: B at (-100, 50), C at (0, 120)
//   tail: D (竜) orange, E (蜂) gold
class GoldenShell : public ::testing::Test {
  protected:
    // The counts 2, 1 and 1 add up to the four stars placed on the rings, so the record can hold
    // them all; PlacementsStopAtTheShellsStarCount breaks this balance on purpose.
    void SetUp() override {
        shell.type = TTamaType::Warimono;
        shell.size = 8;
        shell.wariyaku = 4;
        shell.ageyaku = 6;
        shell.tamakawa = 7;
        shell.doukasen = 3;
        shell.angle = 2;
        // A layer lists colour, brightness, blink, burn. Values left out come out as brightness 5,
        // blink 0 and burn 5, as the gold stage shows in the record.
        model::TStar a = MakeStar(1, TStarType::STAR_KAKEBOSHI, 5,
                                  {{C(TKayakuColor::Red), 6, 1, 4}, {C(TKayakuColor::Gold)}});
        a.fuseNumber = 3;
        a.price = 123;
        const model::TStar b = MakeStar(2, TStarType::STAR_KOWARI, 3, {});
        const model::TStar c = MakeStar(
            3, TStarType::STAR_SAKIWARI, 12,
            {{C(TKayakuColor::Gold)}, {C(TKayakuColor::Gold), 7}, {C(TKayakuColor::Silver)}});
        AddEntry(shell, a, 2);
        AddEntry(shell, b, 1);
        AddEntry(shell, c, 1);
        // Layers are added from the inside out, while the record numbers them from the outside in:
        // this one becomes 2 and the next one 1.
        const size_t inner = AddLayer(shell, 40);
        // The number after the ring is the index in the star list (0 is A, 1 is B, 2 is C),
        // followed by the editor's x and y; the ring's height supplies z.
        Place(shell, AddRing(shell, inner, 0), 0, 78, 0);
        Place(shell, AddRing(shell, inner, 39), 0, 156, -78);
        const size_t outer = AddLayer(shell, 100);
        model::TSlot& equator = AddRing(shell, outer, 0);
        Place(shell, equator, 1, -100, 50);
        Place(shell, equator, 2, 0, 120);
        shell.tailStars.push_back(std::make_unique<model::TStar>(
            MakeStar(4, TStarType::STAR_RYU, 5, {{C(TKayakuColor::Orange)}})));
        shell.tailStars.push_back(std::make_unique<model::TStar>(
            MakeStar(5, TStarType::STAR_HACHI, 5, {{C(TKayakuColor::Gold)}})));
        // Expected prices come from the stars' own Price(), so the test checks the sum in the
        // record without pinning the price rule.
        tailPrices = shell.tailStars[0]->Price() + shell.tailStars[1]->Price();
        priceB = b.Price();
        priceC = c.Price();
    }

    TSorbelTama shell;
    int32_t tailPrices = 0;
    int32_t priceB = 0;
    int32_t priceC = 0;
};

TEST_F(GoldenShell, RecordHoldsEveryFieldAsTheEngineReadsIt) {
    auto record = BuildShellRecord(&shell);
    ASSERT_NE(record, nullptr);
    // Everything read below points into the record, which must therefore stay alive to the end of
    // the test.
    const Sorbeldama& dama = *record->get();
    EXPECT_EQ(dama.juryou, 0);
    EXPECT_EQ(dama.ageyaku, 6);
    EXPECT_EQ(dama.angle, 2);
    EXPECT_EQ(dama.pMainHoshi, nullptr);
    // A keeps its known price; the others are priced (and remember it).
    EXPECT_EQ(dama.value, 2 * 123 + priceB + priceC + tailPrices);
    // Building the record writes to the shell: a star without a price gets one stored.
    EXPECT_EQ(shell.stars[1]->star->price, priceB);

    // Root: centre of the shell, as many layers as it has.
    ASSERT_NE(dama.pSorbeldama, nullptr);
    const Hoshibako* body = dama.pSorbeldama->pHoshibako;
    ASSERT_NE(body, nullptr);
    ExpectPlacement(*dama.pSorbeldama, {0, -100, 0, 0, 2}, body);

    // Body.
    EXPECT_EQ(body->jumyou, 0);
    EXPECT_EQ(body->doukasen, 3);
    EXPECT_EQ(body->size, 5);     // 8 号
    EXPECT_EQ(body->syurui, 32);  // 割物
    // The body does not own its single stage; all bodies point to one shared stage, hence the
    // comparison of addresses.
    EXPECT_EQ(body->kayaku, SharedBodyStage());
    ExpectStage(*body->kayaku, {0, kNoStage, 256, 0, 0}, 0);
    EXPECT_EQ(body->bSakiwari, 0);
    EXPECT_EQ(body->wariyaku, 4);
    EXPECT_EQ(body->tamakawa, 7);
    // Two of A, one of B, one of C.
    ASSERT_EQ(body->numberHoshi, 4);
    ASSERT_NE(body->pSorbelhoshi, nullptr);

    // Star boxes: one per star-list entry, reached through the placements.
    const Hoshibako* a = body->pSorbelhoshi[0].pHoshibako;
    ASSERT_NE(a, nullptr);
    // The boxes form one array in star-list order. The first placement belongs to entry 0, so its
    // box is the start of that array.
    const Hoshibako* b = a + 1;
    const Hoshibako* c = a + 2;
    // Placements in thousandths of the radius (divisor 156 for 8 号); the inner layer is layer 2.
    ExpectPlacement(body->pSorbelhoshi[0], {500, 0, 0, 500, 2}, a);
    // x is 156 × 1000 / 156 = 1000, y is -500 and z is 39 × 1000 / 156 = 250. The length would be
    // about 1146, but only the distance is held at 1000; the coordinates keep their values.
    ExpectPlacement(body->pSorbelhoshi[1], {1000, -500, 250, 1000, 2}, a);  // 1146 capped
    // -100 × 1000 / 156 is -641.03 and 50 × 1000 / 156 is 320.5, and both lose their fraction
    // toward zero.
    ExpectPlacement(body->pSorbelhoshi[2], {-641, 320, 0, 716, 1}, b);      // truncated
    ExpectPlacement(body->pSorbelhoshi[3], {0, 769, 0, 769, 1}, c);

    // Spark slots: A's gold is slot 0 (shared by both A), B has none, C's gold-gold-silver is a
    // later row: the second gold repeats, so slots 1-2.
    ASSERT_NE(body->HikiNo, nullptr);
    // One number per placement, not per box: the first slot of the star's pattern, or -1 without
    // sparks.
    EXPECT_EQ(body->HikiNo[0], 0);
    EXPECT_EQ(body->HikiNo[1], 0);
    EXPECT_EQ(body->HikiNo[2], -1);
    EXPECT_EQ(body->HikiNo[3], 1);
    // One slot for A plus two for C. C's golds differ in brightness, which would count in the
    // first row (three slots) but does not in a later one.
    EXPECT_EQ(body->numberHiki, 3);

    EXPECT_EQ(a->doukasen, 3);
    EXPECT_EQ(a->size, 2);    // 5 号
    EXPECT_EQ(a->syurui, 9);  // 掛星
    EXPECT_EQ(a->bSakiwari, 0);
    ExpectPlainStarBox(*a);
    // Two layers fill two stages and the remaining three stay zero.
    ExpectStages(*a, {{{0, 1, 4, 1, 6}, {1, 0, 5, 0, 5}, kZero, kZero, kZero}});

    EXPECT_EQ(b->doukasen, 2);
    EXPECT_EQ(b->size, 0);     // 3 号
    EXPECT_EQ(b->syurui, 13);  // 小割
    ExpectPlainStarBox(*b);
    // Without a layer all five stages are marked as missing, unlike the zeros behind A's last
    // layer.
    ExpectStages(*b, {{kNone, kNone, kNone, kNone, kNone}});

    EXPECT_EQ(c->size, 0);  // 12 号 is no size of the table
    // 先割 has no kind of its own here: it shares 9 with 掛星 and is told apart by bSakiwari alone.
    EXPECT_EQ(c->syurui, 9);
    EXPECT_EQ(c->bSakiwari, 1);
    ExpectPlainStarBox(*c);
    ExpectStages(*c, {{{1, 0, 5, 0, 5}, {1, 0, 5, 0, 7}, {3, 0, 5, 0, 5}, kZero, kZero}});

    // Tail body: placements name only their star box; E (蜂) takes no spark slot.
    const Hoshibako* tail = dama.pKyokudou;
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->doukasen, 0);
    EXPECT_EQ(tail->size, 0);
    EXPECT_EQ(tail->syurui, 0);
    // The tail body has no stage, not even the shared one of the main body.
    EXPECT_EQ(tail->kayaku, nullptr);
    EXPECT_EQ(tail->wariyaku, 0);
    ASSERT_EQ(tail->numberHoshi, 2);
    // Slots of the tail are numbered apart from the main body, so D starts at 0 again although the
    // body has used three.
    EXPECT_EQ(tail->numberHiki, 1);
    ASSERT_NE(tail->HikiNo, nullptr);
    EXPECT_EQ(tail->HikiNo[0], 0);
    // Gold would take a slot in A, so it is the star's kind that keeps E out.
    EXPECT_EQ(tail->HikiNo[1], -1);
    const Hoshibako* d = tail->pSorbelhoshi[0].pHoshibako;
    const Hoshibako* e = tail->pSorbelhoshi[1].pHoshibako;
    ExpectPlacement(tail->pSorbelhoshi[0], {0, 0, 0, 0, 0}, d);
    ExpectPlacement(tail->pSorbelhoshi[1], {0, 0, 0, 0, 0}, e);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(d->syurui, 12);
    EXPECT_EQ(e->syurui, 2);
    ExpectStages(*d, {{{0, 0, 5, 0, 5}, kZero, kZero, kZero, kZero}});
    ExpectPlainStarBox(*d);
}

// Switch 1 turns (x, y, z) into (z, y, -x) and switch 2 into (x, z, -y). For (1000, -500, 250)
// that gives (250, -500, -1000) and (1000, 250, 500). Another shell type ignores the switch.
TEST_F(GoldenShell, DirectionSwitchTurnsRoundShellsOnly) {
    struct Case {
        TTamaType type;
        int32_t direction;
        std::array<int32_t, 3> want;  // star at (156, -78) on the ring of height 39
    };
    for (const Case& c : {Case{TTamaType::Warimono, 0, {1000, -500, 250}},
                          Case{TTamaType::Warimono, 1, {250, -500, -1000}},
                          Case{TTamaType::Warimono, 2, {1000, 250, 500}},
                          Case{TTamaType::Katamono, 1, {1000, -500, 250}}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " switch " << c.direction);
        shell.type = c.type;
        shell.direction = c.direction;
        auto record = BuildShellRecord(&shell);
        ASSERT_NE(record, nullptr);
        const Sorbelhoshi& p = record->get()->pSorbeldama->pHoshibako->pSorbelhoshi[1];
        EXPECT_EQ(p.position.x, c.want[0]);
        EXPECT_EQ(p.position.y, c.want[1]);
        EXPECT_EQ(p.position.z, c.want[2]);
        EXPECT_EQ(p.distance, 1000);
        // The root's layer count follows the type as well: the same two layers count as 2 for 割物
        // and as 1 for the other type.
        EXPECT_EQ(record->get()->pSorbeldama->sou, c.type == TTamaType::Warimono ? 2 : 1);
    }
}

TEST_F(GoldenShell, PlacementsStopAtTheShellsStarCount) {
    // Now 1 + 1 + 1 = 3 placements fit. They are filled in ring order, inner layer first, so both
    // A stay and the last star placed drops out.
    shell.stars[0]->count = 1;  // the list counts 3 stars, the rings hold 4
    auto record = BuildShellRecord(&shell);
    ASSERT_NE(record, nullptr);
    const Hoshibako& body = *record->get()->pSorbeldama->pHoshibako;
    ASSERT_EQ(body.numberHoshi, 3);
    EXPECT_EQ(body.pSorbelhoshi[2].position.x, -641);  // B still third; C left out
    EXPECT_EQ(body.HikiNo[2], -1);
    EXPECT_EQ(body.numberHiki, 1);  // C's pattern never counted
}

TEST_F(GoldenShell, EngineWrittenSubStarsAreNeverFreedByTheRecord) {
    // Static arrays stand for tables the engine hangs into a star box. They are no heap memory, so
    // an attempt to free them is caught.
    static Sorbelhoshi engineStars[2];
    static int32_t engineHiki[2] = {0, 1};
    auto record = BuildShellRecord(&shell);
    ASSERT_NE(record, nullptr);
    // Placement 2 is B, a star whose box had no tables before.
    Hoshibako* b = record->get()->pSorbeldama->pHoshibako->pSorbelhoshi[2].pHoshibako;
    b->numberHoshi = 2;
    b->pSorbelhoshi = engineStars;
    b->numberHiki = 2;
    b->HikiNo = engineHiki;
    record.reset();  // the sanitizer fails a free of the engine's tables
    // The shared stage is still readable, so the record has not freed that either.
    EXPECT_EQ(SharedBodyStage()->syurui, kNoStage);
}

TEST(ShellRecord, SizesAndDivisorsOfSmallShells) {
    struct Case {
        int32_t size;
        int32_t sizeCode;
        int32_t x;  // editor x of a star on the equator
        int32_t want;
    };
    // The x that gives 1000 is the divisor: 58 for 3 号 and 97 for 5 号, while 10, 12 and 50 号 share
    // 156. A size missing from the table, such as 12, gets code 0 but still uses 156.
    for (const Case& c : {Case{3, 0, 58, 1000}, Case{5, 2, 97, 1000}, Case{10, 7, 78, 500},
                          Case{12, 0, 78, 500}, Case{50, 12, -156, -1000}}) {
        SCOPED_TRACE(c.size);
        TSorbelTama shell;
        shell.type = TTamaType::Warimono;
        shell.size = c.size;
        // A star without gunpowder is enough for a record; what counts is that the shell has
        // stars.
        AddEntry(shell, MakeStar(1, TStarType::STAR_KAKEBOSHI, 3, {}), 1);
        Place(shell, AddRing(shell, AddLayer(shell, 10), 0), 0, c.x, 0);
        auto record = BuildShellRecord(&shell);
        ASSERT_NE(record, nullptr);
        const Hoshibako& body = *record->get()->pSorbeldama->pHoshibako;
        EXPECT_EQ(body.size, c.sizeCode);
        EXPECT_EQ(body.pSorbelhoshi[0].position.x, c.want);
        // On the equator with y 0 the distance is just the size of x.
        EXPECT_EQ(body.pSorbelhoshi[0].distance, std::abs(c.want));
    }
}

TEST(ShellRecord, ShellWithoutStarsGivesNoRecordAndAnEmptyLaunch) {
    TSorbelTama empty;
    empty.type = TTamaType::Warimono;
    EXPECT_EQ(BuildShellRecord(&empty), nullptr);
    EXPECT_EQ(BuildShellRecord(nullptr), nullptr);
    EXPECT_EQ(model::bridge::ShellStarCost(nullptr), 0);

    model::bridge::ShowTree tree(ShowKind::WorkshopTest, 1);
    // False reports that no record was made; the launch stays in the tree with all fields zero, so
    // later indexes do not move.
    EXPECT_FALSE(tree.SetShell(0, &empty));
    const tagSorbel& launch = tree.Launch(0);
    EXPECT_EQ(launch.pTama, nullptr);
    EXPECT_EQ(std::tie(launch.x, launch.y, launch.z, launch.time, launch.shikakeNo),
              std::make_tuple(0, 0, 0, 0, 0));
    const ShowRequest& request = *tree.Request();
    EXPECT_EQ(request.numberEntry, 1);
    // The request and the entry point into the tree itself, so the tree has to live as long as the
    // engine uses them.
    EXPECT_EQ(request.pEntry, &tree.Entry());
    EXPECT_EQ(request.reserved, 0);
    EXPECT_EQ(request.kind, 7);
    EXPECT_EQ(tree.Entry().numberLaunch, 1);
    EXPECT_EQ(tree.Entry().pLaunch, &launch);
}

// Counts of 3 and 2 still give two placements, each pointing to its own box. Positions stay zero,
// and no spark slots are counted although the second entry holds gold.
TEST(ShellRecord, SetPieceBodyHasOnePlacementPerStarListEntry) {
    TSorbelTama piece;
    piece.type = TTamaType::Shikake;
    AddEntry(piece, MakeStar(1, TStarType::STAR_KAKEBOSHI, 5, {{6}}), 3);
    AddEntry(piece, MakeStar(2, TStarType::STAR_KAKEBOSHI, 5, {{8}}), 2);
    auto record = BuildShellRecord(&piece);
    ASSERT_NE(record, nullptr);
    const Sorbelhoshi& root = *record->get()->pSorbeldama;
    EXPECT_EQ(root.sou, 1);
    const Hoshibako& body = *root.pHoshibako;
    EXPECT_EQ(body.syurui, 32);
    ASSERT_EQ(body.numberHoshi, 2);
    EXPECT_EQ(body.numberHiki, 0);
    const Hoshibako* first = body.pSorbelhoshi[0].pHoshibako;
    for (int i = 0; i < 2; ++i) {
        ExpectPlacement(body.pSorbelhoshi[i], {0, 0, 0, 0, 0}, first + i);
        EXPECT_EQ(body.HikiNo[i], 0);
    }
    EXPECT_EQ(first[1].kayaku[0].color, 1);  // the second entry's gold
}

TEST(ShellRecord, PokamonoStarsGetRandomPositionsInTheUpperHalfBall) {
    TSorbelTama shell;
    shell.type = TTamaType::Pokamono;
    shell.size = 5;
    AddEntry(shell, MakeStar(1, TStarType::STAR_KAKEBOSHI, 3, {{1}}), 30);
    model::TSlot& ring = AddRing(shell, AddLayer(shell, 0), 0);
    // The stars are placed on a diagonal line; none of this may show in the record, which draws
    // its own positions for this type.
    for (int i = 0; i < 30; ++i) Place(shell, ring, 0, i, i);
    // Seeded once for both builds: the second one goes on in the same sequence, so its positions
    // must differ, while the whole test repeats exactly.
    model::MainRandom::SetSeed(12345);
    auto first = BuildShellRecord(&shell);
    auto second = BuildShellRecord(&shell);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
    int differing = 0;
    for (int i = 0; i < 30; ++i) {
        const Sorbelhoshi& p = first->get()->pSorbeldama->pHoshibako->pSorbelhoshi[i];
        const Sorbelhoshi& q = second->get()->pSorbeldama->pHoshibako->pSorbelhoshi[i];
        EXPECT_GE(p.position.z, 0);
        EXPECT_GE(p.distance, 0);
        EXPECT_LE(p.distance, 999);
        const double length = std::hypot(p.position.x, p.position.y, p.position.z);
        // Coordinates are whole numbers, so their length can miss the drawn distance by a little.
        EXPECT_NEAR(length, p.distance, 1.5);
        EXPECT_EQ(p.sou, 1);
        seen.insert({p.position.x, p.position.y, p.position.z});
        if (p.position.x != q.position.x || p.position.y != q.position.y) ++differing;
    }
    // Rounded positions may coincide by chance, so a few equal ones out of 30 are allowed here and
    // in the comparison of the two builds.
    EXPECT_GT(seen.size(), 25u);
    EXPECT_GT(differing, 25);
}

}  // namespace
