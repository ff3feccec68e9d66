// Storing a programme through the hub's save dialog removes only what the player agreed to: a
// listed programme of the same name elsewhere stays, a name longer than a programme keeps is said
// before anything is written, and a damaged file that cannot be kept is told in one box.
#include <fstream>

#include "model/programmes/ProgramSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "tests/screens_programmeworkshop/ProgrammeFixture.hpp"

namespace {

namespace fs = std::filesystem;
using platform::dialog::Result;
using programme_test::ProgrammeTest;
using screens::TFormB1;

class ProgramSaveTest : public ProgrammeTest {
  protected:
    // A whole programme of that name with one launch of the shell `shell`.
    static void SaveOld(const std::string& name, const std::string& shell, const fs::path& file) {
        model::TProgram old;
        old.name = name;
        old.AddEntry(std::make_unique<model::TProgramSorbel>(programme_test::RoundShell(shell), 0,
                                                             10, QImage()));
        ASSERT_EQ(old.SaveToFile(file), model::WriteResult::Written);
    }
    // The workshop with one launch "新", finished through 完成 into `file`.
    void FinishInto(const fs::path& file, std::vector<Result> answers = {}) {
        TFormB1* form = OpenWorkshop();
        ASSERT_NE(form, nullptr);
        Drop(form, "新", 0, 10);
        platform::dialog::ClearRecordedForTest();
        platform::dialog::QueueAnswersForTest(std::move(answers));
        platform::forms::QueueFileDialogAnswersForTest({file});
        QTest::mouseClick(form->btnKansei, Qt::LeftButton);
        Settle();
    }
    static std::string FirstShell(const fs::path& file) {
        model::TProgram read;
        if (!read.Load(file) || read.entries.empty()) return {};
        return read.entries[0]->shell->name;
    }
};

TEST_F(ProgramSaveTest, AListedNameSavedWhereNoFileOfThatNameIsAsksNothingAndRemovesNothing) {
    const fs::path home = model::FreeProgramFolder;
    const fs::path other = program_ / "他の倉庫";
    fs::create_directories(other);
    struct Case {
        const char* what;
        fs::path listed;  // the file the warehouse lists "夜空" from
        bool cut;         // it no longer reads whole
        fs::path target;  // where the player saves "夜空"
    };
    const std::vector<Case> cases = {
        {"into another folder", home / "夜空.PRG", false, other / "夜空.PRG"},
        {"beside a file of another name that gives it", home / "x.prg", false, home / "夜空.PRG"},
        {"beside such a file that no longer reads", home / "y.prg", true, home / "夜空.PRG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::FreeProgramFolder = home;
        fs::remove(home / "夜空.PRG");
        fs::remove(other / "夜空.PRG");
        SaveOld("夜空", "旧", c.listed);
        model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
        ASSERT_TRUE(model::ProgramSokoGlobal->NameExists("夜空"));
        if (c.cut) fs::resize_file(c.listed, fs::file_size(c.listed) - 10);
        const auto before = platform::fs::ReadFile(c.listed);

        FinishInto(c.target);
        ASSERT_FALSE(screens::FormB1) << "stored, the workshop closed";
        EXPECT_TRUE(platform::dialog::RecordedForTest().empty()) << "no question, no box";
        EXPECT_EQ(FirstShell(c.target), "新");
        EXPECT_EQ(platform::fs::ReadFile(c.listed), before) << "the listed file stays as it was";
        fs::path aside = c.listed;
        aside += ".bak";
        EXPECT_FALSE(fs::exists(aside));
        fs::remove(c.listed);
    }
}

TEST_F(ProgramSaveTest, ANameLongerThanAProgrammeKeepsIsSaidBeforeAnythingIsWritten) {
    const fs::path folder = model::FreeProgramFolder;
    // "…その一" was kept as the 20 bytes "夏祭りの花火大会その".
    const fs::path earlier = folder / "夏祭りの花火大会その.PRG";
    SaveOld("夏祭りの花火大会その", "一", earlier);
    const auto before = platform::fs::ReadFile(earlier);

    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    Drop(form, "新", 0, 10);
    platform::dialog::ClearRecordedForTest();
    // No goes back to the dialog; the same name again, Yes to the cut name, then No to writing
    // over the earlier programme.
    platform::dialog::QueueAnswersForTest({Result::No, Result::Yes, Result::No});
    platform::forms::ClearRecordedFileDialogsForTest();
    const fs::path typed = folder / "夏祭りの花火大会その二.PRG";
    platform::forms::QueueFileDialogAnswersForTest({typed, typed});
    QTest::mouseClick(form->btnKansei, Qt::LeftButton);
    Settle();

    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 3u);
    const std::string said =
        "「夏祭りの花火大会その二」は長すぎます。\n名前は20バイト（全角10文字）までです。\n"
        "「夏祭りの花火大会その」として保存しますか？\n「いいえ」で保存の画面に戻ります。";
    for (int n : {0, 1}) {
        EXPECT_EQ(boxes[n].text, said);
        EXPECT_EQ(boxes[n].caption, "名前の長さ");
        EXPECT_EQ(boxes[n].buttons, platform::dialog::Buttons::YesNo);
    }
    EXPECT_EQ(boxes[2].text,
              "夏祭りの花火大会そのを上書きしますか？\n" +
                  model::PathIn(model::RealFolder(folder), earlier.filename().string()).string());
    EXPECT_EQ(platform::forms::RecordedFileDialogsForTest().size(), 2u) << "the dialog came back";
    EXPECT_EQ(platform::fs::ReadFile(earlier), before) << "the earlier programme stays";
    EXPECT_FALSE(fs::exists(typed));
    ASSERT_TRUE(screens::FormB1) << "the programme stays in the workshop";
    ASSERT_TRUE(screens::CurrentProgram);
    EXPECT_EQ(screens::CurrentProgram->entries.size(), 1u);
}

TEST_F(ProgramSaveTest, ADamagedFileThatCannotBeKeptIsToldInOneBoxAndNothingIsWritten) {
    const fs::path target = model::FreeProgramFolder / "夜空.PRG";
    std::ofstream(target) << "not a programme";
    fs::path aside = target;
    aside += ".bak";
    fs::create_directories(aside / "in-the-way");
    const auto before = platform::fs::ReadFile(target);

    FinishInto(target, {Result::Yes});
    ASSERT_TRUE(screens::FormB1) << "the programme stays in the workshop";
    EXPECT_EQ(platform::fs::ReadFile(target), before);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u) << "the question, then one box for the one failure";
    EXPECT_EQ(boxes[0].caption, "上書きの確認");
    EXPECT_EQ(boxes[1].caption, "ファイル読込みエラー");
    EXPECT_NE(boxes[1].text.find("書き込みませんでした。"), std::string::npos) << boxes[1].text;
}

}  // namespace
