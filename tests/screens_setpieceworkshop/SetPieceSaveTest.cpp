// Saving a set piece into the shell warehouse: the file, its thumbnail (also rebuilt from the file
// when the picture is gone), the save question, and the names and files that a save must never
// destroy: a read-only file, a shell of another kind, another set piece only on the player's word.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/shells/SorbelSoko.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/BinIo.hpp"
#include "tests/model_shells/ShellFixtures.hpp"
#include "tests/screens_setpieceworkshop/SetPieceFixture.hpp"

namespace {

using namespace setpiece_test;
using platform::dialog::Result;

std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool DialogSaid(const std::string& part) {
    for (const auto& box : platform::dialog::RecordedForTest()) {
        if (box.text.find(part) != std::string::npos) return true;
    }
    return false;
}

class ShikakeSaveTest : public SetPieceTest {
  protected:
    model::TSorbelSoko& Warehouse() { return *model::Asset->warehouse; }
    fs::path Folder() const { return model::FreeWarehouseFolder; }
    // 完成 with the save dialog answered `name` + ".sks" in the warehouse folder.
    void FinishAs(const std::string& name) {
        platform::forms::QueueFileDialogAnswersForTest({Folder() / (name + ".sks")});
        workshop->btnKanseiClick();
    }
    // A fresh workshop with a chain of `stars` stars.
    void NewPiece(int stars) {
        workshop = std::make_unique<TShikakeWorkshop>(host);
        host.workshop = workshop.get();
        workshop->MakeSorbel();
        TakeStar();
        for (int i = 0; i < stars; ++i) ClickAt({40 + 60 * i, 100});
        RightAt({10, 280});
        RightAt({10, 280});
    }
};

TEST_F(ShikakeSaveTest, AFinishedPieceGoesToTheWarehouseWithItsThumbnailAndReopensEqual) {
    ThreeInAChain();
    std::vector<model::TFireTime> times;
    for (int v = 0; v < 3; ++v) times.push_back(Work().GetFireTime(v));
    const double before = platform::binio::NowDateTime();
    FinishAs("三つ星");
    const double after = platform::binio::NowDateTime();
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(workshop->Work(), nullptr);  // the warehouse owns it now
    EXPECT_FALSE(workshop->Finishing());
    // 完成 skips the save question.
    EXPECT_FALSE(DialogSaid("保存しますか"));
    ASSERT_EQ(platform::forms::RecordedFileDialogsForTest().size(), 1u);
    EXPECT_EQ(platform::forms::RecordedFileDialogsForTest()[0].filter, "仕掛け花火 ファイル|*.sks");
    const fs::path file = model::PathIn(Folder(), "三つ星.sks");
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(Warehouse().Count(5), 1);
    model::TSokoSorbel* entry = Warehouse().GetItem(5, 0);
    EXPECT_EQ(entry->name, "三つ星");
    EXPECT_EQ(entry->TotalStarCount(), 3);
    EXPECT_FALSE(entry->GetThumbnail().isNull());
    // The stored piece is dated with the time it was saved.
    EXPECT_GE(entry->date, before);
    EXPECT_LE(entry->date, after);

    model::TShikakeSorbelWork reopened;
    ASSERT_TRUE(reopened.LoadByName(file));
    EXPECT_EQ(reopened.date, entry->date);
    ASSERT_EQ(reopened.VertexCount(), 3);
    EXPECT_EQ(reopened.Graph().SideCount(), 2);
    for (int v = 0; v < 3; ++v) EXPECT_EQ(reopened.GetFireTime(v), times[v]) << v;
    EXPECT_EQ(reopened.Getchakkaten(0), 0);

    // A warehouse that lost the picture rebuilds it from the set-piece file.
    const fs::path picture = model::PathIn(Folder(), "三つ星.bmp");
    ASSERT_TRUE(fs::exists(picture));
    fs::remove(picture);
    Warehouse().FreeThumbnails();
    EXPECT_FALSE(entry->GetThumbnail().isNull());
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "三つ星.bmp")));
    model::TSorbelSoko loaded;
    loaded.Load(Folder());
    ASSERT_EQ(loaded.Count(5), 1);
    EXPECT_FALSE(loaded.GetItem(5, 0)->GetThumbnail().isNull());
}

