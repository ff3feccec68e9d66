// The star warehouse's widgets: the page control, the slots of each tab and their pictures.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

#include "model/pictures/Raster.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "screens/shared/WarehouseWidgets.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"

namespace screens {

namespace {

using warehouse::ClickTarget;
using warehouse::SetBackground;
using warehouse::SetTextColour;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kNameHeld = 0xFF0000FF;  // name of the slot whose star is carried
constexpr QRgb kNameNormal = 0xFF000000;

// Layout, pixels. The page control sits at the left edge in palette mode and beside the buttons
// in modal mode.
constexpr int kClientHeight = 356;
constexpr int kPalettePageWidth = 138;
constexpr int kModalPageLeft = 90;
constexpr int kModalPageWidth = 226;
constexpr int kTabBarHeight = 24;
constexpr int kSlotPitch = TFreeA5::kPanelHeight + 1;  // a panel and the gap below it
constexpr int kScrollBarWidth = 17;

// Fills each corner area of the picture whose colour is not `colour` with it.
void FillCorners(QImage& image, QRgb colour) {
    // Corners are read one after another, so a region touching two corners is flooded once: by the
    // time the second corner is tested it already has the new colour. The mask drops the alpha
    // byte of `colour`, because the comparison is on the RGB part alone.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        if (model::PixelRgb(image, corner.x(), corner.y()) != (colour & 0xFFFFFF)) {
            model::FloodFill(image, corner.x(), corner.y(), colour);
        }
    }
}

}  // namespace

// The page control with its three tabs, and the modal window's buttons.
void TFreeA5::BuildPageControl() {
    SokoPageControl = warehouse::MakePageControl(this, "SokoPageControl");
    // Narrow tabs: the palette is only 138 pixels wide.
    SokoTabs = warehouse::MakeTabControl(SokoPageControl, "SokoTabs");
    SokoPages = new QStackedWidget(SokoPageControl);
    // The sheets are created without a parent. QStackedWidget::addWidget takes ownership of them
    // below, so nothing here has to delete them.
    TabSheetKake = new ClickTarget<QWidget>();
    TabSheetOther = new ClickTarget<QWidget>();
    TabSheetLance = new ClickTarget<QWidget>();
    const std::array<std::pair<QWidget*, const char*>, kTabs> sheets = {
        {{TabSheetKake, "掛星"}, {TabSheetOther, "その他"}, {TabSheetLance, "ランス"}}};
    // Tab and page are added in the same pass, so a tab's position and its page's position in the
    // stack stay equal. Tabs are numbered from 1 in calls and handlers but stored at index tab -
    // 1.
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto& [sheet, caption] = sheets[static_cast<size_t>(tab - 1)];
        SokoTabs->addTab(QString::fromUtf8(caption));
        SokoPages->addWidget(sheet);
        BuildTab(tab, sheet);
    }
    TabSheetKake->setObjectName(QStringLiteral("TabSheetKake"));
    TabSheetOther->setObjectName(QStringLiteral("TabSheetOther"));
    TabSheetLance->setObjectName(QStringLiteral("TabSheetLance"));

    btnReadSoko = warehouse::MakeButton(this, "倉庫読込", "btnReadSoko", {8, 40, 74, 25});
    btnDelete = warehouse::MakeButton(this, "削除", "btnDelete", {8, 76, 74, 25});
    btnCancel = warehouse::MakeButton(this, "戻る", "btnCancel", {8, kClientHeight - 37, 74, 25});
}

