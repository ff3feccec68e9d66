// The programme warehouse, and the programme's entry operations.
#include "model/common/ScreenState.hpp"
#include "tests/model_programmes/ProgramFixture.hpp"
#include "tests/support/ProgramSaveTime.hpp"

using model::TProgram;
using model::TTamaType;
namespace fs = std::filesystem;

namespace {

// The file name and the programme name are given apart, since the tests need them to differ. A
// failed ASSERT here ends this helper but not the calling test.
void SaveNamed(const std::string& name, const fs::path& file) {
    TProgram programme;
    programme.name = name;
    programme.musicIndex = 2;
    programme.AddEntry(ProgramTest::Launch("玉", TTamaType::Warimono, 0, 5));
    ASSERT_EQ(programme.SaveToFile(file), model::WriteResult::Written);
}

}  // namespace

TEST_F(ProgramTest, WarehouseKeepsOneProgrammePerNameAndSkipsBadFiles) {
    const fs::path folder = model::FreeProgramFolder;
    SaveNamed("Show", folder / "a.prg");
    SaveNamed("SHOW", folder / "b.PRG");
    // Set by hand because saves made one after the other have nearly equal times; 2.0 against 1.0
    // makes a.prg the later.
    SetProgramSaveTime(folder / "a.prg", 2.0);
    SetProgramSaveTime(folder / "b.PRG", 1.0);
    SaveNamed("Other", folder / "c.prg");
    Write(folder / "d.prg", {1, 2, 3});
    SaveNamed("Ignored", folder / "e.txt");
    SaveNamed("Cut", folder / "f.prg");
    // The header stays whole, so a check of the header alone would let this file in.
    fs::resize_file(folder / "f.prg", fs::file_size(folder / "f.prg") - 4);  // its launch time

    model::TProgramSoko soko;
    ASSERT_EQ(soko.Count(), 2);
    EXPECT_EQ(soko.Items(0)->name, "Show") << "the one saved earlier of the same name is dropped";
    EXPECT_EQ(soko.Items(1)->name, "Other");
    EXPECT_EQ(soko.Items(0)->title, "VJQ Dance");
    EXPECT_TRUE(soko.Items(0)->entries.empty()) << "the warehouse reads headers only";
    EXPECT_EQ(soko.Items(0)->counts[0], 1);
    EXPECT_EQ(soko.Items(2), nullptr);
    EXPECT_TRUE(soko.NameExists("other"));
    // What was left out is listed: the second of the same name and the files that cannot be read
    // whole.
    std::vector<std::string> left;
    for (const auto& failure : soko.Failures()) {
        left.push_back(failure.path.filename().string());
        EXPECT_FALSE(failure.reason.empty());
    }
    EXPECT_EQ(left, (std::vector<std::string>{"b.PRG", "d.prg", "f.prg"}));

    // A copy of Other has a name already listed, so it is refused.
    EXPECT_FALSE(soko.Add(std::make_unique<TProgram>(*soko.Items(1))));
    soko.DeleteByName("show");  // names are matched exactly here
    EXPECT_EQ(soko.Count(), 2);
    // An index past the end does nothing; index 1 is Other, whose file goes with it.
    soko.Delete(5);
    soko.Delete(1);
    EXPECT_EQ(soko.Count(), 1);
    EXPECT_FALSE(fs::exists(folder / "c.prg"));
    EXPECT_TRUE(fs::exists(folder / "a.prg"));
}

