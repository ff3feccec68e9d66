// Show scoring: the totals of every rating mode, entries made distinct, the rival's win, set
// pieces in a scored programme, and the dominant stars written into the caller's own tree.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "gradex/Gradex.hpp"
#include "simulation/scoring/ScoreShowEntries.hpp"

using simulation::ShowScorer;

namespace {

// A round shell of `stars` plain stars in layer 1 and `others` bee stars in layer 2.
struct Shell {
    // The fixture wires itself up from the inside out: stages, star boxes, placements, body, root,
    // then the shell that a launch points at. Every link is a raw pointer into this same object,
    // so a Shell must outlive each Programme and entry that refers to it.
    Shell(int32_t stars, int32_t wariyaku, int32_t others = 0) {
        plainStages.fill(Kayaku{1, 1, 5, 0, 6});
        beeStages.fill(Kayaku{2, 0, 5, 0, 6});
        plain.syurui = 9;
        plain.size = 2;
        plain.kayaku = plainStages.data();
        bee.syurui = 2;
        bee.size = 2;
        bee.kayaku = beeStages.data();
        for (int32_t i = 0; i < stars + others; ++i) {
            Sorbelhoshi p;
            p.position = {0, -900, 0};
            p.distance = 900;
            // The first `stars` placements go to layer 1 and the rest to layer 2. Shell(60, 7, 40)
            // makes indices 0 to 59 plain and 60 to 99 bee.
            p.sou = i < stars ? 1 : 2;
            p.pHoshibako = i < stars ? &plain : &bee;
            placements.push_back(p);
            hiki.push_back(-1);
        }
        body.syurui = 32;
        body.size = 2;
        body.doukasen = 4;
        body.wariyaku = wariyaku;
        body.tamakawa = 5;
        // The count and the two data() pointers are taken only after the loop, because a later
        // push_back could reallocate the vectors and leave the body pointing at freed memory.
        body.numberHoshi = static_cast<int32_t>(placements.size());
        body.pSorbelhoshi = placements.data();
        body.HikiNo = hiki.data();
        root.position = {0, -100, 0};
        // Follows the highest layer number in use, so a shell with bee stars has 2 here.
        root.sou = others > 0 ? 2 : 1;
        root.pHoshibako = &body;
        dama.pSorbeldama = &root;
        dama.ageyaku = 5;
        dama.angle = 2;
        dama.value = 100;
    }
    // A copy would keep pointers into the source's members. Deleting the copy operations also
    // leaves no implicit move, so a Shell stays where it was built.
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    std::array<Kayaku, 5> plainStages{}, beeStages{};
    Hoshibako plain, bee, body;
    std::vector<Sorbelhoshi> placements;
    std::vector<int32_t> hiki;
    Sorbelhoshi root;
    Sorbeldama dama;
};

struct Programme {
    explicit Programme(std::vector<Sorbeldama*> shells) {
        int32_t t = 0;
        for (Sorbeldama* s : shells) {
            tagSorbel l;
            // The step is added before the assignment, so launches come at 300, 600, 900 and so
            // on, never at 0.
            l.time = t += 300;
            l.pTama = s;
            launches.push_back(l);
        }
        entry.numberLaunch = static_cast<int32_t>(launches.size());
        // Set once the vector has stopped growing. Tests copy `entry` into lists of their own, and
        // such a copy still points into this `launches`, so the Programme has to stay alive while
        // the copy is scored.
        entry.pLaunch = launches.data();
    }
    std::vector<tagSorbel> launches;
    ShowEntry entry;
};

// A scorer whose fields hold sentinel values, to see what scoring leaves alone.
ShowScorer Marked() {
    ShowScorer s;
    // These nine assignments have to cover whatever Fields() compares. A field left out would hold
    // its default and could hide a write or a missing reset.
    s.burstPower = s.openingPosition = s.starPrice = s.starScore = -77;
    s.layerCombination = s.bonus = s.fireworksCombination = s.timing = s.starNumber = -77;
    return s;
}

}  // namespace

