// On screen, platform message boxes are QMessageBoxes with the buttons, default and icon asked
// for; headless they stay recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ScopedEnv.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/Application.hpp"

namespace {

namespace dialog = platform::dialog;
using namespace platform::forms;

// The message box on screen. When the modal window is something else it is closed, so a failing
// case ends instead of waiting for an answer.
QMessageBox* ShownBox() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr && modal != nullptr) modal->close();
    return box;
}

TEST(MessageBoxBackend, OnScreenBoxesMapButtonsDefaultAndEscape) {
    const formstest::ScopedEnv onScreen("LUMIVAR_HEADLESS", "0");
    InstallDialogBackend();
    dialog::ClearRecordedForTest();
    const QObject scope;  // cancels the steps below if no box ever runs them

    QTimer::singleShot(0, &scope, [] {
        auto* box = ShownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("保存の確認"));
        EXPECT_EQ(box->text(), QString::fromUtf8("保存しますか？"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->buttons().size(), 3);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        EXPECT_TRUE(box->isModal());
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(dialog::MessageBox("保存しますか？", "保存の確認", dialog::Buttons::YesNoCancel,
                                 dialog::Icon::Warning, 1),
              dialog::Result::No);

    QTimer::singleShot(0, &scope, [] {
        auto* box = ShownBox();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog::MessageBox("終了しますか？", "Lumivar", dialog::Buttons::OkCancel,
                                 dialog::Icon::Question),
              dialog::Result::Cancel);
    EXPECT_TRUE(dialog::RecordedForTest().empty());
    RemoveDialogBackend();
}

// During a show the program's own windows are hidden, so a box may be the only window: answering
// it must leave the program running.
TEST(MessageBoxBackend, ABoxAnsweredWithNoOtherWindowLeavesTheProgramRunning) {
    const formstest::ScopedEnv onScreen("LUMIVAR_HEADLESS", "0");
    InstallDialogBackend();
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    const QObject scope;
    constexpr int kStillRunning = 7;
    bool ranOn = false;
    QTimer::singleShot(0, &scope, [&] {
        QTimer::singleShot(0, &scope, [] {
            if (auto* box = ShownBox()) QTest::keyClick(box, Qt::Key_Return);
        });
        (void)dialog::MessageBox("曲を再生できません。", "エラー", dialog::Buttons::Ok,
                                 dialog::Icon::Warning);
        QTimer::singleShot(50, &scope, [&] {
            ranOn = true;
            QCoreApplication::exit(kStillRunning);
        });
    });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), kStillRunning);
    EXPECT_TRUE(ranOn);
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    RemoveDialogBackend();
}

TEST(MessageBoxBackend, HeadlessKeepsTheRecorder) {
    ASSERT_TRUE(IsHeadless());
    InstallDialogBackend();
    dialog::ClearRecordedForTest();
    EXPECT_EQ(dialog::MessageBox("t", "c", dialog::Buttons::YesNo, dialog::Icon::None, 1),
              dialog::Result::No);
    EXPECT_EQ(dialog::RecordedForTest().size(), 1u);
    RemoveDialogBackend();
    dialog::ClearRecordedForTest();
}

}  // namespace
