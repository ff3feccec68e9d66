// The shell warehouse's widgets: the page control with its five tabs of six slots, the buttons,
// the layout of each mode, and the drawing of the slots.
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "model/pictures/Raster.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/shared/WarehouseWidgets.hpp"
#include "screens/shared/WholeText.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"

namespace screens {

namespace {

using warehouse::ClickTarget;
using warehouse::SetBackground;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr int kClientHeight = 410;
// Leaves room for the button column, whose buttons run from 4 to 84.
constexpr int kPageLeft = 88;
// With kPageLeft this fills the 300 pixels of the wide layout: 88 + 212.
constexpr int kPageWidth = 212;
constexpr int kTabBarHeight = 22;
constexpr int kScrollBarWidth = 17;
// The tabs end this far inside the window's edge, so the last one shows its right side too.
constexpr int kTabBarEndMargin = 3;
// The largest type of the key and random launch buttons' captions, pixels.
constexpr int kLongCaptionPixels = 10;

// In tab order, as are the object names below: index 0 belongs to tab 1. Both arrays are read with
// the same index and must be reordered together.
constexpr std::array<const char*, TFormA10::kTabs> kTabCaptions = {"割物", "ポカ物", "型物",
                                                                   "打出物", "仕掛"};
constexpr std::array<const char*, TFormA10::kTabs> kTabNames = {
    "TabWarimono", "TabPokamono", "TabKatamono", "TabUtidasimono", "TabShikake"};

// The four corners of a slot picture.
constexpr std::array<QPoint, 4> kCorners = {
    QPoint(0, 0), QPoint(0, TFormA10::kImageEdge - 1), QPoint(TFormA10::kImageEdge - 1, 0),
    QPoint(TFormA10::kImageEdge - 1, TFormA10::kImageEdge - 1)};

}  // namespace

// Each round adds one caption to PageTabs and one sheet to Pages, so the same index means the same
// kind in both. The sheets are created without a parent and belong to the stack once added.
void TFormA10::BuildPageControl() {
    Pagecontrol = warehouse::MakePageControl(this, "Pagecontrol");
    PageTabs = warehouse::MakeTabControl(Pagecontrol, "PageTabs");
    Pages = new QStackedWidget(Pagecontrol);
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto t = static_cast<size_t>(tab - 1);
        auto* sheet = new ClickTarget<QWidget>();
        sheet->setObjectName(QString::fromLatin1(kTabNames[t]));
        PageTabs->addTab(QString::fromUtf8(kTabCaptions[t]));
        Pages->addWidget(sheet);
        TabSheet[t] = sheet;
        BuildTab(tab, sheet);
    }
    BuildButtons();
}

// Builds one tab's six slots and its scroll bar and files the widgets under tab - 1 and slot.
// Object names end in the tab and slot digits, so slot 4 of tab 3 has Panel34, Image34 and so on.
void TFormA10::BuildTab(int tab, QWidget* sheet) {
    const auto t = static_cast<size_t>(tab - 1);
    const QString number = QString::number(tab);
    QFont tiny = font();
    tiny.setPixelSize(11);
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<size_t>(slot);
        const QString suffix = number + QString::number(slot);
        auto* panel = new ClickTarget<QFrame>(sheet);
        panel->setObjectName(QStringLiteral("Panel") + suffix);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        // Two columns and three rows, filled row by row: slot 5 is column 1, row 2, and lies at x
        // = 2 + 90 = 92, y = 2 + 2 * 119 = 240.
        panel->setGeometry(2 + (slot % 2) * (kPanelWidth + 2), 2 + (slot / 2) * (kPanelHeight + 2),
                           kPanelWidth, kPanelHeight);
        SetBackground(panel, model::kButtonFace);
        auto* image = new ClickTarget<QLabel>(panel);
        image->setObjectName(QStringLiteral("Image") + suffix);
        image->setGeometry(1, 1, kImageEdge, kImageEdge);
        auto* size = new ClickTarget<QLabel>(panel);
        size->setObjectName(QStringLiteral("Size") + suffix);
        size->setGeometry(3, 87, 40, 13);
        size->setFont(tiny);
        auto* stock = new ClickTarget<QLabel>(panel);
        stock->setObjectName(QStringLiteral("No") + suffix);
        stock->setGeometry(50, 87, 35, 13);
        stock->setFont(tiny);
        stock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* name = new QLineEdit(panel);
        name->setObjectName(QStringLiteral("SorbelName") + suffix);
        name->setReadOnly(true);
        name->setGeometry(1, 100, kImageEdge, 16);
        name->setFont(tiny);
        name->setFrame(false);
        Panel[t][s] = panel;
        Image[t][s] = image;
        Size[t][s] = size;
        No[t][s] = stock;
        SorbelName[t][s] = name;
        // Only the picture reports true to PanelClick; the other parts of the slot report false.
        // Tab and slot are captured by value because the loop variables are gone when a click
        // comes.
        platform::forms::ConnectClicks(image, [this, tab, slot] { PanelClick(tab, slot, true); });
        for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(size),
                           static_cast<QWidget*>(stock), static_cast<QWidget*>(name)}) {
            platform::forms::ConnectClicks(w, [this, tab, slot] { PanelClick(tab, slot, false); });
        }
        for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(image),
                           static_cast<QWidget*>(size), static_cast<QWidget*>(stock),
                           static_cast<QWidget*>(name)}) {
            // With tracking on, mouse moves are sent without a pressed button too, and the filter
            // lets this window see them although they go to the child widgets.
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    auto* bar = new QScrollBar(Qt::Vertical, sheet);
    bar->setObjectName(QStringLiteral("ScrollBar") + number);
    // Starts right of the second column at x = 182 and is 3 * 119 - 2 = 355 high, so it ends at
    // 357 like the third row of panels.
    bar->setGeometry(2 + 2 * (kPanelWidth + 2), 2, kScrollBarWidth, 3 * (kPanelHeight + 2) - 2);
    bar->setPageStep(2);
    bar->setSingleStep(1);
    connect(bar, &QScrollBar::valueChanged, this, [this, tab] { ScrollBarChange(tab); });
    ScrollBar[t] = bar;
}

