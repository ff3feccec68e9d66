/*
 * Puts a question before QTabBar's own tab change: left presses, arrow keys and SetTabIndex pass
 * MayChangeTo, and an agreed move goes on to Qt, whose currentChanged signal reaches OnChange
 * through Changed. The layout half compares the tabs' natural widths with the bar's width: on
 * overflow tabSizeHint narrows the tabs and paintEvent draws the captions itself. Both decide by
 * NaturalWidth, so sizes and painting switch together.
 */
#include "platform/forms/TabControl.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>

namespace platform::forms {

namespace {

// Padding left around a caption when the tabs are squeezed, pixels (both sides together).
constexpr int kTightPadding = 8;

}  // namespace

TabControl::TabControl(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(true);
    connect(this, &QTabBar::currentChanged, this, [this](int index) { Changed(index); });
}

int TabControl::TightWidth(int index) const {
    return fontMetrics().horizontalAdvance(tabText(index)) + kTightPadding;
}

int TabControl::NaturalHeight() const {
    int height = 0;
    // Asks the base class: the override caps its height at the bar's present one.
    for (int i = 0; i < count(); ++i) height = std::max(height, QTabBar::tabSizeHint(i).height());
    return height;
}

bool TabControl::Horizontal() const {
    return shape() == RoundedNorth || shape() == RoundedSouth || shape() == TriangularNorth ||
           shape() == TriangularSouth;
}

int TabControl::NaturalWidth() const {
    int natural = 0;
    for (int i = 0; i < count(); ++i) {
        // The base hint again, since the override calls NaturalWidth and would recurse without
        // end.
        if (isTabVisible(i)) natural += QTabBar::tabSizeHint(i).width();
    }
    return natural;
}

bool TabControl::Squeezed() const { return Horizontal() && NaturalWidth() > width(); }

QSize TabControl::tabSizeHint(int index) const {
    QSize hint = QTabBar::tabSizeHint(index);
    if (!Horizontal() || width() <= 0 || !isTabVisible(index)) return hint;
    // No taller than the bar, or the captions lose their tops.
    if (height() > 0) hint.setHeight(std::min(hint.height(), height()));
    const int natural = NaturalWidth();
    if (natural <= width()) return hint;
    int tight = 0;
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i)) tight += std::min(TightWidth(i), QTabBar::tabSizeHint(i).width());
    }
    // Every tab keeps its caption and gives up the same share of its padding.
    const int own = std::min(TightWidth(index), hint.width());
    const int spare = std::max(0, width() - tight);
    // Three tabs of 100 with tight width 60 in a bar of 200: spare is 200 - 180 = 20, so each gets
    // 60 + 40 * 20 / 120 = 66, 198 in all. Rounding down keeps the sum within the bar; with no
    // spare each tab falls to its tight width.
    hint.setWidth(own + (hint.width() - own) * spare / std::max(1, natural - tight));
    return hint;
}

bool TabControl::MayChangeTo(int index) const {
    // Refuses the current tab before OnChanging is asked, so callers must not read false as a veto
    // without checking for it.
    if (index == currentIndex()) return false;
    if (index < 0 || index >= count() || !isTabEnabled(index)) return false;
    return !OnChanging || OnChanging(index);
}

void TabControl::SetTabIndex(int index) {
    if (MayChangeTo(index)) setCurrentIndex(index);
}

void TabControl::Changed(int index) {
    if (index == lastIndex_) return;
    lastIndex_ = index;
    if (OnChange) {
        const auto handler = OnChange;  // the handler may replace OnChange
        handler();
    }
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int index = tabAt(event->position().toPoint());
        // A press on the current tab still goes to QTabBar; a refused one is swallowed here,
        // before Qt can select the tab.
        if (index >= 0 && index != currentIndex() && !MayChangeTo(index)) {
            event->accept();
            return;
        }
    }
    QTabBar::mousePressEvent(event);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    if (event->key() == Qt::Key_Left) step = -1;
    if (event->key() == Qt::Key_Right) step = 1;
    if (step == 0) {
        QTabBar::keyPressEvent(event);
        return;
    }
    if (layoutDirection() == Qt::RightToLeft) step = -step;
    // Skips disabled and hidden tabs and does not wrap. The first usable tab is the only one asked
    // about, even if OnChanging refuses it.
    for (int index = currentIndex() + step; index >= 0 && index < count(); index += step) {
        if (isTabEnabled(index) && isTabVisible(index)) {
            SetTabIndex(index);
            break;
        }
    }
    event->accept();
}

void TabControl::paintEvent(QPaintEvent* event) {
    if (!Squeezed()) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const int shift = style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, this);
    // The current tab last, so that it stands over its neighbours.
    auto draw = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        QRect caption = option.rect;
        // The style draws only the tab's shape here, so its vertical offset for captions of tabs
        // that are not current is added by hand.
        if (index != currentIndex()) caption.translate(0, shift);
        painter.drawItemText(caption, Qt::AlignCenter, option.palette,
                             (option.state & QStyle::State_Enabled) != 0, option.text,
                             QPalette::WindowText);
    };
    for (int i = 0; i < count(); ++i) {
        if (i != currentIndex() && isTabVisible(i)) draw(i);
    }
    if (currentIndex() >= 0) draw(currentIndex());
}

void TabControl::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace platform::forms
