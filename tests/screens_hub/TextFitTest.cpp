// Every caption a player reads shows whole: the labels, buttons and choices of each screen the hub
// opens, and of its dialogs, are wide and high enough for their text in the font they draw with.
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
#include <string>
#include <vector>

#include "screens/hub/Hotspots.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "tests/screens_hub/HubFixture.hpp"

namespace {

// Where a widget's text does not fit, "window: text"; empty when it does.
std::string CutText(const QWidget* w) {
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

std::vector<std::string> CutTexts() {
    std::vector<std::string> cut;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (const QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top)) continue;
            const std::string where = CutText(w);
            if (!where.empty()) cut.push_back(where);
        }
    }
    return cut;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class TextFitTest : public HubTest {
  protected:
    // What is cut in the modal box that the menu item opens, looked at while it is open.
    std::string BoxFromMenu(const char* caption) {
        QAction* found = nullptr;
        for (QAction* item : hub_->menuBar()->findChildren<QAction*>()) {
            if (item->text() == QString::fromUtf8(caption) && item->isVisible()) found = item;
        }
        if (found == nullptr) return std::string("no menu item ") + caption;
        std::string cut = "not opened";
        WhenModal([&](QWidget* modal) {
            cut = Join(CutTexts());
            modal->close();
        });
        found->trigger();
        QApplication::processEvents();
        return cut;
    }
};

TEST_F(TextFitTest, EveryCaptionOfTheHubsScreensShowsWhole) {
    EXPECT_EQ(Join(CutTexts()), "") << "the hub";
    // Each workshop through its hotspot (a shell workshop answers the size dialog first, which
    // is looked at too), then back to the hub.
    for (const screens::Hotspot& spot : screens::kHotspots) {
        if (spot.code >= 7 && spot.code <= 9) continue;
        SCOPED_TRACE(spot.imageName);
        std::string dialog;
        if (spot.code <= 5) {
            WhenModal([&](QWidget* modal) {
                dialog = Join(CutTexts());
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
        EXPECT_EQ(Join(CutTexts()), "");
        if (spot.code == 1) {
            EXPECT_EQ(BoxFromMenu("設定"), "") << "環境 > 設定";
        }
        hub_->itemExitClick();
        QApplication::processEvents();
    }
    // ヘルプ > バージョン情報.
    EXPECT_EQ(BoxFromMenu("バージョン情報"), "");
    // The warehouses, looked at while they are open.
    for (const screens::Hotspot& spot : screens::kHotspots) {
        if (spot.code < 7 || spot.code > 9) continue;
        SCOPED_TRACE(spot.imageName);
        std::string shown;
        WhenModal([&](QWidget* modal) {
            shown = Join(CutTexts());
            modal->close();
        });
        ClickHub(QPoint((spot.left + spot.right) / 2, (spot.top + spot.bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(shown, "");
    }
}

}  // namespace