TEST(ShowScorerTotal, EveryModeFromTheSameFields) {
    ShowScorer s;
    s.burstPower = 50;            // f0
    s.openingPosition = 30;       // f1
    s.starPrice = 7;              // f2
    s.starScore = 15;             // f3
    s.layerCombination = 4;       // f4
    s.bonus = 3;                  // f5
    s.fireworksCombination = 12;  // f6
    s.timing = 18;                // f7
    s.starNumber = 0;             // f8
    // Divisions drop the remainder, so 15×30/20 counts as 22 and mode 0 gives 68. Modes 5, 6, 7
    // and 9 give 50 + 30 + 0 = 80; the cap of 79 stays out of it because starNumber is not
    // negative.
    const std::pair<int32_t, int32_t> expected[] = {
        {0, 20 + 12 + 7 + 22 + 4 + 3},  // 50×24/60, 30×16/40, f2, 15×30/20, f4, f5
        {1, 68},
        {2, 15 + 9 + 21 + 24 + 18},  // 50×18/60, 30×12/40, 3f2, 2f6, f7
        {3, 10 + 6 + 14 + 24 + 18},
        {4, 0},
        {5, 80},
        {6, 80},
        {7, 80},
        {8, 0},
        {9, 80},
        {10, 0},
        {11, 0},
    };
    for (const auto& [mode, total] : expected) EXPECT_EQ(s.Total(mode), total) << "mode " << mode;
}

TEST(ShowScorerTotal, EdgesOfTheTotals) {
    ShowScorer s;
    EXPECT_EQ(s.Total(0), 0);  // f0 + f1 = 0 gives 0 whatever the rest
    // By its share alone this would bring 20×30/20 = 30, which is what mode 1 returns below.
    s.starScore = 20;
    EXPECT_EQ(s.Total(0), 0);
    EXPECT_EQ(s.Total(1), 30);  // mode 1 has no such test

    // An appraisal: base 40, closeness 20 (|−20|), 45 stars: 40 + 20 − 5.
    s = ShowScorer{};
    s.burstPower = 40;
    s.openingPosition = 20;
    s.starNumber = -5;
    EXPECT_EQ(s.Total(5), 55);
    // The plain sum is 90 + 20 − 5 = 105, cut to 79.
    s.burstPower = 90;  // fewer than 50 stars cannot reach 80
    EXPECT_EQ(s.Total(5), 79);
    // The plain sum is 2 + 0 − 40 = −38, lifted to 1.
    s.burstPower = 2;
    s.openingPosition = 0;
    s.starNumber = -40;
    EXPECT_EQ(s.Total(5), 1);  // at least 1
    // The zero base has to be tested apart from the lower bound, which would otherwise turn this
    // sum of 0 into 1.
    s.starNumber = 0;
    s.burstPower = 0;
    EXPECT_EQ(s.Total(5), 0);  // a base of 0 scores 0

    s = ShowScorer{};
    s.burstPower = 1;
    s.layerCombination = -50;
    EXPECT_EQ(s.Total(1), 0);  // never negative
}

TEST(ScoreShowEntries, WorkshopTestGets100AndDominantStarsOnly) {
    Shell shell(60, 5), second(60, 5);
    Programme p({&shell.dama, &second.dama});
    p.launches[1].shikakeNo = 1;  // a set piece gets no dominant star here
    ShowRequest request{1, &p.entry, 0, 7};
    ShowScorer scorer = Marked();
    uint16_t rivalWon = 0;
    simulation::ScoreShowEntries(&request, 7, scorer, rivalWon);
    EXPECT_EQ(p.entry.result, 100);
    EXPECT_EQ(shell.dama.pMainHoshi, &shell.plain);  // a star box of the caller's own tree
    EXPECT_EQ(second.dama.pMainHoshi, nullptr);
    // In this mode no field is written, not even reset, so the sentinels survive the call.
    EXPECT_EQ(scorer.Fields(), Marked().Fields());
    EXPECT_EQ(rivalWon, 0);
}

