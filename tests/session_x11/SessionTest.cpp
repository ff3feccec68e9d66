// One player's session of Sorbel played through the X server as a player plays it: a new user, a
// star made in the star workshop, a round shell and a pokamono shell filled with it and a default
// star, a set piece, a programme set to music, and its launches from the programme warehouse,
// the second with its music track gone. Every star, powder and shell is carried by real clicks
// after every kind of dialog has been open, and each step checks the files the game wrote and
// what the screen shows.
#include <gtest/gtest.h>

#include "screens/hub/Hotspots.hpp"
#include "tests/session_x11/SavedWork.hpp"
#include "tests/session_x11/SessionPlayer.hpp"

namespace session {
namespace {

namespace fs = std::filesystem;
using screens::HotspotCode;

const std::string kUser = "player1";
const std::string kShellWarehouse = kUser + "の花火倉庫";
const std::string kStarWarehouse = kUser + "の星倉庫";
const std::string kProgrammeWarehouse = kUser + "のプログラム倉庫";
const std::string kShowWindow = "Zentora Series\u3000Lumivar";
const std::string kSaveShell = "花火玉の保存";

// Pixels of the star workshop's picture by colour.
bool Reddish(uint32_t p) {
    const uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r > 180 && g < 90 && b < 90;
}
bool Yellowish(uint32_t p) {
    const uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r > 200 && g > 170 && b < 120;
}
int Count(const Shot& shot, bool (*colour)(uint32_t)) {
    int n = 0;
    for (const uint32_t p : shot.pixels) n += colour(p);
    return n;
}

class PlayerSession : public SessionPlayer {
  protected:
    fs::path StarFile() const { return session().UserData() / "Star" / (kUser + "の星倉庫.str"); }
    fs::path ShellFolder() const { return session().UserData() / "Sorbel" / kShellWarehouse; }
    fs::path ProgrammeFolder() const {
        return session().UserData() / "Program" / kProgrammeWarehouse;
    }