TEST_F(ProgramTest, OfFilesOfOneNameTheLaterSaveIsListedAndEveryOtherFileIsNamedWithItsReason) {
    const fs::path folder = model::FreeProgramFolder;
    // A copy whose name sorts first, with the same save date: the file named after the
    // programme stays listed.
    SaveNamed("夜空", folder / "夜空.PRG");
    // Its name sorts first because a space (0x20) comes before the dot (0x2E).
    SaveNamed("夜空", folder / "夜空 (コピー).PRG");
    SetProgramSaveTime(folder / "夜空.PRG", 200.0);
    SetProgramSaveTime(folder / "夜空 (コピー).PRG", 200.0);
    // Of equal dates and neither named after it, the first in name order.
    SaveNamed("Tie", folder / "t1.prg");
    SaveNamed("TIE", folder / "t2.prg");
    SetProgramSaveTime(folder / "t1.prg", 300.0);
    SetProgramSaveTime(folder / "t2.prg", 300.0);
    // Otherwise the later save, wherever its name sorts.
    SaveNamed("Zeta", folder / "a2.prg");
    SaveNamed("Zeta", folder / "z.prg");
    SetProgramSaveTime(folder / "a2.prg", 100.0);
    SetProgramSaveTime(folder / "z.prg", 500.0);
    SaveNamed("Cut", folder / "cut.prg");
    fs::resize_file(folder / "cut.prg", fs::file_size(folder / "cut.prg") - 4);
    // A hundred bytes are enough for either form of header (72 or 84 with the first 16), so this
    // file fails on its contents and gets another reason than the cut one.
    Write(folder / "junk.prg", std::vector<uint8_t>(100, 0xFF));
    fs::create_symlink("Loop.PRG", folder / "Loop.PRG");
    fs::create_symlink("nowhere.prg", folder / "gone.prg");

    for (int round = 0; round < 2; ++round) {  // the same every time
        model::TProgramSoko soko;
        ASSERT_EQ(soko.Count(), 3);
        EXPECT_EQ(soko.Items(0)->path, folder / "t1.prg");
        EXPECT_EQ(soko.Items(1)->path, folder / "z.prg");
        EXPECT_EQ(soko.Items(2)->path, folder / "夜空.PRG");
        // The seven left out come in order of file name: the capital L (0x4C) before the small
        // letters, the Japanese name last. Together with the three listed they make up all ten
        // files.
        EXPECT_EQ(model::UnreadFilesText(soko.Failures()),
                  "次のファイルは一覧に入れませんでした。"
                  "\nLoop.PRG：行き先のないリンクです。"
                  "\na2.prg：一覧にあるz.prgと同じプログラム名です。"
                  "\ncut.prg：途中で切れています。"
                  "\ngone.prg：行き先のないリンクです。"
                  "\njunk.prg：読み込めません。"
                  "\nt2.prg：一覧にあるt1.prgと同じプログラム名です。"
                  "\n夜空 (コピー).PRG：一覧にある夜空.PRGと同じプログラム名です。"
                  "\n同じプログラム名のファイルが二つ以上あるときは、保存日時の新しいものを一覧に"
                  "入れます（同じ日時なら、プログラム名と同じ名前のファイルを）。");
    }
}

TEST_F(ProgramTest, ReloadAndDeleteFindTheFileUnderItsNameOrPath) {
    const fs::path folder = model::FreeProgramFolder;
    SaveNamed("Hanabi", folder / "saved-elsewhere.prg");
    TProgram programme;
    // LoadInfo reads the header alone, so the entry found after Reload shows that the file was
    // read again.
    ASSERT_TRUE(programme.LoadInfo(folder / "saved-elsewhere.prg", 0));
    programme.name = "Hanabi";
    programme.Reload();
    ASSERT_EQ(programme.entries.size(), 1u) << "found by its stored path";

    // Copying takes the entries but not the path, so deleting the copy's file cannot reach the
    // original's.
    TProgram copy(programme);
    EXPECT_TRUE(copy.path.empty());
    EXPECT_EQ(copy.entries.size(), 1u);
    EXPECT_TRUE(copy.DeleteFile());  // no file under its name, no stored path: nothing stays
    EXPECT_TRUE(fs::exists(folder / "saved-elsewhere.prg"));
    EXPECT_TRUE(programme.DeleteFile());
    EXPECT_FALSE(fs::exists(folder / "saved-elsewhere.prg"));

    // A programme listed from a file reads that file and no other: with it gone, a file of its
    // name spelt in another case beside it is another programme.
    SaveNamed("Hanabi", folder / "hanabi.prg");
    TProgram listed;
    ASSERT_TRUE(listed.LoadInfo(folder / "hanabi.prg", 0));
    EXPECT_FALSE(listed.FileGone());
    // The two spellings are two files where the file system tells upper and lower case apart.
    SaveNamed("Hanabi", folder / "HANABI.PRG");
    fs::remove(folder / "hanabi.prg");
    EXPECT_FALSE(listed.Reload());
    EXPECT_TRUE(listed.FileGone());
    EXPECT_TRUE(listed.entries.empty());
    EXPECT_EQ(listed.path, folder / "hanabi.prg");
}

