// Swapping the menu bars of a main window keeps every bar alive and shows one at a time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <memory>

#include "platform/forms/MenuBarHost.hpp"

namespace {

using platform::forms::MenuBarHost;

// Shows two menu bars in turn in one window and checks after each swap that both still exist, that
// only the chosen one is visible and that the window is parent of the other. Each swap is followed
// by running the pending deletions, because a bar given to deleteLater would otherwise look alive
// until later.
void RunDeferredDeletes() {
    // Outside a running event loop processEvents leaves deferred deletions pending, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(MenuBarHost, SwapKeepsBothBarsAliveAndTheWindowOwnsThem) {
    auto window = std::make_unique<QMainWindow>();
    MenuBarHost host(window.get());
    // A QPointer turns null when its object is destroyed, which makes a lost bar visible without
    // touching freed memory.
    QPointer<QMenuBar> hub = new QMenuBar;
    hub->addMenu(QString::fromUtf8("ファイル"));
    QPointer<QMenuBar> workshop = new QMenuBar;
    workshop->addMenu(QString::fromUtf8("編集(&E)"));
    host.Add(hub);
    host.Add(workshop);
    host.Show(hub);
    window->resize(400, 300);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    // The hub bar is showing already, so starting with the workshop bar makes every round a real
    // swap.
    for (QMenuBar* shown : {workshop.data(), hub.data(), workshop.data()}) {
        host.Show(shown);
        RunDeferredDeletes();
        ASSERT_FALSE(hub.isNull());
        ASSERT_FALSE(workshop.isNull());
        EXPECT_EQ(host.Current(), shown);
        EXPECT_EQ(window->menuWidget(), shown);
        EXPECT_TRUE(shown->isVisible());
        QMenuBar* other = shown == hub ? workshop : hub;
        EXPECT_FALSE(other->isVisible());
        EXPECT_EQ(other->parent(), window.get());
    }

    window.reset();  // the window takes every bar with it
    EXPECT_TRUE(hub.isNull());
    EXPECT_TRUE(workshop.isNull());
}

}  // namespace