TEST(ScoreShowEntries, AppraisalOfABurstWithoutPowerScoresZero) {
    Shell dud(60, 0);  // burst charge 0: base 0
    Programme p({&dud.dama});
    ShowRequest request{1, &p.entry, 0, 5};
    ShowScorer scorer;
    uint16_t rivalWon = 0;
    simulation::ScoreShowEntries(&request, 5, scorer, rivalWon);
    EXPECT_EQ(scorer.burstPower, 0);
    EXPECT_EQ(p.entry.result, 0);
    // The dominant star is written even though the total is 0.
    EXPECT_EQ(dud.dama.pMainHoshi, &dud.plain);
}

TEST(ScoreShowEntries, AppraisalMatchesTheRiseScore) {
    Shell shell(45, 5);
    Programme p({&shell.dama});
    ShowRequest request{1, &p.entry, 0, 5};
    ShowScorer scorer;
    uint16_t rivalWon = 0;
    simulation::ScoreShowEntries(&request, 5, scorer, rivalWon);
    int32_t base = 0, closeness = 0;
    // The literals repeat what Shell(45, 5) sets up, such as fuse 4 and type 32, so a change to
    // the fixture's values must be carried over here.
    GetScore(&base, &closeness, 5, 5, 5, 4, 5, 2, 32);
    // With a base of 0 the result would be 0 whatever the closeness, and the sum expected at the
    // end would not apply.
    ASSERT_GT(base, 0);
    EXPECT_EQ(scorer.burstPower, base);
    EXPECT_EQ(scorer.openingPosition, closeness < 0 ? -closeness : closeness);
    EXPECT_EQ(scorer.starNumber, -5);
    // Only the upper limit is modelled. The lower bound of 1 is left out, so the formula needs
    // base and closeness to add up to at least 6.
    EXPECT_EQ(p.entry.result, std::min(base + scorer.openingPosition - 5, 79));
}

TEST(ScoreShowEntries, EqualResultsAreMadeDistinct) {
    for (const int32_t entries : {2, 3}) {
        Shell shell(60, 5);
        // The copied entries point into these programmes' launches, so they are kept until scoring
        // is over; unique_ptr keeps each Programme in place as the vector grows.
        std::vector<std::unique_ptr<Programme>> programmes;
        std::vector<ShowEntry> list;
        for (int32_t i = 0; i < entries; ++i) {
            programmes.push_back(
                std::make_unique<Programme>(std::vector<Sorbeldama*>{&shell.dama}));
            list.push_back(programmes.back()->entry);
        }
        ShowRequest request{entries, list.data(), 0, 6};
        ShowScorer scorer;
        uint16_t rivalWon = 0;
        simulation::ScoreShowEntries(&request, 6, scorer, rivalWon);
        const int32_t r = list[0].result;
        EXPECT_GT(r, 0);
        // All entries fire the same shell and so tie at r. Three entries must end as r, r + 1, r +
        // 2: the last has to clear the raised second one as well as the first.
        for (int32_t i = 1; i < entries; ++i) EXPECT_EQ(list[i].result, r + i) << entries;
    }
}