    void NewUser();
    void OneDialogOfEachKind();
    void StarWorkshop();
    // Opens a shell workshop of the yard at size 8号, with the star warehouse beside it.
    void OpenShellWorkshop(HotspotCode code, const std::string& title, Window& workshop,
                           Window& stars);
    // Puts the star of the warehouse slot at `slotY` down at (px, py) and double clicks it
    // there: more than `filled` pixels of the shell change.
    void PlaceAndFill(Window workshop, Window stars, int slotY, int px, int py,
                      const std::string& what, int filled);
    // 完成, and the shell saved under `name`.
    void FinishShell(Window workshop, const std::string& title, const std::string& name);
    // The stars of the shell file saved under `name`.
    void SavedShell(const std::string& name, StarCounts& counts);
    void RoundShell();
    void PokamonoShell();
    void SetPiece();
    void Programme();
    void LaunchFromWarehouse();
};

void PlayerSession::NewUser() {
    Window form = 0;
    ASSERT_NO_FATAL_FAILURE(Open("ユーザー名入力", form));
    x().ClickIn(form, 158, 49);  // the name box
    x().Type(kUser);
    x().Key("Return");
    Window ask = 0;
    ASSERT_NO_FATAL_FAILURE(Open("ユーザー名の追加", ask));  // a message box
    x().Key("Return");
    ASSERT_NO_FATAL_FAILURE(Hub());
    EXPECT_TRUE(fs::is_regular_file(session().UserData() / "Game" / kUser / "UserData.dat"));
    EXPECT_GT(x().Grab(x().Area(hub_)).Lit(), 100000) << "the yard is not drawn";
}

// A folder dialog, a file dialog and a message box, each opened and left.
void PlayerSession::OneDialogOfEachKind() {
    Window warehouse = 0, dialog = 0;
    ASSERT_NO_FATAL_FAILURE(ClickHub(HotspotCode::ShellWarehouse));
    ASSERT_NO_FATAL_FAILURE(Open(kShellWarehouse, warehouse));
    x().ClickIn(warehouse, 44, 332);  // 倉庫読込
    ASSERT_NO_FATAL_FAILURE(Open("花火倉庫読み込み", dialog));
    x().ClickIn(dialog, 385, 206);  // キャンセル
    ASSERT_NO_FATAL_FAILURE(Closed("花火倉庫読み込み"));
    x().ClickIn(warehouse, 44, 362);  // 戻る
    ASSERT_NO_FATAL_FAILURE(Closed(kShellWarehouse));

    ASSERT_NO_FATAL_FAILURE(ClickHub(HotspotCode::StarWarehouse));
    ASSERT_NO_FATAL_FAILURE(Open(kStarWarehouse, warehouse));
    x().ClickIn(warehouse, 45, 52);  // 倉庫読込
    ASSERT_NO_FATAL_FAILURE(Open("星倉庫読込", dialog));
    x().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(Closed("星倉庫読込"));
    x().ClickIn(warehouse, 166, 68);  // the first star
    x().ClickIn(warehouse, 45, 88);   // 削除
    Window box = 0;
    ASSERT_NO_FATAL_FAILURE(OpenBox(box));  // 削除します。よろしいですか。
    x().Key("Escape");                      // キャンセル
    ASSERT_NO_FATAL_FAILURE(Answered(box));
    x().ClickIn(warehouse, 45, x().Area(warehouse).h - 25);  // 戻る
    ASSERT_NO_FATAL_FAILURE(Closed(kStarWarehouse));
}

// A layered star: red powder into the core and yellow into the next layer with the dropper (a
// name dialog and a file dialog open between the two), a double click that fills the other
// layers with yellow, then named "yellowstar" in 完成.
void PlayerSession::StarWorkshop() {
    Window chooser = 0, workshop = 0, box = 0, dialog = 0, files = 0;
    ASSERT_NO_FATAL_FAILURE(ClickHub(HotspotCode::StarWorkshop));
    ASSERT_NO_FATAL_FAILURE(Open("星種類 選択", chooser));  // a dialog form
    x().Key("Return");                                      // 掛け星
    ASSERT_NO_FATAL_FAILURE(Open("星作業場", workshop));
    ASSERT_NO_FATAL_FAILURE(Open("火薬箱", box));
    const auto picture = [&] {
        const Rect r = x().Area(workshop);
        return x().Grab({r.x, r.y, 330, 330});
    };
    EXPECT_EQ(Count(picture(), Reddish), 0);

    // The dropper's tip is 15 pixels left of and below the pointer. The core is at (165, 110),
    // the second layer 40 pixels left of it.
    ASSERT_NO_FATAL_FAILURE(Take(box, 34, 105, "red powder"));
    ASSERT_NO_FATAL_FAILURE(Put(workshop, 180, 95, "red powder"));
    EXPECT_TRUE(XDriver::Until([&] { return Count(picture(), Reddish) > 1000; }, kHand))
        << "the core is not filled with red";

    x().ClickIn(workshop, 60, 357);  // 完成
    ASSERT_NO_FATAL_FAILURE(Open("完成", dialog));
    x().ClickIn(dialog, 216, 27);  // 保存場所の変更
    ASSERT_NO_FATAL_FAILURE(Open("保存場所の変更", files));
    x().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(Closed("保存場所の変更"));
    x().Key("Escape");  // キャンセル: the star stays in the workshop
    ASSERT_NO_FATAL_FAILURE(Closed("完成"));

    ASSERT_NO_FATAL_FAILURE(Take(box, 34, 165, "yellow powder"));
    ASSERT_NO_FATAL_FAILURE(Put(workshop, 140, 95, "yellow powder"));
    EXPECT_TRUE(XDriver::Until([&] { return Count(picture(), Yellowish) > 1000; }, kHand))
        << "the second layer is not filled with yellow";
    const int yellowLayer = Count(picture(), Yellowish);

    x().DoubleClickIn(workshop, 125, 110);
    EXPECT_TRUE(
        XDriver::Until([&] { return Count(picture(), Yellowish) > 3 * yellowLayer; }, kHand))
        << "the double click did not fill the empty layers with yellow";

    x().ClickIn(workshop, 60, 357);  // 完成
    ASSERT_NO_FATAL_FAILURE(Open("完成", dialog));
    x().ClickIn(dialog, 180, 75);  // the name box
    x().Key("a", true);
    x().Type("yellowstar");
    x().Key("Return");
    ASSERT_NO_FATAL_FAILURE(Closed("完成"));
    ASSERT_NO_FATAL_FAILURE(Closed("星作業場"));

    bool found = false;
    for (const StockStar& star : StockStars(StarFile())) {
        if (star.name != "yellowstar") continue;
        found = true;
        ASSERT_EQ(star.layerColours.size(), 5u);
        // The core, the last layer, is red; the four around it are one other colour.
        const int32_t core = star.layerColours.back();
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(star.layerColours[i], star.layerColours[0]) << "layer " << i + 1;
            EXPECT_NE(star.layerColours[i], core) << "layer " << i + 1;
        }
    }
    EXPECT_TRUE(found) << StarFile() << " does not hold yellowstar";
}

void PlayerSession::OpenShellWorkshop(HotspotCode code, const std::string& title, Window& workshop,
                                      Window& stars) {
    Window size = 0;
    ASSERT_NO_FATAL_FAILURE(ClickHub(code));
    ASSERT_NO_FATAL_FAILURE(Open("サイズ選択", size));
    x().Key("Return");  // 8号
    ASSERT_NO_FATAL_FAILURE(Open(title, workshop));
    ASSERT_NO_FATAL_FAILURE(Open(kStarWarehouse, stars));
}

void PlayerSession::PlaceAndFill(Window workshop, Window stars, int slotY, int px, int py,
                                 const std::string& what, int filled) {
    ASSERT_NO_FATAL_FAILURE(Take(stars, 27, slotY, what));
    ASSERT_NO_FATAL_FAILURE(Put(workshop, px, py, what));
    const Rect r = x().Area(workshop);
    const Rect shell{r.x + 140, r.y, r.w - 140, r.h};  // right of the tabs and buttons
    const Shot one = x().Grab(shell);
    x().DoubleClickIn(workshop, px, py);
    EXPECT_TRUE(XDriver::Until([&] { return x().Grab(shell).Differing(one) > filled; }, kHand))
        << "the double click on " << what << " filled nothing";
}

void PlayerSession::SavedShell(const std::string& name, StarCounts& counts) {
    const fs::path file = ShellFolder() / (name + ".srb");
    bool read = false;
    counts = ShellStars(file, read);
    ASSERT_TRUE(read) << file << " cannot be read";
}

void PlayerSession::FinishShell(Window workshop, const std::string& title,
                                const std::string& name) {
    x().ClickIn(workshop, 68, 367);  // 完成
    ASSERT_NO_FATAL_FAILURE(SaveAs(kSaveShell, name));
    ASSERT_NO_FATAL_FAILURE(Closed(title));
}

// yellowstar on a ring filled by a double click, one 紅の掛星 inside it, saved as "warishell".
void PlayerSession::RoundShell() {
    Window workshop = 0, stars = 0;
    ASSERT_NO_FATAL_FAILURE(
        OpenShellWorkshop(HotspotCode::Warimono, "割物作業場", workshop, stars));
    ASSERT_NO_FATAL_FAILURE(PlaceAndFill(workshop, stars, 86, 250, 196, "yellowstar", 2000));
    ASSERT_NO_FATAL_FAILURE(Take(stars, 27, 145, "紅の掛星"));
    ASSERT_NO_FATAL_FAILURE(Put(workshop, 300, 196, "紅の掛星"));
    ASSERT_NO_FATAL_FAILURE(FinishShell(workshop, "割物作業場", "warishell"));

    StarCounts counts;
    ASSERT_NO_FATAL_FAILURE(SavedShell("warishell", counts));
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GT(counts.at("yellowstar"), 10) << "a ring of yellowstar";
    EXPECT_EQ(counts.at("紅の掛星"), 1);
}

// One 紅の掛星 and a double click that fills the shell with it, saved as "pokashell".
void PlayerSession::PokamonoShell() {
    Window workshop = 0, stars = 0;
    ASSERT_NO_FATAL_FAILURE(
        OpenShellWorkshop(HotspotCode::Pokamono, "ポカ物作業場", workshop, stars));
    ASSERT_NO_FATAL_FAILURE(PlaceAndFill(workshop, stars, 145, 339, 250, "紅の掛星", 5000));
    ASSERT_NO_FATAL_FAILURE(FinishShell(workshop, "ポカ物作業場", "pokashell"));

    StarCounts counts;
    ASSERT_NO_FATAL_FAILURE(SavedShell("pokashell", counts));
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_GT(counts.at("紅の掛星"), 10) << "a shell filled with 紅の掛星";
}

// Three 黄のランス in a row, each joined to the last by a fuse, saved as "setpiece".
void PlayerSession::SetPiece() {
    Window workshop = 0, stars = 0;
    ASSERT_NO_FATAL_FAILURE(ClickHub(HotspotCode::Shikake));
    ASSERT_NO_FATAL_FAILURE(Open("仕掛花火作業場", workshop));
    ASSERT_NO_FATAL_FAILURE(Open(kStarWarehouse, stars));

    ASSERT_NO_FATAL_FAILURE(Take(stars, 27, 86, "黄のランス"));
    const Rect grid = x().Area(workshop);
    const Shot empty = x().Grab({grid.x + 82, grid.y + 11, 385, 288});
    // The star stays in hand from click to click; a right click ends the chain, a second one
    // gives the star back.
    for (const int at : {150, 200, 250}) x().ClickIn(workshop, at, 100);
    x().ClickIn(workshop, 250, 100, 3);
    XDriver::Pause(std::chrono::milliseconds(300));
    ASSERT_NO_FATAL_FAILURE(Put(workshop, 250, 100, "黄のランス", 3));
    EXPECT_GT(x().Grab({grid.x + 82, grid.y + 11, 385, 288}).Differing(empty), 100)
        << "no lances on the grid";

    x().ClickIn(workshop, 419, 360);  // 完成
    ASSERT_NO_FATAL_FAILURE(SaveAs(kSaveShell, "setpiece"));
    ASSERT_NO_FATAL_FAILURE(Closed("仕掛花火作業場"));

    const auto file = FileIn(ShellFolder(), "setpiece", ".sks");
    ASSERT_TRUE(file.has_value()) << "no setpiece.sks in " << ShellFolder();
    const SetPieceFile piece = ReadSetPiece(*file);
    ASSERT_TRUE(piece.read) << *file;
    EXPECT_EQ(piece.stars, (StarCounts{{"黄のランス", 3}}));
    EXPECT_EQ(piece.vertices, 3);
    EXPECT_EQ(piece.fuses, 2);
}

// VJQ Dance chosen in 音楽設定 first, then the three works carried from the shell warehouse onto
// the chart, saved as "myshow".
void PlayerSession::Programme() {
    Window workshop = 0, shells = 0, music = 0;
    ASSERT_NO_FATAL_FAILURE(ClickHub(HotspotCode::ProgramWorkshop));
    ASSERT_NO_FATAL_FAILURE(Open("プログラム工房", workshop));
    ASSERT_NO_FATAL_FAILURE(Open(kShellWarehouse, shells));
    x().ClickIn(workshop, 49, 129);  // 音楽設定
    ASSERT_NO_FATAL_FAILURE(Open("音楽選択", music));
    x().ClickIn(music, 60, 51);   // VJQ Dance, track 3
    x().ClickIn(music, 70, 239);  // ＯＫ
    ASSERT_NO_FATAL_FAILURE(Closed("音楽選択"));

    const Rect r = x().Area(workshop);
    const Rect chart{r.x + 139, r.y + 12, 267, 358};
    const Shot empty = x().Grab(chart);
    // The tabs 割物, ポカ物 and 仕掛 of the shell warehouse, each showing its one work first.
    struct Carry {
        int tab;
        const char* what;
        int x, y;
    };
    for (const Carry& c : {Carry{18, "warishell", 200, 60}, Carry{60, "pokashell", 250, 120},
                           Carry{187, "setpiece", 300, 180}}) {
        x().ClickIn(shells, c.tab, 13);
        ASSERT_NO_FATAL_FAILURE(Take(shells, 45, 70, c.what));
        ASSERT_NO_FATAL_FAILURE(Put(workshop, c.x, c.y, c.what));
    }

    EXPECT_GT(x().Grab(chart).Differing(empty), 100) << "no shells on the chart";

    x().ClickIn(workshop, 49, 359);  // 完成
    ASSERT_NO_FATAL_FAILURE(SaveAs("プログラムの保存", "myshow"));
    ASSERT_NO_FATAL_FAILURE(Closed("プログラム工房"));

    const auto file = FileIn(ProgrammeFolder(), "myshow", ".prg");
    ASSERT_TRUE(file.has_value()) << "no myshow.prg in " << ProgrammeFolder();
    const ProgrammeFile programme = ReadProgramme(*file);
    ASSERT_TRUE(programme.read) << *file << ": " << programme.error;
    EXPECT_EQ(programme.cdTrack, 3);
    EXPECT_EQ(programme.shells, (std::vector<std::string>{"warishell", "pokashell", "setpiece"}));
}

// myshow launched from プログラム倉庫 and left with Esc; then again with its track file gone:
// the box that says so is answered, and the show is in front, drawn and with the focus.
void PlayerSession::LaunchFromWarehouse() {
    Window warehouse = 0, show = 0, box = 0;
    ASSERT_NO_FATAL_FAILURE(ClickHub(HotspotCode::ProgramWarehouse));
    ASSERT_NO_FATAL_FAILURE(Open(kProgrammeWarehouse, warehouse));
    x().ClickIn(warehouse, 142, 46);  // myshow
    x().ClickIn(warehouse, 44, 17);   // 打ち上げ
    ASSERT_NO_FATAL_FAILURE(Open(kShowWindow, show, kShowStart));
    ASSERT_NO_FATAL_FAILURE(ShowInFront(show, "a launch from " + kProgrammeWarehouse));
    x().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(Closed(kShowWindow));
    ASSERT_NO_FATAL_FAILURE(Open(kProgrammeWarehouse, warehouse));

    fs::remove(session().Program() / "disc" / "Track03.ogg");
    x().ClickIn(warehouse, 142, 46);
    x().ClickIn(warehouse, 44, 17);
    ASSERT_NO_FATAL_FAILURE(Open("エラー", box, kShowStart));  // the track cannot be played
    x().Key("Return");
    ASSERT_NO_FATAL_FAILURE(Closed("エラー"));
    ASSERT_NO_FATAL_FAILURE(Open(kShowWindow, show));
    ASSERT_NO_FATAL_FAILURE(
        ShowInFront(show, "a launch from " + kProgrammeWarehouse + " whose track file is gone"));
    x().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(Closed(kShowWindow));
}

TEST_F(PlayerSession, PlaysThroughRealInput) {
    ASSERT_NO_FATAL_FAILURE(NewUser());
    ASSERT_NO_FATAL_FAILURE(OneDialogOfEachKind());
    ASSERT_NO_FATAL_FAILURE(StarWorkshop());
    // Again now that the window drawing what is carried is there: every carry from here on
    // comes after every kind of dialog.
    ASSERT_NO_FATAL_FAILURE(OneDialogOfEachKind());
    ASSERT_NO_FATAL_FAILURE(RoundShell());
    ASSERT_NO_FATAL_FAILURE(PokamonoShell());
    ASSERT_NO_FATAL_FAILURE(SetPiece());
    ASSERT_NO_FATAL_FAILURE(Programme());
    ASSERT_NO_FATAL_FAILURE(LaunchFromWarehouse());
    EXPECT_TRUE(session().SorbelRunning()) << "Sorbel " << session().SorbelExit();
}

}  // namespace
}  // namespace session