void TFormA10::BuildButtons() {
    const auto button = [this](const char* caption, const char* name, int top) {
        return warehouse::MakeButton(this, caption, name, QRect(4, top, 80, 25));
    };
    btnFire = button("打ち上げ", "btnFire", 5);
    btnKeyFire = button("キー打ち上げ", "btnKeyFire", 35);
    btnRandomFire = button("ランダム打ち上げ", "btnRandomFire", 65);
    btnCopy = button("複製", "btnCopy", 230);
    btnOK = button("開 く", "btnOK", 260);
    btnDelete = button("削除", "btnDelete", 290);
    btnReadSoko = button("倉庫読込", "btnReadSoko", 320);
    btnCancel = button("戻る", "btnCancel", 350);
    // The two long captions in a smaller type, as large as still fits inside the button.
    for (QPushButton* b : {btnKeyFire, btnRandomFire}) FitCaption(b, kLongCaptionPixels);
}

// The palette drops the button column: the pages start at 0 and the window is 210 wide, 2 less
// than the page control, so its right edge is cut off. The other modes start the pages at 88 in a
// window of 300. Only geometry is set here.
void TFormA10::Arrange() {
    const bool palette = mode_ == kModePalette;
    const int left = palette ? 0 : kPageLeft;
    const int clientWidth = palette ? 210 : 300;
    SetClientSize(clientWidth, kClientHeight);
    Pagecontrol->setGeometry(left, 0, kPageWidth, kClientHeight);
    // The tabs share what the window shows of the page control, in a bar high enough for their
    // captions.
    const int barHeight = std::max(kTabBarHeight, PageTabs->NaturalHeight());
    // Gives a bar of min(212, 210) - 3 = 207 pixels in the palette and 212 - 3 = 209 in the other
    // modes.
    PageTabs->setGeometry(0, 0, std::min(kPageWidth, clientWidth - left) - kTabBarEndMargin,
                          barHeight);
    Pages->setGeometry(0, barHeight, kPageWidth, kClientHeight - barHeight);
}

// Numbers out of range are clamped to the nearest tab and slot, so tab 0 gives tab 1. The
// reference is to the stored image, which MarkSlot and DrawSlots go on changing.
const QImage& TFormA10::SlotImage(int tab, int slot) const {
    return slotImages_[static_cast<size_t>(std::clamp(tab, 1, kTabs) - 1)]
                      [static_cast<size_t>(std::clamp(slot, 0, kSlots - 1))];
}

// Sets or removes the selection look of one slot without redrawing its tab. It recolours the
// picture kept by DrawSlots and does not touch selectedTab_ or selectedIndex_; a slot out of range
// is ignored.
void TFormA10::MarkSlot(int tab, int slot, bool selected) {
    if (tab < 1 || tab > kTabs || slot < 0 || slot >= kSlots) return;
    const auto t = static_cast<size_t>(tab - 1);
    const auto s = static_cast<size_t>(slot);
    QImage& image = slotImages_[t][s];
    // Before the first DrawSlots there is no picture yet, and only the panel's colour changes.
    if (!image.isNull()) {
        for (const QPoint corner : kCorners) {
            if (selected) {
                // Filling from all four corners reaches background that the shell's picture cuts
                // into separate areas.
                model::FloodFill(image, corner.x(), corner.y(), kWhite);
            } else {
                model::FloodFillIfSeed(image, corner.x(), corner.y(), 0xFFFFFF, model::kButtonFace);
            }
        }
        // The label holds its own pixmap, so a change to the stored image shows only after it is
        // set again.
        Image[t][s]->setPixmap(QPixmap::fromImage(image));
    }
    SetBackground(Panel[t][s], selected ? kWhite : model::kButtonFace);
}

