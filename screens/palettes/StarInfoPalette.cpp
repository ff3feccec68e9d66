/*
 * Shows one star as a name and a grid of labels, and passes mouse movement and caption presses on
 * to the drag in progress. UpdatePallete asks ChooseInfoStar what to show, then clears the grid,
 * leaves it, or fills it through DescribeStar and ShowText. The drag state and the held star live
 * in the model and are shared with other windows. The constructor must build the labels before
 * FormCreate, which clears them.
 */
#include "screens/palettes/StarInfoPalette.hpp"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>

#include "model/assets/Asset.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/Star.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/ToolWindowEvents.hpp"

namespace screens {

QPointer<TForm6> Form6;

namespace {
// Grid of labels, pixels: the tops of rows 1-5, and the left and width of columns 0-4.
constexpr std::array<int, TForm6::kRows> kRowTops = {70, 88, 106, 124, 142};
constexpr std::array<int, TForm6::kColumns> kColumnLefts = {6, 38, 64, 104, 136};
// The columns do not overlap: column 1 runs from 38 to 64, where column 2 starts.
constexpr std::array<int, TForm6::kColumns> kColumnWidths = {32, 26, 38, 28, 28};
constexpr int kLabelHeight = 13;
constexpr int kBottomMargin = 15;
}  // namespace

TForm6::TForm6(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    Form6 = this;
    // Closing destroys the palette, so code outside must check Form6 before each use instead of
    // keeping a plain pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("星情報"));
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    setFixedSize(kClientWidth, kClientHeight);

    GroupBox1 = new QGroupBox(QStringLiteral("星名"), this);
    GroupBox1->setGeometry(4, 2, 160, 44);
    lblStarName = new QLineEdit(GroupBox1);
    lblStarName->setObjectName(QStringLiteral("lblStarName"));
    lblStarName->setReadOnly(true);
    lblStarName->setGeometry(8, 17, 144, 21);
    // The headings stand over columns 1-4 in a smaller type, so the four fit the palette's width.
    const std::array<const char*, 4> headings = {"[色]", "[明るさ]", "[点滅]", "[燃焼]"};
    QFont headingFont = font();
    headingFont.setPixelSize(10);
    for (size_t i = 0; i < headings.size(); ++i) {
        auto* heading = new QLabel(QString::fromUtf8(headings[i]), this);
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Widened by 2 pixels on both sides, which keeps the heading centred on its column: column
        // 1 spans 38 to 64, its heading 36 to 66, both with the middle at 51.
        heading->setGeometry(kColumnLefts[i + 1] - 2, 52, kColumnWidths[i + 1] + 4, kLabelHeight);
        heading->setMouseTracking(true);
        // Labels lie over the form and receive the mouse moves themselves. Tracking makes them
        // report moves with no button down, and the filter hands those to FormMouseMove, so a drag
        // sprite does not stall over a label.
        heading->installEventFilter(this);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("lbl%1%2").arg(row + 1).arg(column));
            label->setGeometry(kColumnLefts[static_cast<size_t>(column)],
                               kRowTops[static_cast<size_t>(row)],
                               kColumnWidths[static_cast<size_t>(column)], kLabelHeight);
            // Values stand centred under their headings.
            if (column >= 1) label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            label->setMouseTracking(true);
            label->installEventFilter(this);
            lbl[static_cast<size_t>(row)][static_cast<size_t>(column)] = label;
        }
    }
    FrameGroupsThroughCaptions(this);
    setMouseTracking(true);
    // Comes last because ClearPallete writes to the name field and to each cell of lbl.
    FormCreate();
}

TForm6::~TForm6() {
    // The comparison keeps a palette created later registered when an older one is destroyed.
    if (Form6 == this) Form6 = nullptr;
}

void TForm6::FormCreate() {
    if (QWidget* hub = HubWindow()) PlaceForm(hub, this, kPlaceClientTop);
    ClearPallete();
}

