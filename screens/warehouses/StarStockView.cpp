/*
 * Sorts the stock's stars into four group lists and paints one page of each group into a window's
 * labels, which are found by object name. SplitStarStock fills the shared model::StarViewLists and
 * sets the scroll bars' ranges; DrawStarStock then reads those lists together with the bars'
 * current values. UpdateStarStockCount is the light path that rewrites count texts without sorting
 * or painting again. The lists hold bare pointers to entries the stock owns, so after entries are
 * added or removed the split must run again before anything is drawn.
 */
#include "screens/warehouses/StarStockView.hpp"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include "model/assets/Asset.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"

namespace screens {

namespace {

// Group numbers index kStarStockPages with group - 1, so this must not exceed that table's four
// entries.
constexpr int kGroups = 4;
// Stars up to this size (号) are small; larger ones go to groups 3 and 4.
constexpr int kSmallStarLimit = 10;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Searches below `form` by object name and type and gives null when nothing matches, so callers
// test the result. `form` itself must not be null.
template <typename T = QWidget>
T* Control(QWidget* form, const QString& name) {
    return form->findChild<T*>(name);
}

// Appends the two digits to the prefix: "lblSize0" with group 2 and slot 1 gives "lblSize021".
QString SlotName(const char* prefix, int group, int slot) {
    return QString::fromLatin1(prefix) + QString::number(group) + QString::number(slot);
}

// Groups count from 1, the lists from 0. Group 0, the answer for kinds the view leaves out, would
// wrap to a huge index, so callers must rule it out first.
std::vector<model::TEachStar*>& GroupList(int group) {
    return model::StarViewLists[static_cast<size_t>(group - 1)];
}

// Without a scroll bar the group is shown from its first entry.
int FirstShown(QWidget* form, int group) {
    const auto* bar =
        Control<QScrollBar>(form, QStringLiteral("ScrollBar0") + QString::number(group));
    return bar != nullptr ? bar->value() : 0;
}

// The cross shown for a star that has no size in the open shell, loaded once, its white corners
// in the button face.
const QImage& CrossPicture() {
    // Runs on the first call only. A failed load is kept as well, so callers have to test the
    // picture for null.
    static const QImage picture = [] {
        QImage image = model::To24Bit(model::LoadBmp(model::PartsPicturePath("Batu.bmp")));
        if (!image.isNull()) model::PaintWhiteCorners(image, model::kButtonFace, 0xFFFFFF);
        return image;
    }();
    return picture;
}

// The star's drawing size: in the open shell, or its own without one.
model::TRect DrawingRect(const model::TStar& star) {
    // The result can be empty when the open shell has no size for the star; SlotPicture takes that
    // as the sign to show the cross.
    if (model::WorkTama != nullptr) {
        return model::StarRectInTama(model::WorkTama->size, &star, 0, false);
    }
    return model::StarRect(&star);
}

void SetLabel(QWidget* form, const char* prefix, int group, int slot, const QString& text,
              bool visible) {
    if (auto* label = Control<QLabel>(form, SlotName(prefix, group, slot))) {
        label->setText(text);
        label->setVisible(visible);
    }
}

void SetPanelColour(QWidget* panel, QRgb colour) {
    if (panel == nullptr) return;
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    panel->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the new colour would
    // stay unseen.
    panel->setAutoFillBackground(true);
}

// The picture of a slot: white, with the star centred at its drawing size (shrunk to fit), or the
// cross where the open shell has no place for it.
QImage SlotPicture(model::TStar& star, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before anything is drawn on it.
    image.fill(kWhite);
    const model::TRect rect = DrawingRect(star);
    int w = model::RectWidth(rect);
    int h = model::RectHeight(rect);
    if (w <= 0 || h <= 0) {
        const QImage& cross = CrossPicture();
        // With no cross picture either, the slot stays plain white.
        if (cross.isNull()) return image;
        // Only a cross larger than the slot is scaled, and then to the slot's exact size without
        // keeping its proportions.
        const QImage shown = cross.width() > size.width() || cross.height() > size.height()
                                 ? cross.scaled(size, Qt::IgnoreAspectRatio)
                                 : cross;
        model::RasterBlit(
            image, QPoint((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2),
            shown, model::Rop::Copy);
        return image;
    }
    if (w > size.width() || h > size.height()) {
        // The smaller factor serves both sides, which keeps the proportions: a 100 x 50 star in a
        // 50 x 50 slot gets 0.5, becomes 50 x 25 and is drawn at (0, 12).
        const double scale = std::min(double(size.width()) / w, double(size.height()) / h);
        // The cast cuts off fractions; a very thin star would otherwise end up with a side of 0.
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
    }
    star.DrawOn((size.width() - w) / 2, (size.height() - h) / 2, w, h, image, 0);
    return image;
}

}  // namespace

// Size 10 still counts as small: a 掛星 of size 10 goes to group 1, a larger one to group 3, and the
// other kinds go to 2 and 4 in the same way.
int StarStockGroupOf(int kind, int size) {
    const bool small = size <= kSmallStarLimit;
    const model::TStarType type = model::StarTypeOf(kind);
    if (model::IsKakeboshi(kind)) return small ? 1 : 3;
    // This range test relies on the order of the TStarType values; a kind inserted between the two
    // ends would join these groups.
    if (type >= model::TStarType::STAR_UCHIBOSHI && type <= model::TStarType::STAR_FUE) {
        return small ? 2 : 4;
    }
    return 0;
}

void SplitStarStock(QWidget* form) {
    // Emptied even when there is no stock, so no pointer from an earlier split is left behind.
    for (auto& list : model::StarViewLists) list.clear();
    if (model::Asset != nullptr) {
        // 掛星 to 笛: the lances fall in none of these groups.
        const int32_t lastKind = model::StarKindNumber(model::TStarType::STAR_FUE);
        for (int32_t kind = model::StarKindNumber(model::TStarType::STAR_KAKEBOSHI);
             kind <= lastKind; ++kind) {
            for (int32_t index = model::TAsset::kSizeIndexes; index >= 1; --index) {
                const int32_t size = model::kSizes[static_cast<size_t>(index - 1)];
                const model::TStarUnit* cell = model::Asset->Cell(kind, size);
                if (cell == nullptr) continue;
                for (const auto& entry : *cell) {
                    // The order of appending fixes each entry's index, which the scroll bars and
                    // StarStockSelection count with.
                    GroupList(StarStockGroupOf(kind, size)).push_back(entry.get());
                }
            }
        }
    }
    // The lists are complete by now, so a null form simply means sorting without setting up scroll
    // bars.
    if (form == nullptr) return;
    for (int group = 1; group <= kGroups; ++group) {
        auto* bar =
            Control<QScrollBar>(form, QStringLiteral("ScrollBar0") + QString::number(group));
        if (bar == nullptr) continue;
        const int page = kStarStockPages[static_cast<size_t>(group - 1)];
        const auto entries = static_cast<int>(GroupList(group).size());
        bar->setMinimum(0);
        // With 12 entries in group 1 (page 5) the maximum is 7, so the last page shows entries 7
        // to 11. The page step of 4 keeps one entry in view from page to page.
        if (entries > page) {
            bar->setMaximum(entries - page);
            bar->setSingleStep(1);
            bar->setPageStep(page - 1);
            bar->setEnabled(true);
        } else {
            // Lowering the maximum to 0 also pulls the bar's value back to 0, so a short list is
            // shown from its start.
            bar->setMaximum(0);
            bar->setEnabled(false);
        }
    }
}

void DrawStarStock(QWidget* form, const StarStockSelection& selection) {
    if (form == nullptr) return;
    // In the apprentice test the "×", the count and "個" are hidden; size and name stay.
    const bool apprentice = model::GameMode == model::TGameMode::ApprenticeTest;
    for (int group = 1; group <= kGroups; ++group) {
        const int page = kStarStockPages[static_cast<size_t>(group - 1)];
        const int first = FirstShown(form, group);
        const auto& list = GroupList(group);
        for (int slot = 0; slot < page; ++slot) {
            const int index = first + slot;
            // Slots past the end of the list get a null entry and are blanked below.
            model::TEachStar* entry = index >= 0 && static_cast<size_t>(index) < list.size()
                                          ? list[static_cast<size_t>(index)]
                                          : nullptr;
            auto* image = Control<QLabel>(form, SlotName("imgStar0", group, slot));
            auto* panel = Control<QWidget>(form, SlotName("pnlStar0", group, slot));
            if (entry == nullptr || !entry->star) {
                if (image != nullptr) image->clear();
                for (const char* label :
                     {"lblSize0", "lblGoyo0", "lblBatu0", "lblCnt0", "lblKoso", "lblName0"}) {
                    SetLabel(form, label, group, slot, QString(), false);
                }
                continue;
            }
            // The selection holds an index into the list, not a slot, so the mark follows its
            // entry when the group scrolls. The default of -1 matches nothing.
            const bool selected = selection.group == group && selection.index == index;
            const QRgb panelColour = selected ? kWhite : model::kButtonFace;
            SetPanelColour(panel, panelColour);
            // The picture is made at the label's present size, so the label must have its final
            // size before the drawing.
            if (image != nullptr) {
                QImage picture = SlotPicture(*entry->star, image->size());
                // The white around the star takes the panel's colour.
                model::FloodCornersIfSeed(picture, 0xFFFFFF, panelColour);
                image->setPixmap(QPixmap::fromImage(picture));
            }
            SetLabel(form, "lblSize0", group, slot, QString::number(entry->star->size), true);
            SetLabel(form, "lblGoyo0", group, slot, QStringLiteral("号"), true);
            SetLabel(form, "lblBatu0", group, slot, QStringLiteral("×"), !apprentice);
            SetLabel(form, "lblCnt0", group, slot, QString::number(entry->count), !apprentice);
            SetLabel(form, "lblKoso", group, slot, QStringLiteral("個"), !apprentice);
            SetLabel(form, "lblName0", group, slot, QString::fromStdString(entry->star->name),
                     true);
        }
    }
}

// Changes count texts only. Entries that appear or vanish need SplitStarStock and DrawStarStock
// instead.
void UpdateStarStockCount(QWidget* form, const model::TStar& star) {
    if (form == nullptr) return;
    const int group = StarStockGroupOf(star.KindValue(), star.size);
    // Leaves before group - 1 is used as an index, which 0 would make invalid.
    if (group == 0) return;
    const int page = kStarStockPages[static_cast<size_t>(group - 1)];
    const int first = FirstShown(form, group);
    const auto& list = GroupList(group);
    for (int slot = 0; slot < page; ++slot) {
        const int index = first + slot;
        // Indexes rise with the slot, so the first one past the end finishes the page.
        if (index < 0 || static_cast<size_t>(index) >= list.size()) break;
        const model::TEachStar* entry = list[static_cast<size_t>(index)];
        // The loop goes on after a match, so each shown entry holding the same star gets its
        // count.
        if (entry->star && entry->star->IsSame(star)) {
            if (auto* label = Control<QLabel>(form, SlotName("lblCnt0", group, slot))) {
                label->setText(QString::number(entry->count));
            }
        }
    }
}

}  // namespace screens
