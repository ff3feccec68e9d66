// The tail-star editor: its eight places, carrying stars in, out and between them, OK writing
// the shell's tail stars, and Cancel (also Esc and the close box) putting the stock right.
#include <QImage>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "model/pictures/PictureLoading.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/tailstars/TailStarEditor.hpp"
#include "tests/screens_tailstars/TailStarFixture.hpp"

namespace {

using screens::TForm1K;
using screens::TTailStarPlaces;
using Click = TTailStarPlaces::TClick;

// The middle of place 1..8, picture pixels.
model::TPoint Centre(int32_t place) {
    // Places count from 1 and the array from 0, so place 1 reads index 0. There is no range check:
    // place 0 would turn into a huge index through the cast to size_t.
    const model::TRect& r = TTailStarPlaces::kPlaceRects[static_cast<size_t>(place - 1)];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Above the places, where only the background shows.
constexpr model::TPoint kOutside{20, 10};

// Drives the editor through the global Form1K, on the shell, stock and sound log of TailStarTest.
// Most tests call the handlers directly; a few show the form and send real mouse, key or close
// events.
class TailStarEditorTest : public TailStarTest {
  protected:
    void TearDown() override {
        // Form1K is null once an editor has gone, and deleting null does nothing, so tests that
        // closed theirs pass through here too. The editor must go before the base TearDown, which
        // frees the shell and the stock it works on.
        delete screens::Form1K.data();
        workshop_.reset();
        TailStarTest::TearDown();
    }

    // The new editor is not stored here: it has to enter itself in Form1K, and its parent
    // workshop_ owns it. A second call replaces workshop_ and so destroys the old parent with any
    // children left. The returned reference dangles as soon as the editor is deleted.
    TForm1K& Open() {
        workshop_ = std::make_unique<QWidget>();
        new TForm1K(workshop_.get());
        EXPECT_FALSE(screens::Form1K.isNull());
        return *screens::Form1K;
    }
    // Goes straight to the handler in picture pixels, so the form need not be shown.
    void Press(model::TPoint p) { screens::Form1K->imgKyokudoMouseDown(p); }
    // Takes the star off a place and drops it outside every place: back to the stock.
    void TakeOff(int32_t place) {
        // Expects a star on the place and nothing carried; on an empty place neither press would
        // do anything.
        Press(Centre(place));
        Press(kOutside);
    }
    // A form that closes itself is only queued for deletion, so the queue is flushed before Form1K
    // is looked at. After a true result, references to the editor must not be used.
    [[nodiscard]] bool Closed() {
        tailtest::FlushDeletes();
        return screens::Form1K.isNull();
    }
    // Keeps the shell's order, so comparing the result checks the sequence as well as the set of
    // stars.
    [[nodiscard]] std::vector<int32_t> TailIds() const {
        std::vector<int32_t> ids;
        for (const auto& tail : shell_->tailStars) ids.push_back(tail->id);
        return ids;
    }

    std::unique_ptr<QWidget> workshop_;
};

// The edge cases pin half-open rects: x 92 is still place 1 and x 93 is already place 2. In the
// left column, y 105 is the last line of place 1, 106 and 107 belong to no place, and 108 starts
// place 3. Negative x can still hit, as the rects reach past the picture's left edge.
TEST(TailStarPlaces, APointBelongsToTheFirstPlaceWhoseRectHoldsIt) {
    const struct {
        model::TPoint p;
        int32_t place;
    } cases[] = {
        {{40, 74}, 1},
        {{145, 74}, 2},
        {{40, 140}, 3},
        {{145, 140}, 4},
        {{40, 205}, 5},
        {{145, 205}, 6},
        {{40, 270}, 7},
        {{145, 270}, 8},
        {{0, 42}, 1},
        {{92, 105}, 1},
        {{93, 105}, 2},
        {{183, 301}, 8},
        {{-13, 238}, 7},
        // Right and bottom edges belong to the next rect or to none; the rows have gaps.
        {{40, 106}, 0},
        {{40, 107}, 0},
        {{40, 108}, 3},
        {{40, 172}, 0},
        {{40, 41}, 0},
        {{40, 302}, 0},
        {{197, 74}, 0},
        {{-14, 74}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TTailStarPlaces::PlaceAt(c.p), c.place) << c.p.x << "," << c.p.y;
    }
}

TEST_F(TailStarEditorTest, OpensWithCopiesOfTheTailStarsOverItsBackground) {
    GiveTails({a_.get(), b_.get()});
    TForm1K& editor = Open();

    EXPECT_EQ(editor.StarCount(), 2);
    EXPECT_EQ(screens::PaletteLinks::AskTailStarCount(), 2);
    ASSERT_NE(editor.Places().StarAt(1), nullptr);
    EXPECT_TRUE(editor.Places().StarAt(1)->IsSame(*a_));
    // IsSame compares the stars and this compares addresses; both are needed to show an equal but
    // separate object.
    EXPECT_NE(editor.Places().StarAt(1), shell_->tailStars[0].get()) << "a copy, not the shell's";
    EXPECT_TRUE(editor.Places().StarAt(2)->IsSame(*b_));
    EXPECT_EQ(editor.Places().StarAt(3), nullptr);

    // The background shows where no star is; a star is drawn over its place.
    const QImage background =
        model::LoadBmp(model::ProgramFilePath("DATA\\BMP\\Buhin\\Kyokudou.Bmp"))
            .convertToFormat(QImage::Format_RGB32);
    // Stops the test if the picture is missing or of another size, since the pixel reads below
    // need these dimensions.
    ASSERT_EQ(background.size(), QSize(184, 311));
    const QImage& shown = editor.Picture();
    EXPECT_EQ(shown.pixel(kOutside.x, kOutside.y), background.pixel(kOutside.x, kOutside.y));
    EXPECT_EQ(shown.pixel(Centre(3).x, Centre(3).y), background.pixel(Centre(3).x, Centre(3).y));
    // Relies on the fixture giving its stars a size the open shell accepts; otherwise they might
    // not be drawn.
    EXPECT_NE(shown.pixel(Centre(1).x, Centre(1).y), background.pixel(Centre(1).x, Centre(1).y));
    EXPECT_FALSE(editor.imgKyokudo->pixmap().isNull());

    // Deleted directly, without OK or Cancel. The count must then be -1, which tells "no editor"
    // apart from an open editor with 0 stars. TearDown finds Form1K null.
    delete &editor;
    EXPECT_EQ(screens::PaletteLinks::AskTailStarCount(), -1);
}

TEST_F(TailStarEditorTest, ClickingAnEmptyPlaceOrOutsideWithNothingCarriedDoesNothing) {
    TForm1K& editor = Open();
    for (const model::TPoint p : {Centre(3), kOutside}) {
        Press(p);
        EXPECT_EQ(model::HeldStar, nullptr);
        EXPECT_EQ(editor.StarCount(), 0);
    }
    // Not even the refusal sound, 12, is played.
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(TailStarEditorTest, StarsArePickedUpDroppedOnEmptyPlacesAndNeverSwapped) {
    GiveTails({a_.get(), b_.get()});
    TForm1K& editor = Open();

    Press(Centre(1));
    ASSERT_NE(model::HeldStar, nullptr);
    EXPECT_TRUE(model::HeldStar->IsSame(*a_));
    EXPECT_TRUE(model::IsDragActive());
    EXPECT_EQ(editor.Places().StarAt(1), nullptr);
    EXPECT_EQ(editor.StarCount(), 1);

    // Onto an occupied place: refused, the carried star stays carried.
    Press(Centre(2));
    ASSERT_NE(model::HeldStar, nullptr);
    EXPECT_TRUE(editor.Places().StarAt(2)->IsSame(*b_));

    Press(Centre(6));
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_FALSE(model::IsDragActive());
    ASSERT_NE(editor.Places().StarAt(6), nullptr);
    EXPECT_TRUE(editor.Places().StarAt(6)->IsSame(*a_));

    // Taken off and dropped outside: back to the stock.
    TakeOff(6);
    EXPECT_EQ(model::HeldStar, nullptr);
    // The stock of a starts at 3, drops to 2 when the shell gets its tail star, and is 3 again
    // after the drop outside.
    EXPECT_EQ(Stock(*a_), 3);
    EXPECT_EQ(editor.StarCount(), 1);
    // In order: pick-up 3, refusal 12, drop on a place 1, pick-up 3. The final drop outside is
    // silent.
    EXPECT_EQ(sounds_, (std::vector<int>{3, 12, 1, 3}));
}

TEST_F(TailStarEditorTest, APressOnThePictureReachesTheEditor) {
    GiveTails({a_.get()});
    TForm1K& editor = Open();
    editor.show();
    // Sends a real mouse event to the picture widget, covering the route from widget to handler
    // that Press skips.
    QTest::mousePress(editor.imgKyokudo, Qt::LeftButton, {}, QPoint(Centre(1).x, Centre(1).y));
    ASSERT_NE(model::HeldStar, nullptr);
    EXPECT_TRUE(model::HeldStar->IsSame(*a_));
}

TEST_F(TailStarEditorTest, OkWritesTheOccupiedPlacesInPlaceOrder) {
    TForm1K& editor = Open();
    HandOver(*c_);
    Press(Centre(7));
    HandOver(*a_);
    Press(Centre(2));
    // Forgets the sounds of the two drops, so that only the one made by OK is compared.
    sounds_.clear();

    editor.btnOkClick();

    // Place 7 was filled before place 2, yet a comes first: the order follows the places and not
    // the drops.
    EXPECT_EQ(TailIds(), (std::vector<int32_t>{a_->id, c_->id}));
    EXPECT_EQ(sounds_, (std::vector<int>{9}));
    // The shell holds them now; the stock gave them.
    EXPECT_EQ(Stock(*a_), 2);
    EXPECT_EQ(Stock(*c_), 4);
    EXPECT_TRUE(Closed());
    // Closed() has destroyed the editor by now; had its destruction put stars back as Cancel does,
    // this would be 3.
    EXPECT_EQ(Stock(*a_), 2) << "closing after OK undoes nothing";
}

TEST_F(TailStarEditorTest, OkAndCancelAreRefusedWhileAStarIsCarried) {
    GiveTails({a_.get()});
    TForm1K& editor = Open();
    editor.show();
    Press(Centre(1));
    sounds_.clear();

    editor.btnOkClick();
    editor.btnCancelClick();

    EXPECT_EQ(sounds_, (std::vector<int>{12, 12}));
    // The flush inside Closed() would carry out a pending deletion, so this also rules out a close
    // that was merely queued.
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(editor.isVisible());
    // Place 1 is empty while its star is carried; a refused OK must not write that state to the
    // shell.
    EXPECT_EQ(TailIds(), (std::vector<int32_t>{a_->id}));
    EXPECT_NE(model::HeldStar, nullptr);
}

// Cancel: whatever the player did, the shell keeps its tail stars and the stock holds exactly
// what it held before the editor opened.
TEST_F(TailStarEditorTest, CancelLeavesTheShellAndTheStockAsTheyWere) {
    struct Case {
        const char* what;
        std::vector<const model::TStar*> tails;
        // Run only after Open(), since the steps need a live editor.
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"nothing done", {a_.get(), b_.get()}, [] {}},
        {"one tail star taken off", {a_.get(), b_.get()}, [this] { TakeOff(1); }},
        // Every place empty: the shell's tail stars are still accounted for.
        {"every tail star taken off",
         {a_.get(), b_.get()},
         [this] {
             TakeOff(1);
             TakeOff(2);
         }},
        {"one taken off, another brought in",
         {a_.get(), b_.get()},
         [this] {
             // The stock of a goes 2, 3 and must end at 2, so Cancel has to take the star out
             // again. That of c goes 5, 4 and must end at 5, so the new star has to go back.
             TakeOff(1);
             HandOver(*c_);
             Press(Centre(5));
         }},
        {"taken off and the same star brought back elsewhere",
         {a_.get(), b_.get()},
         [this] {
             // The stock of b goes 1, 2, 1 and must stay at 1: the returned star counts as the
             // shell's own, though it sits on another place.
             TakeOff(2);
             HandOver(*b_);
             Press(Centre(8));
         }},
        {"moved to another place",
         {a_.get(), b_.get()},
         [this] {
             Press(Centre(1));
             Press(Centre(4));
         }},
        {"no tail stars, two brought in",
         {},
         [this] {
             // Two equal stars are counted one by one: c goes 5, 4, 3 and must return to 5.
             HandOver(*c_);
             Press(Centre(1));
             HandOver(*c_);
             Press(Centre(3));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GiveTails takes an initializer list, which a vector cannot become, so the stars are
        // given singly.
        for (const model::TStar* star : c.tails) GiveTails({star});
        const std::vector<int32_t> tailsBefore = TailIds();
        // Read after the tails were taken out, so with a and b as tails this is 2, 1, 5.
        const std::vector<int32_t> stockBefore = {Stock(*a_), Stock(*b_), Stock(*c_)};

        TForm1K& editor = Open();
        c.act();
        editor.btnCancelClick();

        // Also deletes the old editor before the next round opens one.
        EXPECT_TRUE(Closed());
        EXPECT_EQ(TailIds(), tailsBefore);
        EXPECT_EQ((std::vector<int32_t>{Stock(*a_), Stock(*b_), Stock(*c_)}), stockBefore);
        // Put the stock back for the next case.
        for (auto& tail : shell_->tailStars) asset_->PutBackStar(std::move(tail));
        // The loop only hands the stars over and leaves their slots in the list; the next case
        // would append its tails behind them.
        shell_->tailStars.clear();
    }
}

TEST_F(TailStarEditorTest, OkAfterChangesKeepsTheStockInStepWithTheShell) {
    GiveTails({a_.get(), b_.get()});
    TForm1K& editor = Open();
    TakeOff(1);  // a goes back to the stock for good
    HandOver(*c_);
    Press(Centre(3));

    editor.btnOkClick();

    // Place 1 is empty and is skipped, leaving no gap in the list.
    EXPECT_EQ(TailIds(), (std::vector<int32_t>{b_->id, c_->id}));
    // a goes 3, 2, 3, since OK makes its return final; b stays at 1 and c goes from 5 to 4.
    EXPECT_EQ(Stock(*a_), 3);
    EXPECT_EQ(Stock(*b_), 1);
    EXPECT_EQ(Stock(*c_), 4);
}

TEST_F(TailStarEditorTest, TheCloseBoxActsAsCancelAndGivesBackACarriedStar) {
    GiveTails({a_.get(), b_.get()});
    TForm1K& editor = Open();
    editor.show();
    TakeOff(1);
    Press(Centre(2));  // b is carried when the editor goes
    ASSERT_NE(model::HeldStar, nullptr);

    // Unlike the Cancel button and Esc, which are refused while a star is carried, closing the
    // window goes through and has to settle the carried star itself.
    editor.close();

    EXPECT_TRUE(Closed());
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_EQ(TailIds(), (std::vector<int32_t>{a_->id, b_->id}));
    // a was back at 3 after TakeOff and is taken out again for the shell. b was already out of the
    // stock while carried, so it stays at 1.
    EXPECT_EQ(Stock(*a_), 2);
    EXPECT_EQ(Stock(*b_), 1);
}

TEST_F(TailStarEditorTest, EscIsCancel) {
    GiveTails({a_.get()});
    TForm1K& editor = Open();
    editor.show();
    Press(Centre(1));
    sounds_.clear();
    QTest::keyClick(&editor, Qt::Key_Escape);  // refused while a star is carried
    EXPECT_FALSE(Closed());
    EXPECT_EQ(sounds_, (std::vector<int>{12}));

    Press(Centre(5));
    sounds_.clear();
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(sounds_, (std::vector<int>{10}));
    // The move from place 1 to place 5 is dropped with the editor, and the stock stays at 2.
    EXPECT_EQ(TailIds(), (std::vector<int32_t>{a_->id}));
    EXPECT_EQ(Stock(*a_), 2);
}

TEST_F(TailStarEditorTest, ClosingInFreeModeEnablesTheWorkshopAndTheActivationHookReturns) {
    model::SetGameMode(model::TGameMode::Free);
    int pushedToTop = 0;
    // The hook holds a reference to a local counter, so it must not be called after this test
    // returns.
    screens::PaletteLinks::KeepToolWindowsOnTop = [&pushedToTop] { ++pushedToTop; };
    TForm1K& editor = Open();
    // The test disables the parent itself, so that the check after Cancel shows the closing editor
    // enabling it.
    workshop_->setEnabled(false);

    // While the editor is open the palette's activation pushes nothing to the top.
    screens::PaletteLinks::KeepOnTop();
    EXPECT_EQ(pushedToTop, 0);

    editor.btnCancelClick();
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(workshop_->isEnabled());
    screens::PaletteLinks::KeepOnTop();
    EXPECT_EQ(pushedToTop, 1);
    screens::PaletteLinks::Reset();
}

TEST_F(TailStarEditorTest, OkShowsTheTailPictureInTheRoundShellWorkshop) {
    model::SetGameMode(model::TGameMode::Free);
    // The workshop takes the shell over as one from the warehouse.
    model::SetWorkTama(shell_.release());
    QPointer<screens::TForm1> workshop = new screens::TForm1(nullptr);
    // Both sides are converted to the same 32-bit format, so that the comparison is about pixels
    // and not storage formats.
    auto kyoku = [](const char* file) {
        return model::LoadBmp(model::ProgramFilePath(std::string("DATA\\BMP\\Buhin\\") + file))
            .convertToFormat(QImage::Format_RGB32);
    };
    // Reads the label anew at each call, so the same lambda serves before and after OK.
    auto shown = [&workshop] {
        return workshop->imgKyokudo->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Two null images compare equal, so a missing file could otherwise let the last comparison
    // pass.
    ASSERT_FALSE(kyoku("Kyoku_a.bmp").isNull());
    EXPECT_EQ(shown(), kyoku("Kyoku_b.bmp"));

    new TForm1K(workshop);
    HandOver(*c_);
    Press(Centre(4));
    screens::Form1K->btnOkClick();

    // shell_ was released above and is null, so the shell is reached through WorkTama; TailIds and
    // GiveTails cannot be used in this test.
    EXPECT_EQ(model::WorkTama->tailStars.size(), 1u);
    EXPECT_EQ(shown(), kyoku("Kyoku_a.bmp"));
    delete workshop.data();
}

}  // namespace