TEST(ScoreShowEntries, RivalWinsWhenThePlayerScoresBelow) {
    Shell weak(60, 1), strong(60, 7, 40);
    Programme player({&weak.dama}), rival({&strong.dama, &strong.dama});
    std::array<ShowEntry, 3> list{player.entry, rival.entry, player.entry};
    ShowRequest request{3, list.data(), 0, 3};
    ShowScorer scorer;
    uint16_t rivalWon = 0;
    simulation::ScoreShowEntries(&request, 3, scorer, rivalWon);
    // Scoring writes the reduced count back into the caller's request.
    EXPECT_EQ(request.numberEntry, 2);
    EXPECT_EQ(list[2].result, 0);  // only player and rival are scored
    // The flag checked next means something only if the rival really scored higher, so the test
    // stops here otherwise.
    ASSERT_LT(list[0].result, list[1].result);
    EXPECT_EQ(rivalWon, 1);

    // Entries swapped: the player wins.
    std::array<ShowEntry, 2> swapped{rival.entry, player.entry};
    ShowRequest second{2, swapped.data(), 0, 3};
    // Cleared by hand, so the check below shows that the call does not set the flag, not that it
    // resets an old one.
    rivalWon = 0;
    simulation::ScoreShowEntries(&second, 3, scorer, rivalWon);
    EXPECT_EQ(rivalWon, 0);

    // A request of one entry is never read beyond it.
    ShowEntry alone = player.entry;
    ShowRequest single{1, &alone, 0, 3};
    simulation::ScoreShowEntries(&single, 3, scorer, rivalWon);
    EXPECT_EQ(single.numberEntry, 1);
    EXPECT_EQ(rivalWon, 0);
}

TEST(ScoreShowEntries, SetPieceCountsInFullForTheRiseSums) {
    // The set piece is a shell of its own, so a dominant star found on it cannot have come from
    // the ordinary launch.
    Shell shell(60, 5), piece(60, 5);
    Programme alone({&shell.dama});
    Programme withPiece({&shell.dama, &piece.dama});
    withPiece.launches[1].shikakeNo = 1;

    ShowScorer single, mixed;
    single.Collect(alone.entry, 0);
    mixed.Collect(withPiece.entry, 0);
    // The set piece enters the average as 100, with integer division: a single value of 41 would
    // give (41 + 100) / 2 = 70.
    EXPECT_EQ(mixed.burstPower, (single.burstPower + 100) / 2);
    EXPECT_EQ(mixed.openingPosition, (single.openingPosition + 100) / 2);
    EXPECT_EQ(mixed.starNumber, (single.starNumber + 100) / 2);
    // The star sums take set pieces in as well, and give them their dominant star.
    EXPECT_EQ(piece.dama.pMainHoshi, &piece.plain);
}

TEST(ScoreShowEntries, CombinationAndTimingOnlyForProgrammeKinds) {
    Shell shell(60, 5);
    Programme p({&shell.dama, &shell.dama, &shell.dama});
    ShowScorer scorer = Marked();
    scorer.Collect(p.entry, 0);
    // Collect does not clear these two for kind 0, so a scorer used again carries them over from
    // its previous entry.
    EXPECT_EQ(scorer.fireworksCombination, -77);  // kept from before
    EXPECT_EQ(scorer.timing, -77);
    scorer.Collect(p.entry, 2);
    EXPECT_EQ(scorer.fireworksCombination, GetFireworksCombinationScore(&p.entry));
    EXPECT_EQ(scorer.timing, GetShootingTimingScore(&p.entry, 2));
    scorer.Collect(p.entry, 8);
    // Kind 8 is timed with 3 as the second argument, while kind 2 passes its own number.
    EXPECT_EQ(scorer.timing, GetShootingTimingScore(&p.entry, 3));
}

TEST(ScoreShowEntries, EntryWithoutLaunchesScoresZero) {
    ShowEntry empty;
    ShowRequest request{1, &empty, 0, 0};
    ShowScorer scorer = Marked();
    uint16_t rivalWon = 0;
    simulation::ScoreShowEntries(&request, 0, scorer, rivalWon);
    EXPECT_EQ(empty.result, 0);
    // Unlike the workshop test, an empty entry does reset the fields: every sentinel gives way to
    // its default.
    EXPECT_EQ(scorer.Fields(), ShowScorer{}.Fields());
    simulation::ScoreShowEntries(nullptr, 0, scorer, rivalWon);  // no request: nothing
}
