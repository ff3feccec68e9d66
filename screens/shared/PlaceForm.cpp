#include "screens/shared/PlaceForm.hpp"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/common/Geometry.hpp"

namespace screens {

namespace {

// The top-left of the control's client area on the screen: a main window's client area begins
// below its menu bar.
QPoint ClientOrigin(const QWidget* control) {
    QPoint origin(0, 0);
    if (const auto* main = qobject_cast<const QMainWindow*>(control)) {
        const QWidget* menu = main->menuWidget();
        if (menu != nullptr && !menu->isHidden()) {
            // Before the window is laid out the bar has no height yet; its hint is what it gets.
            origin.setY(main->isVisible() ? menu->geometry().bottom() + 1
                                          : menu->sizeHint().height());
        }
    }
    return control->mapToGlobal(origin);
}

}  // namespace

void PlaceForm(const QWidget* control, QWidget* form, int flags) {
    if (control == nullptr || form == nullptr) return;
    // The control's outer rectangle (with its frame when it is a window) and its client origin,
    // in screen coordinates.
    const QRect outer = control->isWindow()
                            ? control->frameGeometry()
                            : QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QPoint clientOrigin = ClientOrigin(control);
    const QSize formSize = form->frameGeometry().size();
    QPoint at = form->pos();
    if (flags & kPlaceCentre) {
        at = {outer.left() + (outer.width() - formSize.width()) / 2,
              outer.top() + (outer.height() - formSize.height()) / 2};
    }
    if (flags & kPlaceClientTop) at = clientOrigin;
    form->move(at);
}

void CentreOnScreen(QWidget* form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const model::TRect centred =
        model::CenterOnScreen({0, 0, form->width(), form->height()}, area.width(), area.height());
    form->move(area.x() + centred.left, area.y() + centred.top);
}

namespace {

constexpr char kPlacedProperty[] = "lumivarPlaced";

// `at` moved as far as needed for the palette's frame to lie on the screen.
QPoint OnScreen(const QWidget* palette, QPoint at) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = palette->frameGeometry().size();
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    return at;
}

void PlaceAt(QWidget* palette, QPoint onScreen) {
    palette->move(onScreen);
    palette->setProperty(kPlacedProperty, true);
}

}  // namespace

void PlacePaletteOnce(QWidget* palette, QPoint at) {
    if (palette == nullptr || palette->property(kPlacedProperty).toBool()) return;
    PlaceAt(palette, OnScreen(palette, at));
}

QRect FrameOnScreen(const QWidget* window) {
    QRect frame = window->frameGeometry();
    // No frame told yet (not shown, or shown only just): the window system puts one around it.
    if (frame == window->geometry()) {
        frame.adjust(0, 0, kBorderAllowance, kFrameAllowance);
    }
    return frame;
}

void PlacePaletteColumn(QPoint top, std::initializer_list<PaletteSlot> column, QRect clear) {
    std::vector<std::pair<QWidget*, QPoint>> columnSlots;
    QPoint at = top;
    for (const PaletteSlot& slot : column) {
        int height = slot.clientHeight + kFrameAllowance;
        if (slot.palette != nullptr) {
            PlacePaletteOnce(slot.palette, at);
            height = std::max(height, slot.palette->frameGeometry().height());
            columnSlots.emplace_back(slot.palette, OnScreen(slot.palette, at));
        }
        at.ry() += height + 1;
    }
    // A palette that keeps the place another screen gave it goes to its slot here when it covers
    // the window the column stands by or another palette of the column; the slots cover none of
    // them. Each palette moves once at most.
    std::vector<bool> inSlot(columnSlots.size(), false);
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = 0; i < columnSlots.size(); ++i) {
            QWidget* palette = columnSlots[i].first;
            if (inSlot[i] || palette->pos() == columnSlots[i].second) continue;
            const QRect here = FrameOnScreen(palette);
            const bool covers =
                here.intersects(clear) ||
                std::any_of(columnSlots.begin(), columnSlots.end(), [&](const auto& other) {
                    return other.first != palette && here.intersects(FrameOnScreen(other.first));
                });
            if (!covers) continue;
            PlaceAt(palette, columnSlots[i].second);
            inSlot[i] = true;
            moved = true;
        }
    }
}

}  // namespace screens