TEST_F(ProgramTest, EntriesAreCountedFoundAndSorted) {
    TProgram programme;
    programme.AddEntry(Launch("a", TTamaType::Katamono, 100, 30));
    programme.AddEntry(Launch("b", TTamaType::Warimono, -100, 10));
    programme.AddEntry(Launch("c", TTamaType::Warimono, 0, 10));
    EXPECT_EQ(programme.CountOfType(2), 1);
    EXPECT_EQ(programme.CountOfType(0), 2);
    EXPECT_EQ(programme.CountOfType(4), 0);

    // a is 10 away in x and 1 in time; b is 190 and 19, c is 90 and 19.
    EXPECT_EQ(programme.NearestEntry(90, 29)->shell->name, "a");
    // b and c both lie 50 away in x with the same time, so the earlier in the list wins.
    EXPECT_EQ(programme.NearestEntry(-50, 10)->shell->name, "b") << "the first of equal ones";

    programme.SortByTime();
    std::vector<std::string> order;
    for (const auto& entry : programme.entries) order.push_back(entry->shell->name);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));

    // RemoveEntry hands the entry over to the caller. removed keeps it alive, so its address can
    // be used below as one no longer in the list.
    auto removed = programme.RemoveEntry(programme.entries[2].get());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(programme.CountOfType(2), 0);
    // The count is forced to 0 while two Warimono entries remain, so taking one out would bring it
    // to -1 if nothing held it.
    programme.counts[0] = 0;
    (void)programme.RemoveEntry(programme.entries[0].get());
    EXPECT_EQ(programme.CountOfType(0), 0) << "never below zero";
    EXPECT_EQ(programme.RemoveEntry(removed.get()), nullptr);

    TProgram empty;
    EXPECT_EQ(empty.NearestEntry(0, 0), nullptr);
}

TEST_F(ProgramTest, CompareEntryTimeOrdersEntriesByLaunchTime) {
    const auto early = Launch("a", TTamaType::Warimono, 0, 120);
    const auto late = Launch("b", TTamaType::Warimono, 0, 450);
    EXPECT_LT(model::CompareEntryTime(*early, *late), 0);
    EXPECT_GT(model::CompareEntryTime(*late, *early), 0);
    EXPECT_EQ(model::CompareEntryTime(*early, *early), 0);
}

TEST_F(ProgramTest, MusicPicturesFollowTheMode) {
    EXPECT_EQ(model::MusicPictureIndex(0), 6);
    model::SetGameMode(model::TGameMode::Game);
    // In game mode choice 0 is picture 1, 4 is 5 and 5 is 6, one further on; 9 is past the
    // pictures and gives 0. In free mode the first choice is already 6.
    EXPECT_EQ(model::MusicPictureIndex(0), 1);
    EXPECT_EQ(model::MusicPictureIndex(4), 5);
    EXPECT_EQ(model::MusicPictureIndex(5), 6);
    EXPECT_EQ(model::MusicPictureIndex(9), 0);
    model::SetGameMode(model::TGameMode::Free);

    auto entry = Launch("筒", TTamaType::Uchidashi, 0, 0);
    // rfind from position 0 is a test for the beginning, so the rest of the file name stays open.
    EXPECT_EQ(model::MarkerFile(*entry->shell).rfind("Data\\Bmp\\Program\\tutu_", 0), 0u);
    EXPECT_EQ(model::MarkerFile(*Shell("仕", TTamaType::Shikake)),
              "Data\\Bmp\\Program\\sikake.bmp");
    EXPECT_EQ(model::ProgramPictureFile(9), "Data\\Bmp\\Program\\no.bmp");

    entry->picture = QImage(4, 4, QImage::Format_Indexed8);
    model::ScreenState = 1;
    EXPECT_FALSE(model::TProgramSorbel(*entry).picture.has_value()) << "a workshop is open";
    // The same entry is copied again, so the state alone makes the difference; going back to 0
    // also keeps the setting from later tests.
    model::ScreenState = 0;
    EXPECT_TRUE(model::TProgramSorbel(*entry).picture.has_value());
}
