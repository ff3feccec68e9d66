// A topmost tool window around a file dialog: not topmost during the dialog, topmost again after,
// and never hidden, moved or resized on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ScopedEnv.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "platform/forms/ModalForm.hpp"
#include "platform/forms/OverlayWindow.hpp"
#include "platform/forms/ToolWindows.hpp"

namespace {

using namespace platform::forms;

class HideCounter : public QObject {
  public:
    int hides = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        return false;
    }
};

TEST(ToolWindows, TopmostAgainAndStillShownAfterANotTopmostScope) {
    ClearRecordedFileDialogsForTest();
    QWidget hub;
    hub.resize(300, 200);
    hub.show();
    QWidget palette(&hub, Qt::Tool);
    QWidget hidden(&hub, Qt::Tool);  // a tool window that is not shown stays hidden
    SetTopmost(&palette, true);
    palette.setGeometry(400, 120, 150, 90);
    ShowNoActivate(&palette);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette));
    ASSERT_TRUE(IsTopmost(&palette));
    const QRect where = palette.geometry();
    HideCounter counter;
    palette.installEventFilter(&counter);

    QueueFileDialogAnswersForTest({std::filesystem::path("/tmp/x.srb")});
    {
        const NotTopmostScope scope({&palette, &hidden});
        EXPECT_FALSE(IsTopmost(&palette));
        EXPECT_FALSE(palette.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(palette.isVisible());
        EXPECT_EQ(GetSaveFileName(&hub, {"花火玉の保存", {}, "花火玉 ファイル|*.SRB", "a"}),
                  std::filesystem::path("/tmp/x.srb"));
    }
    EXPECT_TRUE(IsTopmost(&palette));
    EXPECT_TRUE(palette.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(palette.geometry(), where);
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(IsTopmost(&hidden));
    EXPECT_FALSE(hidden.isVisible());
    palette.removeEventFilter(&counter);
    ClearRecordedFileDialogsForTest();
}

// Every kind of modal dialog stands above the palettes: while it is open no palette is topmost,
// one made topmost meanwhile waits, and afterwards each is topmost again where it was.
TEST(ToolWindows, ModalDialogsStandAbovePalettes) {
    QWidget hub;
    hub.resize(300, 200);
    hub.show();
    QWidget palette(&hub, Qt::Tool);
    QWidget lowered(&hub, Qt::Tool);  // a palette some code makes topmost while a dialog is open
    SetTopmost(&palette, true);
    palette.setGeometry(400, 120, 150, 90);
    ShowNoActivate(&palette);
    ShowNoActivate(&lowered);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette));
    const QRect where = palette.geometry();

    std::vector<std::pair<std::string, bool>> seen;  // dialog, palette topmost while it was open
    const auto look = [&](const std::string& dialog) {
        seen.emplace_back(dialog, IsTopmost(&palette) || IsTopmost(&lowered));
        SetTopmost(&lowered, true);
        seen.emplace_back(dialog + " after SetTopmost", IsTopmost(&lowered));
    };

    // File and folder dialogs.
    ClearRecordedFileDialogsForTest();
    SetFileDialogHooks({[&] { look("file dialog"); }, {}});
    (void)GetOpenFileName(&hub, {"星倉庫読込", {}, "星倉庫|*.str", ""});
    SetFileDialogHooks({});
    EXPECT_TRUE(IsTopmost(&palette));
    EXPECT_TRUE(IsTopmost(&lowered));
    SetTopmost(&lowered, false);

    // Message boxes on screen.
    {
        const formstest::ScopedEnv onScreen("LUMIVAR_HEADLESS", "0");
        InstallDialogBackend();
        const QObject scope;  // cancels the step if no box ever runs it
        QTimer::singleShot(0, &scope, [&] {
            look("message box");
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        (void)platform::dialog::MessageBox("削除します。よろしいですか。", "",
                                           platform::dialog::Buttons::Ok,
                                           platform::dialog::Icon::None);
        RemoveDialogBackend();
    }
    EXPECT_TRUE(IsTopmost(&palette));
    EXPECT_TRUE(IsTopmost(&lowered));
    SetTopmost(&lowered, false);

    // Dialog forms (name, size and folder dialogs); a dialog that is topmost itself stays so.
    {
        ModalForm dialog(&hub, Qt::Dialog | Qt::WindowStaysOnTopHint);
        dialog.SetAboveToolWindows(true);
        QTimer::singleShot(0, &dialog, [&] {
            look("dialog form");
            seen.emplace_back("the dialog form itself", IsTopmost(&dialog));
            dialog.SetModalResult(mrOk);
        });
        EXPECT_EQ(dialog.ShowModal(), mrOk);
    }
    EXPECT_TRUE(IsTopmost(&palette));
    EXPECT_TRUE(IsTopmost(&lowered));

    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"file dialog", false},
                        {"file dialog after SetTopmost", false},
                        {"message box", false},
                        {"message box after SetTopmost", false},
                        {"dialog form", false},
                        {"dialog form after SetTopmost", false},
                        {"the dialog form itself", true},
                    }));
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(palette.geometry(), where);
}

// A room shown modally (a warehouse, a workshop) keeps its palettes above it.
TEST(ToolWindows, ARoomShownModallyKeepsItsPalettesOnTop) {
    QWidget palette(nullptr, Qt::Tool);
    SetTopmost(&palette, true);
    ShowNoActivate(&palette);
    ModalForm room;
    bool topmost = false;
    QTimer::singleShot(0, &room, [&] {
        topmost = IsTopmost(&palette);
        room.SetModalResult(mrCancel);
    });
    (void)room.ShowModal();
    EXPECT_TRUE(topmost);
}

// The window that draws what the player carries lets every click through, however many dialogs
// have been open: a dialog never touches it, shown or hidden.
TEST(ToolWindows, DialogsLeaveTheWindowOfWhatIsCarriedAsItIs) {
    OverlayWindow overlay;
    QImage star(36, 36, QImage::Format_ARGB32);
    star.fill(Qt::red);
    overlay.SetSprite(star);
    overlay.MoveSprite(QRect(100, 100, 36, 36));
    const QWidget* window = overlay.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(const_cast<QWidget*>(window)));
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowFlags nativeFlags = window->windowHandle()->flags();
    ASSERT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));

    std::vector<Qt::WindowFlags> seen;
    for (int round = 0; round < 2; ++round) {
        ModalForm dialog(nullptr, Qt::Dialog);
        dialog.SetAboveToolWindows(true);
        QTimer::singleShot(0, &dialog, [&] {
            seen.push_back(window->windowFlags());
            seen.push_back(window->windowHandle()->flags());
            dialog.SetModalResult(mrOk);
        });
        (void)dialog.ShowModal();
        if (round == 0) {
            overlay.HideSprite();  // the second dialog finds it hidden
        } else {
            overlay.SetSprite(star);
            overlay.MoveSprite(QRect(120, 100, 36, 36));
        }
    }
    EXPECT_EQ(seen, (std::vector<Qt::WindowFlags>{flags, nativeFlags, flags, nativeFlags}));
    EXPECT_EQ(window->windowFlags(), flags);
    EXPECT_EQ(window->windowHandle()->flags(), nativeFlags);
}

}  // namespace