// Creates one tab's size box, scroll bar and five slots and stores them at index tab - 1. Slots
// and scroll bar get no position here; Arrange places them, since their place depends on the mode.
void TFreeA5::BuildTab(int tab, QWidget* sheet) {
    const auto t = static_cast<size_t>(tab - 1);
    const QString number = QString::number(tab);
    auto* size = new QLabel(QStringLiteral("サイズ"), sheet);
    size->setGeometry(6, 6, 40, 16);
    lblSize[t] = size;
    auto* box = new QComboBox(sheet);
    static const char* const kBoxNames[] = {"cmbBoxKake", "cmbBoxOther", "cmbBoxLance"};
    box->setObjectName(QString::fromLatin1(kBoxNames[t]));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(48, 3, 64, 22);
    // For an editable box this signal fires on every keystroke and also when code changes the
    // text, so ComboBoxChange must cope with half-typed sizes. editingFinished comes only on
    // Return or loss of focus, which is when ComboBoxFinished runs.
    connect(box, &QComboBox::currentTextChanged, this, [this, tab] { ComboBoxChange(tab); });
    connect(box->lineEdit(), &QLineEdit::editingFinished, this,
            [this, tab] { ComboBoxFinished(tab); });
    cmbBox[t] = box;
    auto* bar = new QScrollBar(Qt::Vertical, sheet);
    bar->setObjectName(QStringLiteral("ScrollBar") + number);
    // One less than the five visible slots, so a page step keeps one entry of the previous view in
    // sight.
    bar->setPageStep(4);
    bar->setSingleStep(1);
    connect(bar, &QScrollBar::valueChanged, this, [this, tab] { ScrollBarChange(tab); });
    ScrollBar[t] = bar;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<size_t>(slot);
        // Tab number then slot number: tab 2, slot 3 gives "23", hence Panel23, imgStar23 and
        // lblName023.
        const QString suffix = number + QString::number(slot);
        auto* panel = new ClickTarget<QFrame>(sheet);
        panel->setObjectName(QStringLiteral("Panel") + suffix);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->resize(kPanelWidth, kPanelHeight);
        SetBackground(panel, model::kButtonFace);
        // Picture and name are children of the panel with coordinates relative to it, so Arrange
        // only has to move the panel.
        auto* image = new ClickTarget<QLabel>(panel);
        image->setObjectName(QStringLiteral("imgStar") + suffix);
        // Vertically centred with integer division: (57 - 40) / 2 = 8 pixels above and 9 below.
        image->setGeometry(5, (kPanelHeight - kImageEdge) / 2, kImageEdge, kImageEdge);
        auto* name = new ClickTarget<QLabel>(panel);
        name->setObjectName(QStringLiteral("lblName0") + suffix);
        name->setGeometry(49, 3, kPanelWidth - 52, kPanelHeight - 6);
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont nameFont = name->font();
        nameFont.setPixelSize(11);
        name->setFont(nameFont);
        Panel[t][s] = panel;
        imgStar[t][s] = image;
        lblName[t][s] = name;
    }
}

// Positions that depend on the mode: the page control's place and width, and the slots within a
// page (below the size box in palette mode, centred in modal mode).
void TFreeA5::Arrange() {
    // Reads mode_ and sets every mode-dependent position anew, so it has to run again after mode_
    // changes. The client width is 138 in palette mode and 90 + 226 + 8 = 324 in modal mode.
    const bool palette = mode_ == kModePalette;
    const int left = palette ? 0 : kModalPageLeft;
    const int width = palette ? kPalettePageWidth : kModalPageWidth;
    const int clientWidth = palette ? kPalettePageWidth : kModalPageLeft + kModalPageWidth + 8;
    SetClientSize(clientWidth, kClientHeight);
    SokoPageControl->setGeometry(left, 4, width, kClientHeight - 8);
    // A bar high enough for the captions.
    const int barHeight = std::max(kTabBarHeight, SokoTabs->NaturalHeight());
    SokoTabs->setGeometry(0, 0, width, barHeight);
    SokoPages->setGeometry(0, barHeight, width, SokoPageControl->height() - barHeight);
    const int top = palette ? 30 : 12;
    // Panel, a 6 pixel gap and scroll bar make 100 + 6 + 17 = 123. In modal mode the group
    // therefore starts at (226 - 123) / 2 = 51; in palette mode it starts at 4 and ends at 127,
    // inside the 138 pixels.
    const int groupWidth = kPanelWidth + 6 + kScrollBarWidth;
    const int slotLeft = palette ? 4 : (width - groupWidth) / 2;
    for (size_t t = 0; t < static_cast<size_t>(kTabs); ++t) {
        lblSize[t]->setVisible(palette);
        cmbBox[t]->setVisible(palette);
        for (size_t s = 0; s < static_cast<size_t>(kSlots); ++s) {
            Panel[t][s]->move(slotLeft, top + static_cast<int>(s) * kSlotPitch);
        }
        // Five pitches of 58 less the gap after the last panel give 289 pixels, so the bar ends
        // level with the bottom slot.
        ScrollBar[t]->setGeometry(slotLeft + kPanelWidth + 6, top, kScrollBarWidth,
                                  kSlots * kSlotPitch - 1);
    }
}