// Redraws a tab from the entries that start at its first_ index; 0 or less runs it for every tab,
// and a number above 5 does nothing. It reads the selection but never changes it, so callers
// settle selection and scroll position beforehand.
void TFormA10::DrawSlots(int tab) {
    if (tab <= 0) {
        for (int k = 1; k <= kTabs; ++k) DrawSlots(k);
        return;
    }
    if (tab > kTabs) return;
    const auto t = static_cast<size_t>(tab - 1);
    // The palette shows no selection, even if the selection fields are set.
    const bool selecting = mode_ != kModePalette;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<size_t>(slot);
        // With first_ at 4, slot 3 shows entry 7.
        const int index = first_[t] + slot;
        model::TSokoSorbel* entry = EntryAt(tab, index);
        QImage& image = slotImages_[t][s];
        // Starting from a fresh image removes the previous shell's picture and any white left by a
        // selection.
        image = QImage(kImageEdge, kImageEdge, QImage::Format_RGB32);
        image.fill(model::kButtonFace);
        // Past the end of the list the slot is blanked, since it may still show a shell from
        // before scrolling or deleting.
        if (entry == nullptr) {
            SetBackground(Panel[t][s], model::kButtonFace);
            Image[t][s]->setPixmap(QPixmap::fromImage(image));
            Size[t][s]->clear();
            No[t][s]->clear();
            SorbelName[t][s]->clear();
            continue;
        }
        const bool selected = selecting && tab == selectedTab_ && index == selectedIndex_;
        SetBackground(Panel[t][s], selected ? kWhite : model::kButtonFace);
        const bool setPiece = entry->type == model::TTamaType::Shikake;
        // A set piece without its picture gets it rebuilt from its set-piece file by the model.
        const QImage& thumbnail = entry->GetThumbnail();
        if (!thumbnail.isNull()) {
            const QImage picture = model::To24Bit(thumbnail);
            // The painter must be finished before the image is filled and copied below; it ends
            // with this block.
            QPainter painter(&image);
            // A picture that fits is centred unscaled: 60 by 40 goes to (13, 23). One that is too
            // large in either direction is stretched to the full square without keeping its
            // proportions.
            if (picture.width() <= kImageEdge && picture.height() <= kImageEdge) {
                painter.drawImage(
                    QPoint((kImageEdge - picture.width()) / 2, (kImageEdge - picture.height()) / 2),
                    picture);
            } else {
                painter.drawImage(QRect(0, 0, kImageEdge, kImageEdge), picture);
            }
        }
        // Must follow the thumbnail, because the fill spreads from the corner pixels of the
        // finished picture.
        if (selected) {
            for (const QPoint corner : kCorners)
                model::FloodFill(image, corner.x(), corner.y(), kWhite);
        }
        Image[t][s]->setPixmap(QPixmap::fromImage(image));
        // Set pieces show no size. Both branches set the label's visibility because the same slot
        // may hold another kind of entry at the next drawing.
        if (setPiece) {
            Size[t][s]->clear();
            Size[t][s]->hide();
        } else {
            // A leading space pads one-digit sizes: 5 gives " 5号", 10 gives "10号".
            Size[t][s]->setText((entry->size < 10 ? QStringLiteral(" ") : QString()) +
                                QString::number(entry->size) + QStringLiteral("号"));
            Size[t][s]->show();
        }
        ShowStock(tab, slot);
        SorbelName[t][s]->setText(QString::fromStdString(entry->name));
        // Makes a name longer than the field show its beginning.
        SorbelName[t][s]->setCursorPosition(0);
    }
}

// Looks the entry up again from the slot, so it can refresh one count without DrawSlots. Outside
// game mode, or for an empty slot, the label is hidden.
void TFormA10::ShowStock(int tab, int slot) {
    if (tab < 1 || tab > kTabs || slot < 0 || slot >= kSlots) return;
    QLabel* label = No[static_cast<size_t>(tab - 1)][static_cast<size_t>(slot)];
    const model::TSokoSorbel* entry = EntryAt(tab, FirstIndex(tab) + slot);
    if (model::GameMode != model::TGameMode::Game || entry == nullptr) {
        label->hide();
        return;
    }
    const int32_t n = entry->stock;
    // The space keeps short counts aligned: 5 gives "x 5", 12 gives "x12".
    label->setText((n > 9 ? QStringLiteral("x") : QStringLiteral("x ")) + QString::number(n));
    label->show();
    // Only raised here, never lowered, so drawing other slots with stock left does not lose the
    // request.
    if (n == 0) StockChangedFlag = true;
}

}  // namespace screens