TEST_F(ShikakeSaveTest, SavingOverAReadOnlyFileKeepsTheWarehouseAndTheWorkshop) {
    ThreeInAChain();
    FinishAs("夜桜");
    const fs::path file = model::PathIn(Folder(), "夜桜.sks");
    const std::vector<char> before = Bytes(file);
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    NewPiece(2);
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Yes});  // overwrite it
    FinishAs("夜桜");
    EXPECT_TRUE(DialogSaid("を上書きしますか？"));
    EXPECT_TRUE(DialogSaid("は読取専用ファイルです。"));
    ASSERT_NE(workshop->Work(), nullptr);
    EXPECT_EQ(Work().name, "");
    EXPECT_EQ(Work().VertexCount(), 2);
    ASSERT_EQ(Warehouse().Count(5), 1);
    EXPECT_EQ(Warehouse().GetItem(5, 0)->TotalStarCount(), 3);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "夜桜.bmp")));
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ShikakeSaveTest, OverwritingReplacesOnlyTheSetPieceAndAnotherKindsNameIsRefused) {
    auto round = std::make_unique<model::TSorbelTama>();
    round->SetType(model::TTamaType::Warimono);
    round->name = "菊";
    ASSERT_NE(Warehouse().Add(std::move(round)), nullptr);
    ThreeInAChain();
    FinishAs("菊");
    EXPECT_TRUE(DialogSaid("菊は他の種類の花火玉に使われている名前です。"));
    ASSERT_NE(workshop->Work(), nullptr);
    EXPECT_EQ(Warehouse().Count(1), 1);
    EXPECT_EQ(Warehouse().Count(5), 0);
    EXPECT_FALSE(fs::exists(model::PathIn(Folder(), "菊.sks")));

    FinishAs("牡丹");
    ASSERT_EQ(Warehouse().Count(5), 1);
    // The same name again: No keeps everything, Yes replaces the set piece alone.
    NewPiece(2);
    platform::dialog::QueueAnswersForTest({Result::No});
    FinishAs("牡丹");
    EXPECT_NE(workshop->Work(), nullptr);
    EXPECT_EQ(Warehouse().GetItem(5, 0)->TotalStarCount(), 3);
    platform::dialog::QueueAnswersForTest({Result::Yes});
    FinishAs("牡丹");
    EXPECT_EQ(workshop->Work(), nullptr);
    ASSERT_EQ(Warehouse().Count(5), 1);
    EXPECT_EQ(Warehouse().GetItem(5, 0)->TotalStarCount(), 2);
    EXPECT_EQ(Warehouse().Count(1), 1);
    EXPECT_EQ(Warehouse().GetItem(1, 0)->name, "菊");
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "牡丹.sks")));
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "牡丹.bmp")));
}

TEST_F(ShikakeSaveTest, TheSaveQuestionAndTheDialogDecideWhetherTheWorkshopCloses) {
    // Nothing placed: nothing to ask.
    EXPECT_EQ(workshop->CheckSaveSorbel(), kGoOn);
    // A piece loaded for editing counts as changed and is asked about.
    ThreeInAChain();
    FinishAs("藤");
    auto work = std::make_unique<model::TShikakeSorbelWork>();
    ASSERT_TRUE(work->LoadByName(model::PathIn(Folder(), "藤.sks")));
    workshop->EditSorbel(std::move(work));
    EXPECT_FALSE(workshop->KanseiEnabled());
    EXPECT_TRUE(workshop->TestEnabled());
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Cancel});
    EXPECT_EQ(workshop->CheckSaveSorbel(), kKeep);
    EXPECT_TRUE(DialogSaid("保存しますか？"));
    platform::dialog::QueueAnswersForTest({Result::No});
    EXPECT_EQ(workshop->CheckSaveSorbel(), kGoOn);
    // Yes, then a cancelled dialog keeps the workshop.
    platform::dialog::QueueAnswersForTest({Result::Yes});
    platform::forms::QueueFileDialogAnswersForTest({std::nullopt});
    EXPECT_EQ(workshop->CheckSaveSorbel(), kKeep);
    EXPECT_NE(workshop->Work(), nullptr);
}

TEST_F(ShikakeSaveTest, UnlitStarsAreWarnedAboutBeforeASaveOrALaunch) {
    ThreeInAChain();
    ClickAt(kChain[0]);  // the only ignition point comes up
    RightAt({300, 250});
    ASSERT_FALSE(Work().isSetChakkaten(0));
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Abort});
    workshop->btnTestClick();
    EXPECT_TRUE(DialogSaid("火の着かない星が残っています"));
    EXPECT_TRUE(host.launchedNames.empty());
    EXPECT_EQ(host.shownAgain, 1);
    EXPECT_TRUE(host.enabled);
    platform::dialog::QueueAnswersForTest({Result::Ignore});
    workshop->btnTestClick();
    EXPECT_EQ(host.launchedNames.size(), 1u);
    platform::dialog::QueueAnswersForTest({Result::Abort});
    EXPECT_EQ(workshop->CheckSaveSorbel(), kKeep);
}

}  // namespace