// Repaints the slots of all three tabs, hidden ones included, from what lists_ currently maps to
// them. Each picture is kept in slotImages_ as well as in its label, because UnmarkSlot edits the
// stored copy.
void TFreeA5::DrawSlots() {
    const bool modal = mode_ == kModeModal;
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto t = static_cast<size_t>(tab - 1);
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto s = static_cast<size_t>(slot);
            model::TEachStar* entry = lists_.SlotEntry(tab, slot);
            QImage& image = slotImages_[t][s];
            if (entry == nullptr || !entry->star) {
                // A null image marks the slot as empty, and UnmarkSlot relies on that to skip it.
                // The background is reset too, or a slot that was selected before would stay
                // white.
                image = QImage();
                imgStar[t][s]->clear();
                lblName[t][s]->clear();
                SetBackground(Panel[t][s], model::kButtonFace);
                continue;
            }
            // White marks a selection and appears in modal mode only; in palette mode the slot
            // stays button-coloured whatever the lists say.
            const QRgb colour = modal && lists_.IsSelected(tab, slot) ? kWhite : model::kButtonFace;
            image = QImage(kImageEdge, kImageEdge, QImage::Format_RGB32);
            image.fill(colour);
            entry->star->DrawOn(0, 0, kImageEdge, kImageEdge, image, 0);
            // Drawing the star may leave the corners in another colour, so they are flooded to
            // blend with the panel. This has to follow DrawOn.
            FillCorners(image, colour);
            imgStar[t][s]->setPixmap(QPixmap::fromImage(image));
            lblName[t][s]->setText(QString::fromStdString(entry->star->name));
            SetBackground(Panel[t][s], colour);
            // The carried star is matched with IsSame and not by pointer, so the name turns blue
            // in each slot whose star compares equal, not just in the one it was picked from.
            const bool held = !modal && model::HeldStar && model::HeldStar->IsSame(*entry->star);
            SetTextColour(lblName[t][s], held ? kNameHeld : kNameNormal);
        }
    }
}

// Takes the white mark off one slot by recolouring the stored picture, without drawing the star
// again. The selection in lists_ is not touched: if the slot still counts as selected there, the
// next DrawSlots paints it white again.
void TFreeA5::UnmarkSlot(int tab, int slot) {
    if (tab < 1 || tab > kTabs || slot < 0 || slot >= kSlots) return;
    const auto t = static_cast<size_t>(tab - 1);
    const auto s = static_cast<size_t>(slot);
    QImage& image = slotImages_[t][s];
    if (!image.isNull()) {
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            // White is passed as the colour expected at the corner, and filling starts from the
            // corners, so white parts enclosed by the star's drawing are not a starting point.
            model::FloodFillIfSeed(image, corner.x(), corner.y(), 0xFFFFFF, model::kButtonFace);
        }
        // The label holds its own pixmap converted from the image, so the edited picture has to be
        // handed over again to become visible.
        imgStar[t][s]->setPixmap(QPixmap::fromImage(image));
    }
    SetBackground(Panel[t][s], model::kButtonFace);
}

}  // namespace screens