// Every cell goes, the layer's position word too: an empty palette names no layer.
void TForm6::ClearPallete() {
    for (auto& row : lbl) {
        for (QLabel* cell : row) cell->clear();
    }
    lblStarName->clear();
    setWindowTitle(QStringLiteral("星情報"));
}

void TForm6::ShowText(const StarInfoText& text) {
    setWindowTitle(QString::fromStdString(text.caption));
    for (size_t row = 0; row < lbl.size(); ++row) {
        for (size_t column = 0; column < lbl[row].size(); ++column) {
            // Rows beyond the text are written as empty, which wipes what a previous star with
            // more layers left there.
            const std::string cell = row < text.rows.size() ? text.rows[row][column] : "";
            lbl[row][column]->setText(QString::fromStdString(cell));
        }
    }
    lblStarName->setText(QString::fromStdString(text.name));
    // Shows the start of a name too long for the field; setText leaves the cursor at the end.
    lblStarName->setCursorPosition(0);
    if (!text.rows.empty()) {
        const QLabel* last = lbl[text.rows.size() - 1][0];
        // Fits the window to the last row used: three rows end at 106 + 13, so the height is 134;
        // one row gives 98. With no rows the height stays as it was.
        setFixedSize(kClientWidth, last->y() + last->height() + kBottomMargin);
    }
}

void TForm6::UpdatePallete() {
    const bool warehouseOpen = PaletteLinks::IsStarWarehouseOpen();
    const StarInfoChoice choice =
        ChooseInfoStar(warehouseOpen, warehouseOpen ? PaletteLinks::WarehouseStar() : nullptr);
    switch (choice.kind) {
        case StarInfoChoice::Kind::Keep:
            return;
        case StarInfoChoice::Kind::Clear:
            ClearPallete();
            return;
        case StarInfoChoice::Kind::Show:
            // The star can be dereferenced here because ChooseInfoStar sets one on each path that
            // returns Show.
            ShowText(DescribeStar(*choice.star, choice.name));
            return;
    }
}

void TForm6::SetBorderIcons(bool systemMenu) { SetPaletteBorderIcons(this, systemMenu); }

// Activation brings the palette to the front. A window system may still deliver an activation
// to a palette that was hidden meanwhile (as a modal warehouse closes); that never shows it again.
void TForm6::FormActivate() {
    if (isVisible()) raise();
}

void TForm6::FormMouseMove() {
    if (model::IsDragActive()) model::MoveDragImage();
}

void TForm6::WMNCLButtonDown() {
    if (model::IsDragActive()) {
        if (model::HeldStar && model::Asset != nullptr) {
            model::Asset->PutBackStar(std::move(model::HeldStar));
        }
        // Empties the hand even when there was no asset to take the star. It precedes the
        // notification, so whoever reads HeldStar in response finds it null.
        model::HeldStar.reset();
        PaletteLinks::NotifyHeldStarChanged();
        model::EndDragImage();
    }
    unsetCursor();
}

void TForm6::FormClose() {
    // Reached through closeEvent, not through hide(): a palette hidden for a while keeps its flag,
    // while one closed clears it.
    if (THubLink* hub = Hub()) hub->SetStarInfoFlag(0);
}

bool TForm6::event(QEvent* event) {
    RouteToolWindowEvent(
        *this, *event, [this] { FormMouseMove(); }, [this] { FormActivate(); },
        [this](platform::forms::CaptionPress) { WMNCLButtonDown(); });
    // The base class still gets the event after routing, so normal handling such as painting and
    // closing goes on.
    return QWidget::event(event);
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    // Only looks at the event; the base filter returns false, so the label receives it as well.
    if (event->type() == QEvent::MouseMove) FormMouseMove();
    return QWidget::eventFilter(watched, event);
}

void TForm6::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TForm6::showEvent(QShowEvent* event) {
    // Refreshes before the window appears, since the star may have changed while it was hidden.
    UpdatePallete();
    QWidget::showEvent(event);
}

}  // namespace screens
