/*
 * Shows the ten powders on two pages and turns slider moves and clicks into changes of the
 * TPowderBox it owns. The constructor builds the colour groups first; FormCreate then selects the
 * flame page, hooks the clicks of the finished widgets and loads the swatches. A click on a
 * picture goes through Pick, then SyncPowderSprite, which also updates bMouseCaptured, and last to
 * the sound for the result. NewStarKind decides which pages may show. CloseWithWorkshop is the one
 * way to close the window, and it empties powders_ first, so the handlers that use the powders
 * test for null.
 */
#include "screens/starworkshop/GunpowderBox.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QPixmap>

#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/ToolWindowEvents.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/starworkshop/PowderSprite.hpp"
#include "screens/starworkshop/StarWorkshop.hpp"

namespace screens {

// Set by the constructor and cleared in CloseWithWorkshop, before the widget itself is gone; the
// QPointer also turns null by itself when the widget is destroyed.
QPointer<TFormC4> FormC4;

// Null in two cases: no box exists, or the box has already given up its powders.
TPowderBox* CurrentPowderBox() { return FormC4 ? FormC4->Powders() : nullptr; }

namespace {

using enum model::TStarType;

// Per colour 0-9: picture, scroll-bar stem (rows 1-3 append 1-3; yellow's first row is spelled
// "SbYellow1") and the letter of its value labels.
struct ColourControls {
    const char* picture;
    const char* scrollStem;
    char labelLetter;
};
// The index is the colour number, which is also the Tag of the picture, so the order must not
// change. The label letters have to differ: green uses 'M' because 'G' belongs to imgGin, and the
// brightness label of green is therefore "lMA".
constexpr std::array<ColourControls, TFormC4::kPowderColours> kControls = {{
    {"imgWhite", "sbWhite", 'W'},
    {"imgRed", "sbRed", 'R'},
    {"imgYellow", "sbYellow", 'Y'},
    {"imgGreen", "sbGreen", 'M'},
    {"imgBlue", "sbBlue", 'B'},
    {"imgPurple", "sbPurple", 'P'},
    {"imgGin", "sbGin", 'G'},
    {"imgNishiki", "sbNishiki", 'N'},
    {"imgKin", "sbKin", 'K'},
    {"imgDaidai", "sbDaidai", 'D'},
}};

// Rows: caption, the ends of the bar, the start position and the value-label suffix.
struct RowText {
    const char* caption;
    const char* low;
    const char* high;
    int start;
    char suffix;
};
// The start positions repeat the values a new powder has (5, 0, 5). BuildGroup sets them before
// the bars are connected, so a different number here would show a value the powder does not hold.
constexpr std::array<RowText, TFormC4::kRows> kRowTexts = {{
    {"明るさ", "暗", "明", 5, 'A'},
    {"点滅", "遅", "速", 0, 'T'},
    {"燃焼速度", "遅", "速", 5, 'N'},
}};

// Layout, pixels.
constexpr int kTabHeight = 22;
constexpr int kGroupLeft = 4;
constexpr int kGroupWidth = 284;
constexpr int kGroupHeight = 58;
// Leaves a gap of 2 pixels between groups. The sixth flame group starts at 2 + 5 * 60 = 302 and
// ends at 360, just inside the page height of 383 - 22 = 361.
constexpr int kGroupPitch = 60;
constexpr int kPictureWidth = 50;
constexpr int kPictureHeight = 30;
constexpr int kRowTop = 6;
// The three rows start at 6, 23 and 40; the last one ends at 55, within the group height of 58.
constexpr int kRowPitch = 17;
constexpr int kRowHeight = 15;
constexpr int kCaptionLeft = 62;
constexpr int kCaptionWidth = 50;
// The columns follow each other: the caption ends at 112, this label at 126 where the bar begins,
// and the bar at 236, 2 pixels before the high label.
constexpr int kLowLeft = 112;
constexpr int kEndWidth = 14;
constexpr int kBarLeft = 126;
constexpr int kBarWidth = 110;
constexpr int kHighLeft = 238;
constexpr int kValueLeft = 256;
constexpr int kValueWidth = 20;

// The letter in the file name comes from KayakuColorLetter, not from labelLetter in kControls.
std::filesystem::path SwatchPath(int colour) {
    return model::ProgramFilePath("DATA\\BMP\\Star\\kbox_" + model::KayakuColorLetter(colour) +
                                  ".bmp");
}

// The kind and spark colours of the star in progress (kind 0 without one).
int32_t StarKind() {
    const TStarInProcess* star = FormC11 ? FormC11->StarInProcess() : nullptr;
    return star != nullptr ? star->Kind() : 0;
}
// Like StarKind, read anew at each click on a picture, so the limit is judged by the star as it is
// then.
std::array<int32_t, 2> StarSparkSlots() {
    const TStarInProcess* star = FormC11 ? FormC11->StarInProcess() : nullptr;
    return star != nullptr ? star->SparkSlots()
                           : std::array<int32_t, 2>{kNoSparkColour, kNoSparkColour};
}

}  // namespace

TFormC4::TFormC4(QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      powders_(std::make_unique<TPowderBox>()) {
    FormC4 = this;
    // An accepted close deletes the box, which is why closeEvent has to ignore the closes that do
    // not come from the workshop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("火薬箱"));
    setFixedSize(kClientWidth, kClientHeight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    TabbedNotebook1 = new platform::forms::TabControl(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->addTab(QStringLiteral("  炎"));
    TabbedNotebook1->addTab(QStringLiteral("火の粉"));
    TabbedNotebook1->setGeometry(2, 0, kClientWidth - 4, kTabHeight);
    Pages = new QStackedWidget(this);
    Pages->setGeometry(0, kTabHeight, kClientWidth, kClientHeight - kTabHeight);
    // Made without a parent: addWidget makes Pages the parent, and HookClicks and eventFilter
    // recognise the two pages by exactly that.
    auto* flame = new QWidget;
    auto* spark = new QWidget;
    Pages->addWidget(flame);
    Pages->addWidget(spark);
    for (int colour = 0; colour < kPowderColours; ++colour) {
        const bool sparkColour = model::IsSparkColor(colour);
        // Spark colours start again at the top of their own page: colour 6 gets row 0 and top 2,
        // colour 9 gets row 3 and top 182.
        const int row = sparkColour ? colour - 6 : colour;
        BuildGroup(colour, sparkColour ? spark : flame, 2 + row * kGroupPitch);
    }
    TabbedNotebook1->OnChanging = [this](int page) { return TabbedNotebook1Changing(page); };
    // The tab strip and the stacked pages are separate widgets, and this keeps them on the same
    // page when the player changes the tab.
    TabbedNotebook1->OnChange = [this] { Pages->setCurrentIndex(TabbedNotebook1->TabIndex()); };
    // Needed for the FocusIn test in eventFilter. HookClicks installs the same filter again, but
    // Qt keeps one entry per filter object, so events do not arrive twice.
    TabbedNotebook1->installEventFilter(this);
    // Has to come after the groups are built, since HookClicks searches the existing children and
    // the swatches go into the picture labels.
    FormCreate();
}

TFormC4::~TFormC4() {
    // Clears only its own registration: deletion after a close is deferred, and a newer box may
    // have taken over FormC4 by then.
    if (FormC4 == this) FormC4 = nullptr;
}

// Creates one colour's widgets at `top` on its page and stores the ones used later in the arrays
// under the colour number.
void TFormC4::BuildGroup(int colour, QWidget* page, int top) {
    const size_t c = static_cast<size_t>(colour);
    auto* group = new QGroupBox(page);
    group->setGeometry(kGroupLeft, top, kGroupWidth, kGroupHeight);
    Group[c] = group;
    auto* picture = new QLabel(group);
    picture->setObjectName(QString::fromLatin1(kControls[c].picture));
    picture->setGeometry(6, 6, kPictureWidth, kPictureHeight);
    // Marks the label as a picture to pick from; HookClicks looks for this property and passes its
    // value on as the colour.
    picture->setProperty("Tag", colour);
    img[c] = picture;
    auto* name = new QLabel(QString::fromStdString(model::KayakuColorName(colour)), group);
    name->setAlignment(Qt::AlignCenter);
    name->setGeometry(6, 38, kPictureWidth, 14);
    for (int r = 0; r < kRows; ++r) {
        const RowText& text = kRowTexts[static_cast<size_t>(r)];
        const int y = kRowTop + r * kRowPitch;
        auto* caption = new QLabel(QString::fromUtf8(text.caption), group);
        caption->setGeometry(kCaptionLeft, y, kCaptionWidth, kRowHeight);
        auto* low = new QLabel(QString::fromUtf8(text.low), group);
        low->setGeometry(kLowLeft, y, kEndWidth, kRowHeight);
        auto* high = new QLabel(QString::fromUtf8(text.high), group);
        high->setGeometry(kHighLeft, y, kEndWidth, kRowHeight);
        auto* bar = new QScrollBar(Qt::Horizontal, group);
        const std::string stem =
            colour == 2 && r == 0 ? std::string("SbYellow") : std::string(kControls[c].scrollStem);
        bar->setObjectName(QString::fromStdString(stem + std::to_string(r + 1)));
        bar->setGeometry(kBarLeft, y, kBarWidth, kRowHeight - 1);
        bar->setRange(0, 9);
        bar->setPageStep(1);
        bar->setValue(text.start);
        auto* value = new QLabel(QString::number(text.start), group);
        value->setObjectName(QStringLiteral("l%1%2")
                                 .arg(QChar::fromLatin1(kControls[c].labelLetter))
                                 .arg(QChar::fromLatin1(text.suffix)));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setGeometry(kValueLeft, y, kValueWidth, kRowHeight);
        sb[c][static_cast<size_t>(r)] = bar;
        valueLabel[c][static_cast<size_t>(r)] = value;
        // Connected only after setValue, so building the box does not call ScrollBarScroll. The
        // arrays count rows from 0 but ScrollBarScroll from 1, hence r + 1.
        connect(bar, &QScrollBar::valueChanged, this,
                [this, colour, r](int position) { ScrollBarScroll(colour, r + 1, position); });
    }
}

void TFormC4::FormCreate() {
    TabbedNotebook1->SetTabIndex(kPageFlame);
    Pages->setCurrentIndex(kPageFlame);
    HookClicks();
    for (int colour = 0; colour < kPowderColours; ++colour) {
        QImage swatch = model::LoadBmp(SwatchPath(colour));
        // A missing swatch leaves the label blank, yet it keeps its size and Tag and can still be
        // clicked.
        if (swatch.isNull()) continue;
        // Gives PaintWhiteCorners 32-bit pixels whatever depth the file has.
        swatch = swatch.convertToFormat(QImage::Format_RGB32);
        model::PaintWhiteCorners(swatch, model::kButtonFace, 0xFFFFFFFFu);
        img[static_cast<size_t>(colour)]->setPixmap(QPixmap::fromImage(swatch));
    }
}

void TFormC4::HookClicks() {
    // Without tracking Qt reports moves only while a button is held, and the dropper would stand
    // still between clicks. Each child needs it too.
    setMouseTracking(true);
    platform::forms::ConnectClicks(this, [this] { Label1Click(); });
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
        // Tested before the label case, because the pictures are QLabels as well and would
        // otherwise drop the powder instead of picking it up. Scroll bars and the tab strip match
        // neither case and get no click handler.
        if (child->property("Tag").isValid()) {
            const int tag = child->property("Tag").toInt();
            platform::forms::ConnectClicks(child, [this, tag] { imgWhiteClick(tag); });
        } else if (qobject_cast<QLabel*>(child) != nullptr ||
                   qobject_cast<QGroupBox*>(child) != nullptr || child->parent() == Pages) {
            platform::forms::ConnectClicks(child, [this] { Label1Click(); });
        }
    }
}

void TFormC4::SetPage(int page) {
    // The workshop's choice for a new kind is not asked: the kind already allows it.
    const auto changing = std::move(TabbedNotebook1->OnChanging);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly before the
    // tab changes.
    TabbedNotebook1->OnChanging = {};
    TabbedNotebook1->SetTabIndex(page);
    TabbedNotebook1->OnChanging = changing;
    // Set here directly, so the visible page is right whether or not SetTabIndex calls OnChange.
    Pages->setCurrentIndex(TabbedNotebook1->TabIndex());
}

void TFormC4::imgWhiteClick(int tag) {
    if (!powders_) return;
    const int32_t colour = model::TagToKayakuIndex(tag);
    // Has to be read before SyncPowderSprite, which overwrites bMouseCaptured. It tells whether a
    // dropper was visible when a taken powder goes back; without one there is no sound.
    const bool spriteShown = bMouseCaptured;
    const TPowderBox::PickResult result =
        powders_->Pick(colour, PageIndex() == kPageSpark, StarKind(), StarSparkSlots());
    // Comes before the message box, so after a refusal the dropper is gone and the normal cursor
    // is back while the message shows.
    SyncPowderSprite(powders_.get());
    switch (result) {
        case TPowderBox::PickResult::PutBackTaken:
            if (spriteShown) model::PlaySoundEffect(model::kSoundPipetteRelease);
            break;
        case TPowderBox::PickResult::PutBack:
            model::PlaySoundEffect(model::kSoundPipetteRelease);
            break;
        case TPowderBox::PickResult::Refused:
            model::PlaySoundEffect(model::kSoundError);
            platform::dialog::MessageBox(
                "火の粉の火薬は１つの星につき２種類までしか入れられません。", "メッセージボックス",
                platform::dialog::Buttons::Ok, platform::dialog::Icon::None);
            break;
        case TPowderBox::PickResult::PickedUp:
            model::PlaySoundEffect(model::kSoundPipetteTake);
            break;
    }
}

// Colour 3, row 2, position 7 sets the blink of the green powder to 7 and writes "7" into the
// label lMT. The guard also covers the time after CloseWithWorkshop has released the powders.
void TFormC4::ScrollBarScroll(int colour, int row, int position) {
    if (!powders_ || colour < 0 || colour >= kPowderColours || row < 1 || row > kRows) return;
    // A reference into the table. Because a carried powder is held as a colour, a slider moved
    // while carrying changes what the next put copies.
    model::TKayakuWork& powder = powders_->Entry(colour);
    switch (row) {
        case 1:
            powder.SetBrightness(position);
            break;
        case 2:
            powder.SetBlink(position);
            break;
        default:
            powder.SetBurn(position);
            break;
    }
    valueLabel[static_cast<size_t>(colour)][static_cast<size_t>(row - 1)]->setText(
        QString::number(position));
}

void TFormC4::Label1Click() { DropPowder(); }

// Ends carrying without a sound, and does nothing while no dropper is shown.
void TFormC4::DropPowder() {
    if (!bMouseCaptured || !powders_) return;
    powders_->Drop();
    SyncPowderSprite(powders_.get());
}

void TFormC4::imgWhiteMouseMove() {
    if (model::IsDragActive()) model::MoveDragImage();
}

// Only STAR_TAKI on the flame page and STAR_LANCE on the spark page are turned down here; the
// other kinds may change freely at this point.
bool TFormC4::TabbedNotebook1Changing(int page) {
    const model::TStarType kind = model::StarTypeOf(NewStarKind);
    const bool refused =
        (page == kPageFlame && kind == STAR_TAKI) || (page == kPageSpark && kind == STAR_LANCE);
    if (refused) model::PlaySoundEffect(model::kSoundError);
    return !refused;
}

// Corrects the page instead of refusing it: when the tab strip gets the focus while the spark page
// shows, the four kinds below go back to the flame page without a sound.
void TFormC4::TabbedNotebook1Enter() {
    const model::TStarType kind = model::StarTypeOf(NewStarKind);
    const bool flameOnly =
        kind == STAR_KOWARI || kind == STAR_BUNPO || kind == STAR_YORAKU || kind == STAR_LANCE;
    if (PageIndex() == kPageSpark && flameOnly) {
        SetPage(kPageFlame);
    }
}

// Runs at every show. Kinds other than STAR_TAKI keep the page that was last selected.
void TFormC4::FormShow() {
    if (model::StarTypeOf(NewStarKind) == STAR_TAKI) SetPage(kPageSpark);
}

// Raises the palette again after the box was activated or its caption pressed, as the box is a
// stay-on-top window itself. A hidden palette stays hidden.
void TFormC4::KeepStarInfoOnTop() {
    if (!Form6 || !Form6->isVisible()) return;
    platform::forms::SetTopmost(Form6, true);
    platform::forms::ShowNoActivate(Form6);
}

void TFormC4::FormActivate() { KeepStarInfoOnTop(); }

void TFormC4::WMNCLButtonDown() { KeepStarInfoOnTop(); }

void TFormC4::CloseWithWorkshop() {
    // The powders, and with them whatever was carried, go before anything else can ask for them.
    powders_.reset();
    // The deletion that follows close() is deferred, so without this others would still find a box
    // that has no powders.
    if (FormC4 == this) FormC4 = nullptr;
    // Ends the drag image and gives the cursor back; nothing else would do so once the box is
    // gone.
    SyncPowderSprite(nullptr);
    // Must be set before close(), or closeEvent ignores the request.
    closingWithWorkshop_ = true;
    close();
}

bool TFormC4::event(QEvent* event) {
    // The handlers serve mouse moves, activation and caption presses, in this order. Each event
    // still goes on to QWidget afterwards.
    RouteToolWindowEvent(
        *this, *event, [this] { imgWhiteMouseMove(); }, [this] { FormActivate(); },
        [this](platform::forms::CaptionPress press) {
            // A move the window system already started cannot be refused: the powder goes back.
            if (press == platform::forms::CaptionPress::Started) DropPowder();
            WMNCLButtonDown();
        });
    return QWidget::event(event);
}

bool TFormC4::eventFilter(QObject* watched, QEvent* event) {
    // Moves over a child do not arrive at the box's own event() as its own, so the dropper is
    // moved from here too. The event is not used up.
    if (event->type() == QEvent::MouseMove) imgWhiteMouseMove();
    if (watched == TabbedNotebook1 && event->type() == QEvent::FocusIn) TabbedNotebook1Enter();
    // A click is the clicked control's alone: it must not reach the group or page around it as
    // a second click (which would drop the powder just picked up).
    const bool mouseButton = event->type() == QEvent::MouseButtonPress ||
                             event->type() == QEvent::MouseButtonRelease ||
                             event->type() == QEvent::MouseButtonDblClick;
    // Scroll bars and the tab strip are not in this test and keep their mouse buttons.
    if (mouseButton &&
        (qobject_cast<QLabel*>(watched) != nullptr ||
         qobject_cast<QGroupBox*>(watched) != nullptr || watched->parent() == Pages)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormC4::closeEvent(QCloseEvent* event) {
    // The box goes with its workshop only.
    if (!closingWithWorkshop_) {
        // An ignored close leaves the window open and, with WA_DeleteOnClose, undeleted.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TFormC4::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

}  // namespace screens
