// A topmost tool window around a file dialog: not topmost during the dialog, topmost again after,
// and never hidden, moved or resized on the way.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/forms/FileDialogs.hpp"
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

}  // namespace
