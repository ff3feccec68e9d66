// Every caption a player reads shows whole: the labels, buttons and choices of each screen the hub
// opens, and of its dialogs, are wide and high enough for their text in the font they draw with.
// And every control in a group box lies inside the box's frame, clear of its caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

#include "screens/hub/Hotspots.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "tests/screens_hub/HubFixture.hpp"

namespace {

// Where a widget's text does not fit, "window: text"; empty when it does.
std::string CutText(const QWidget* w) {
    if (!w->isVisibleTo(w->window())) return {};
    const QFontMetrics fm = w->fontMetrics();
    QString text;
    bool fits = true;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText) return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            fits = label->heightForWidth(room.width()) <= room.height() ||
                   label->heightForWidth(room.width()) < 0;
        } else {
            const QRect needed = fm.boundingRect(QRect(0, 0, 10000, 10000), 0, text);
            fits = needed.width() <= room.width() && fm.height() <= room.height() + 1;
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
        if (text.isEmpty()) return {};
        const QString shown = QString(text).remove(QLatin1Char('&'));
        int needed = fm.horizontalAdvance(shown);
        if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
        if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            needed += w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        }
        fits = needed <= button->width() && fm.height() <= button->height();
    } else {
        return {};
    }
    if (fits) return {};
    return w->window()->windowTitle().toStdString() + ": " + text.toStdString() + " (" +
           std::to_string(w->width()) + "x" + std::to_string(w->height()) + ")";
}

// Where a control of a captioned group box lies above the box's contents (on its frame line) or
// on its caption, "window: box: control"; empty when every control sits inside the frame. A box
// on a tab page that is not shown is looked at too.
std::string OnGroupFrame(const QWidget* w) {
    const auto* box = qobject_cast<const QGroupBox*>(w);
    if (box == nullptr || box->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box->style();
    const QRect contents =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    const QRect label =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    std::string faults;
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(box)) continue;
        const QRect at = child->geometry();
        if (at.top() >= contents.top() && !at.intersects(label)) continue;
        faults += box->window()->windowTitle().toStdString() + ": " + box->title().toStdString() +
                  ": " + child->objectName().toStdString() + " at y " + std::to_string(at.y()) +
                  ", contents from y " + std::to_string(contents.top()) + "\n";
    }
    if (!faults.empty()) faults.pop_back();
    return faults;
}

// What `check` finds in the widgets of every visible window.
std::vector<std::string> Faults(std::string (*check)(const QWidget*)) {
    std::vector<std::string> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (const QWidget* w : top->findChildren<QWidget*>()) {
            const std::string where = check(w);
            if (!where.empty()) found.push_back(where);
        }
    }
    return found;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class TextFitTest : public HubTest {
  protected:
    // Looks with `check` at every screen the hub opens and at their dialogs.
    void LookAtEveryScreen(std::string (*check)(const QWidget*));

    // What is cut in the modal box that the menu item opens, looked at while it is open.
    std::string BoxFromMenu(const char* caption, std::string (*check)(const QWidget*)) {
        QAction* found = nullptr;
        for (QAction* item : hub_->menuBar()->findChildren<QAction*>()) {
            if (item->text() == QString::fromUtf8(caption) && item->isVisible()) found = item;
        }
        if (found == nullptr) return std::string("no menu item ") + caption;
        std::string cut = "not opened";
        WhenModal([&](QWidget* modal) {
            cut = Join(Faults(check));
            modal->close();
        });
        found->trigger();
        QApplication::processEvents();
        return cut;
    }
};

using screens::HotspotCode;

bool IsWarehouse(HotspotCode code) {
    return code == HotspotCode::ShellWarehouse || code == HotspotCode::StarWarehouse ||
           code == HotspotCode::ProgramWarehouse;
}

// The shell workshops ask for the size, the star workshop for the kind, before they open.
bool AsksFirst(HotspotCode code) {
    return code == HotspotCode::Warimono || code == HotspotCode::Pokamono ||
           code == HotspotCode::Katamono || code == HotspotCode::Utidashi ||
           code == HotspotCode::StarWorkshop;
}

void TextFitTest::LookAtEveryScreen(std::string (*check)(const QWidget*)) {
    EXPECT_EQ(Join(Faults(check)), "") << "the hub";
    // Each workshop through its hotspot (a shell workshop answers the size dialog first, which
    // is looked at too), then back to the hub.
    for (const screens::Hotspot& spot : screens::kHotspots) {
        if (IsWarehouse(spot.code)) continue;
        SCOPED_TRACE(spot.imageName);
        std::string dialog;
        if (AsksFirst(spot.code)) {
            WhenModal([&](QWidget* modal) {
                dialog = Join(Faults(check));
                for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                    if (button->text().contains(QStringLiteral("OK")) ||
                        button->text().contains(QStringLiteral("ＯＫ"))) {
                        button->click();
                        return;
                    }
                }
            });
        }
        ClickHub(QPoint((spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(dialog, "");
        EXPECT_EQ(Join(Faults(check)), "");
        if (spot.code == HotspotCode::Warimono) {
            EXPECT_EQ(BoxFromMenu("設定", check), "") << "環境 > 設定";
        }
        hub_->itemExitClick();
        QApplication::processEvents();
    }
    // ヘルプ > バージョン情報.
    EXPECT_EQ(BoxFromMenu("バージョン情報", check), "");
    // The warehouses, looked at while they are open.
    for (const screens::Hotspot& spot : screens::kHotspots) {
        if (!IsWarehouse(spot.code)) continue;
        SCOPED_TRACE(spot.imageName);
        std::string shown;
        WhenModal([&](QWidget* modal) {
            shown = Join(Faults(check));
            modal->close();
        });
        ClickHub(QPoint((spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(shown, "");
    }
}

TEST_F(TextFitTest, EveryCaptionOfTheHubsScreensShowsWhole) { LookAtEveryScreen(&CutText); }

TEST_F(TextFitTest, EveryGroupBoxHoldsItsControlsInsideItsFrame) {
    LookAtEveryScreen(&OnGroupFrame);
}

}  // namespace
