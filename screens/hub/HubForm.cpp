/*
 * Runs the hub window: a picture with ten hotspots, four menu bars, and the flags behind the tool
 * windows. Mouse events reach HubClient, which passes them to FormMouseMove and FormClick; a click
 * picks a hotspot and opens a workshop or warehouse, with model::ScreenState gating both so that
 * the hub answers only while it is the current screen. The constructor builds labels, then menus,
 * then loads pictures and flags, and the later steps use what the earlier ones made. Flags live in
 * the user record, and the setters keep record and menu ticks in step.
 */
#include "screens/hub/HubForm.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <utility>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/hub/Hotspots.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/SettingsDialog.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "screens/shared/VersionBox.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/warehouses/StarKindChooser.hpp"

namespace screens {

// Set by the constructor and cleared by the destructor; as a QPointer it also turns null by itself
// when the form dies.
QPointer<TFormFree> FormFree;

namespace {

// The hub's client area: hands mouse moves and clicks to the form in client coordinates.
class HubClient : public QWidget {
  public:
    // Without tracking, Qt delivers moves only while a button is held and no hotspot would light
    // up under a passing pointer.
    explicit HubClient(TFormFree* form) : QWidget(form), form_(form) { setMouseTracking(true); }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        form_->FormMouseMove(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt keeps sending the mouse to the widget that was pressed, so a release can land outside
        // it; the rect test lets the player cancel a click by dragging off.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            form_->FormClick(event->position().toPoint());
        }
    }

  private:
    TFormFree* form_;
};

// The shell kind each shell workshop's hotspot opens.
constexpr std::array<std::pair<HotspotCode, model::TTamaType>, 4> kShellHotspots = {{
    {HotspotCode::Warimono, model::TTamaType::Warimono},
    {HotspotCode::Pokamono, model::TTamaType::Pokamono},
    {HotspotCode::Katamono, model::TTamaType::Katamono},
    {HotspotCode::Utidashi, model::TTamaType::Uchidashi},
}};

constexpr model::TTamaType ShellKindOf(HotspotCode code) {
    for (const auto& [spot, kind] : kShellHotspots) {
        if (spot == code) return kind;
    }
    return model::TTamaType::None;
}

std::filesystem::path FreePicture(std::string_view file) {
    return model::ProgramFilePath("data\\Bmp\\Free\\" + std::string(file));
}

}  // namespace

// The order matters: the labels must exist before FormCreate places them, the menu actions before
// its flag setters tick them, and RestoreHub measures the finished menu bar.
TFormFree::TFormFree(std::unique_ptr<model::TAsset> asset)
    : asset_(std::move(asset)), menus_(this) {
    FormFree = this;
    SetHub(this);
    setWindowTitle(QStringLiteral("Lumivar"));
    // A single border with the system menu only: no maximise, no resize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    client_ = new HubClient(this);
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);
    imgBase = new QLabel(client_);
    imgBase->setObjectName(QStringLiteral("imgBase"));
    imgBase->setGeometry(0, 0, 640, 410);
    // The labels cover the client area, so they have to let the mouse through to HubClient, which
    // starts the hit test.
    imgBase->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (size_t i = 0; i < kHotspots.size(); ++i) {
        const std::string_view name = kHotspots[i].imageName;
        auto* image = new QLabel(client_);
        image->setObjectName(QString::fromLatin1(name.data(), name.size()));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->hide();
        // Index i matches kHotspots[i]; FormCreate, FormMouseMove and ShowOnlyHotspot rely on it.
        hotspotImages_[i] = image;
    }
    BuildMenus();
    FormCreate();
    RestoreHub();
}

TFormFree::~TFormFree() {
    // FormDestroy: the warehouses are only released from memory; nothing is written in free mode.
    model::ProgramSokoGlobal.reset();
    if (asset_) asset_->warehouse.reset();
    asset_.reset();
    // Both registrations are cleared only when they still point here, so a hub created later keeps
    // its own.
    if (FormFree == this) FormFree = nullptr;
    if (Hub() == this) SetHub(nullptr);
}

QLabel* TFormFree::HotspotImage(HotspotCode code) const {
    for (size_t i = 0; i < kHotspots.size(); ++i) {
        if (kHotspots[i].code == code) return hotspotImages_[i];
    }
    return nullptr;
}

void TFormFree::FormCreate() {
    for (size_t i = 0; i < kHotspots.size(); ++i) {
        const Hotspot& h = kHotspots[i];
        // Right and bottom lie outside the rectangle, so the plain difference is the size: 614 -
        // 510 = 104 wide and 139 - 36 = 103 high for the set piece.
        hotspotImages_[i]->setGeometry(h.left, h.top, h.right - h.left, h.bottom - h.top);
    }
    // A picture that does not load leaves its image empty; its hotspot still works.
    const QImage base = model::LoadBmp(FreePicture("F_Base.bmp"));
    if (!base.isNull()) imgBase->setPixmap(QPixmap::fromImage(base));
    for (size_t i = 0; i < kHotspots.size(); ++i) {
        const QImage picture = model::LoadBmp(FreePicture(kHotspots[i].pictureFile));
        if (!picture.isNull()) hotspotImages_[i]->setPixmap(QPixmap::fromImage(picture));
    }
    // Without an asset the default record supplies the flags; the setters then only tick the
    // menus.
    const model::UserRecord defaults;
    const model::UserRecord& record = model::Asset ? model::Asset->userRecord : defaults;
    SetSoundFlag(record.soundEffects);
    SetStarInfoFlag(record.starInfoPaletteShown);
    SetImageFlag(record.pictureWindowShown);
    SetShellInfoFlag(record.shellInfoPaletteShown);
    SetProInfoFlag(record.programInfoPaletteShown);
    model::ScreenState = model::kScreenHub;
}

// Makes a menu item and ties its triggered signal to a member function. The form is the
// connection's context, so Qt drops the connection with it; a null handler leaves the item inert.
// The action is returned for callers that keep it or make it checkable.
QAction* TFormFree::AddItem(QMenu* menu, const char* caption, void (TFormFree::*handler)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (handler != nullptr)
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

void TFormFree::BuildMenus() {
    // Collects items of different bars that show the same flag; the sound item appears in three
    // bars, and SetSoundFlag ticks them all through the group.
    auto checkable = [](QAction* action, std::vector<QAction*>& group) {
        action->setCheckable(true);
        group.push_back(action);
        return action;
    };
    // The hub.
    MainMenu1 = new QMenuBar;
    AddItem(MainMenu1->addMenu(QStringLiteral("ファイル")), "Lumivarの終了(&X)",
            &TFormFree::itemQuitClick);
    AddItem(MainMenu1->addMenu(QStringLiteral("ヘルプ")), "バージョン情報",
            &TFormFree::itemVersionClick);

    // The shell workshops and the set-piece workshop.
    MainMenuWariMono = new QMenuBar;
    QMenu* file = MainMenuWariMono->addMenu(QStringLiteral("ファイル(&F)"));
    AddItem(file, "星倉庫読込", &TFormFree::itemReadHoshiSokoClick);
    AddItem(file, "フリーモードメニューに戻る", &TFormFree::itemExitClick);
    AddItem(file, "Lumivarの終了(&X)", &TFormFree::itemQuitClick);
    QMenu* edit = MainMenuWariMono->addMenu(QStringLiteral("編集(&E)"));
    AddItem(edit, "クリア(&C)", &TFormFree::itemClearClick);
    itemClearSheaf_ = AddItem(edit, "層をクリア", &TFormFree::itemClearSheafClick);
    itemClearSlot_ = AddItem(edit, "段をクリア", &TFormFree::itemClearSlotClick);
    itemUndo_ = AddItem(edit, "倉庫に一つ戻す", &TFormFree::itemUndoClick);
    itemUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    itemUndo_->setVisible(false);
    QMenu* env = MainMenuWariMono->addMenu(QStringLiteral("環境(&K)"));
    checkable(AddItem(env, "効果音(&S)", &TFormFree::itemSoundOnOffClick), soundItems_);
    AddItem(env, "設定", &TFormFree::itemOptionClick);
    QMenu* window = MainMenuWariMono->addMenu(QStringLiteral("ウィンドウ(&W)"));
    checkable(AddItem(window, "星情報パレット表示(&S)", &TFormFree::itemStarInfoClick),
              starInfoItems_);
    checkable(AddItem(window, "花火情報パレット表示", &TFormFree::itemSorbelInfoClick),
              shellInfoItems_);
    checkable(AddItem(window, "イメージ", &TFormFree::itemsorbimegeClick), imageItems_);
    QMenu* help = MainMenuWariMono->addMenu(QStringLiteral("ヘルプ"));
    AddItem(help, "バージョン情報", &TFormFree::itemVersionClick);
    // Saved now, because the local pointers are reused for the next bars; EnableWorkshopMenu works
    // on this list.
    workshopMenus_ = {file, edit, env, window, help};

    // The star workshop.
    MainMenuHoshiKobo = new QMenuBar;
    file = MainMenuHoshiKobo->addMenu(QStringLiteral("ファイル(&F)"));
    AddItem(file, "フリーモードメニューに戻る", &TFormFree::itemExitClick);
    AddItem(file, "Lumivarの終了(&X)", &TFormFree::itemQuitClick);
    AddItem(MainMenuHoshiKobo->addMenu(QStringLiteral("編集(&E)")), "クリア(&C)",
            &TFormFree::itemClearClick);
    env = MainMenuHoshiKobo->addMenu(QStringLiteral("環境(&K)"));
    checkable(AddItem(env, "効果音(&S)", &TFormFree::itemSoundOnOffClick), soundItems_);
    AddItem(env, "設定", &TFormFree::itemOptionClick);
    checkable(AddItem(MainMenuHoshiKobo->addMenu(QStringLiteral("ウィンドウ(&W)")),
                      "星情報パレット(&S)", &TFormFree::itemStarInfoClick),
              starInfoItems_);
    AddItem(MainMenuHoshiKobo->addMenu(QStringLiteral("ヘルプ")), "バージョン情報",
            &TFormFree::itemVersionClick);

    // The programme workshop.
    ProgKoboMenu = new QMenuBar;
    file = ProgKoboMenu->addMenu(QStringLiteral("ファイル "));
    AddItem(file, "花火倉庫読込", &TFormFree::itemReadSorbelSokoClick);
    AddItem(file, "フリーモードメニューに戻る", &TFormFree::itemExitClick);
    AddItem(file, "Lumivarの終了(&X)", &TFormFree::itemQuitClick);
    env = ProgKoboMenu->addMenu(QStringLiteral("環境   "));
    checkable(AddItem(env, "効果音", &TFormFree::itemSoundOnOffClick), soundItems_);
    AddItem(env, "設定", &TFormFree::itemOptionClick);
    window = ProgKoboMenu->addMenu(QStringLiteral("ウインドウ"));
    checkable(AddItem(window, "花火情報パレット表示", &TFormFree::itemSorbelInfoClick),
              shellInfoItems_);
    checkable(AddItem(window, "プログラム情報パレット表示", &TFormFree::itemProInfoOnOffClick),
              proInfoItems_);
    AddItem(ProgKoboMenu->addMenu(QStringLiteral("ヘルプ")), "バージョン情報",
            &TFormFree::itemVersionClick);

    for (QMenuBar* bar : {MainMenu1, MainMenuWariMono, MainMenuHoshiKobo, ProgKoboMenu}) {
        menus_.Add(bar);
    }
    menus_.Show(MainMenu1);
}

void TFormFree::ShowHubMenu() { menus_.Show(MainMenu1); }

// A menu's title in the bar is its menuAction, so disabling that greys out the whole menu.
void TFormFree::EnableWorkshopMenu(bool on) {
    for (QMenu* menu : workshopMenus_) menu->menuAction()->setEnabled(on);
}

void TFormFree::FormMouseMove(QPoint client) {
    if (model::ScreenState != model::kScreenHub) return;
    const HotspotCode over = HotspotHitTest(client.x(), client.y());
    for (size_t i = 0; i < kHotspots.size(); ++i) {
        // Setting each image on each move also clears the old highlight; outside the hotspots the
        // code is None, which matches no entry and hides them all.
        hotspotImages_[i]->setVisible(kHotspots[i].code == over);
    }
}

void TFormFree::ShowOnlyHotspot(HotspotCode code) {
    for (size_t i = 0; i < kHotspots.size(); ++i) {
        const bool chosen = kHotspots[i].code == code;
        // The set-piece highlight is lit for its own click and otherwise left as it is.
        if (chosen || kHotspots[i].code != HotspotCode::Shikake) {
            hotspotImages_[i]->setVisible(chosen);
        }
    }
}

// Lights the hotspot and plays the sound before opening anything, since the size and kind dialogs
// hold up the rest until they are closed.
void TFormFree::FormClick(QPoint client) {
    if (model::ScreenState != model::kScreenHub) return;
    const HotspotCode code = HotspotHitTest(client.x(), client.y());
    if (code == HotspotCode::None) return;
    ShowOnlyHotspot(code);
    model::PlaySoundEffect(model::kSoundKnock);
    switch (code) {
        case HotspotCode::Warimono:
        case HotspotCode::Pokamono:
        case HotspotCode::Katamono:
        case HotspotCode::Utidashi:
            OpenNewShell(ShellKindOf(code));
            break;
        case HotspotCode::StarWorkshop:
            ChooseStarKind();
            break;
        case HotspotCode::ProgramWorkshop:
            OpenProgramWorkshop();
            break;
        case HotspotCode::ShellWarehouse:
            ShowShellWarehouse();
            break;
        case HotspotCode::StarWarehouse:
            ShowStarWarehouse();
            break;
        case HotspotCode::ProgramWarehouse:
            ShowProgramWarehouse();
            break;
        case HotspotCode::Shikake:
            NewTamaKind = static_cast<uint8_t>(model::TTamaType::Shikake);
            OpenShikake();
            break;
        case HotspotCode::None:
            break;
    }
}

// The numeric kind doubles as the argument of OpenShellWorkshopOfKind. NewTamaKind is stored
// before the size question, so it changes even when the player cancels; the hub then simply stays.
void TFormFree::OpenNewShell(model::TTamaType kind) {
    const auto code = static_cast<uint8_t>(kind);
    NewTamaKind = code;
    if (AskShellSize() != platform::forms::mrCancel) OpenShellWorkshopOfKind(code);
}

void TFormFree::ChooseStarKind() {
    // Changed before the dialog so that the hub ignores mouse moves and clicks meanwhile; any
    // result but mrOk puts it back.
    model::ScreenState = model::kScreenStarWorkshop;
    NewStarKind = 0;
    int result = platform::forms::mrCancel;
    {
        TFormC6 chooser(this);
        const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
        chooser.move(origin.x() + (client_->width() - chooser.width()) / 2, origin.y());
        result = chooser.ShowModal();
    }
    if (result == platform::forms::mrOk) {
        OpenStarWorkshop();
    } else {
        model::ScreenState = model::kScreenHub;
    }
}

// Moves a palette to the hub's bottom-right corner when it would cover `window`; where the
// window still reaches into that corner, the palette stands beside the window instead (on its
// right, or on its left where the screen ends first), so the window hides none of it.
void TFormFree::PlacePaletteBeside(QWidget* palette, const QWidget* window) {
    const QRect covered = FrameOnScreen(window);
    if (!palette->frameGeometry().intersects(covered)) return;
    const QRect hub = frameGeometry();
    const QSize size = FrameOnScreen(palette).size();
    // A hub at left 100, 640 wide, puts a palette 200 wide at x = 540, flush with the hub's right
    // edge.
    QPoint at(hub.left() + hub.width() - size.width(), hub.top() + hub.height() - size.height());
    if (QRect(at, size).intersects(covered)) {
        at.setX(covered.right() + 1);
        const QScreen* screen = QGuiApplication::primaryScreen();
        // QRect::right() is inclusive. On a screen ending at column 1919, a palette 200 wide at
        // 1750 would reach 1950 > 1920 and moves to the left side.
        if (screen != nullptr && at.x() + size.width() > screen->availableGeometry().right() + 1) {
            at.setX(covered.left() - size.width());
        }
    }
    palette->move(at);
}

// Each new shell starts from size 8; the dialog's choice is stored only on mrOk, so NewTamaSize
// stays 8 after a cancel.
int TFormFree::AskShellSize() {
    NewTamaSize = 8;
    TForm9 dialog(this);
    dialog.SetSize(NewTamaSize);
    const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
    dialog.move(origin.x() + (width() - dialog.width()) / 2,
                origin.y() + (height() - dialog.height()) / 2);
    const int result = dialog.ShowModal();
    if (result == platform::forms::mrOk) NewTamaSize = dialog.GetSize();
    return result;
}

// Leaves just the menu bar of the hub on screen while a workshop is open; RestoreHub undoes it.
// Pending events are processed so the smaller window takes effect before the caller goes on.
void TFormFree::CollapseToMenu() {
    client_->hide();
    setFixedHeight(menuBar()->sizeHint().height());
    platform::forms::ProcessMessages();
}

void TFormFree::RestoreHub() {
    client_->show();
    // Measured from the bar now in place, as the bars may differ in height; the fixed size also
    // lifts the height limit CollapseToMenu set.
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(kClientWidth, kClientHeight + menuHeight);
}

namespace {
void SetChecks(const std::vector<QAction*>& items, uint8_t value) {
    // setChecked does not emit triggered, so the handlers are not run again by their own ticks.
    for (QAction* item : items) item->setChecked(value != 0);
}
// Null without an asset; callers test for it, and a flag then has nowhere to be stored.
model::UserRecord* Record() { return model::Asset ? &model::Asset->userRecord : nullptr; }
}  // namespace

// Change the flag through this setter, as with the four after it: writing the record directly
// would leave the menu ticks stale.
void TFormFree::SetSoundFlag(uint8_t value) {
    if (auto* r = Record()) r->soundEffects = value;
    SetChecks(soundItems_, value);
}
void TFormFree::SetStarInfoFlag(uint8_t value) {
    if (auto* r = Record()) r->starInfoPaletteShown = value;
    SetChecks(starInfoItems_, value);
}
void TFormFree::SetShellInfoFlag(uint8_t value) {
    if (auto* r = Record()) r->shellInfoPaletteShown = value;
    SetChecks(shellInfoItems_, value);
}
void TFormFree::SetProInfoFlag(uint8_t value) {
    if (auto* r = Record()) r->programInfoPaletteShown = value;
    SetChecks(proInfoItems_, value);
}
void TFormFree::SetImageFlag(uint8_t value) {
    if (auto* r = Record()) r->pictureWindowShown = value;
    SetChecks(imageItems_, value);
}

void TFormFree::itemQuitClick() {
    if (model::HeldStar) return;
    close();
}

void TFormFree::itemVersionClick() {
    TFormVersion box(this);
    box.ShowModal();
}

void TFormFree::itemOptionClick() {
    if (model::HeldStar) return;
    // Tool windows kept on top would cover the dialog; the inner block destroys it before they go
    // back up.
    SetToolWindowsZOrder(false);
    {
        TFormA7 dialog(this);
        dialog.ShowModal();
    }
    SetToolWindowsZOrder(true);
}

// Qt has already flipped the tick of the clicked item; the record decides, and the setter brings
// the whole group in line. Zero becomes 1, any other value 0, and a missing record counts as off.
void TFormFree::ToggleFlag(uint8_t model::UserRecord::*flag, void (TFormFree::*set)(uint8_t)) {
    const auto* r = Record();
    (this->*set)(r != nullptr && r->*flag != 0 ? 0 : 1);
}

void TFormFree::itemSoundOnOffClick() {
    ToggleFlag(&model::UserRecord::soundEffects, &TFormFree::SetSoundFlag);
}
namespace {
// Shows a palette when its flag is on (created when missing by `make`), hides it when off.
template <class Form>
void FollowFlag(QPointer<Form>& form, bool on, TFormFree* hub) {
    if (on) {
        // Created on first use, or again after it was deleted, when the QPointer has turned null;
        // switching off only hides it, so its state is kept.
        if (!form) form = new Form(hub);
        form->show();
        form->activateWindow();
    } else if (form) {
        form->hide();
    }
}
}  // namespace

void TFormFree::itemStarInfoClick() {
    ToggleFlag(&model::UserRecord::starInfoPaletteShown, &TFormFree::SetStarInfoFlag);
    FollowFlag(Form6, Record() != nullptr && Record()->starInfoPaletteShown != 0, this);
    if (Form6 && Form6->isVisible()) Form6->UpdatePallete();
}
void TFormFree::itemSorbelInfoClick() {
    ToggleFlag(&model::UserRecord::shellInfoPaletteShown, &TFormFree::SetShellInfoFlag);
    FollowFlag(FormB3, Record() != nullptr && Record()->shellInfoPaletteShown != 0, this);
    // A hidden palette is not refreshed here; it gets the current shell when it is next switched
    // on.
    if (FormB3 && FormB3->isVisible()) FormB3->SetInfo(model::WorkTama);
}
void TFormFree::itemProInfoOnOffClick() {
    ToggleFlag(&model::UserRecord::programInfoPaletteShown, &TFormFree::SetProInfoFlag);
    FollowFlag(FormB5, Record() != nullptr && Record()->programInfoPaletteShown != 0, this);
}

void TFormFree::itemsorbimegeClick() {
    ToggleFlag(&model::UserRecord::pictureWindowShown, &TFormFree::SetImageFlag);
    if (!Form7) Form7 = new TForm7(this);
    if (Record() != nullptr && Record()->pictureWindowShown != 0) {
        Form7->show();
    } else {
        Form7->hide();
    }
}

// An open workshop is closed first, since it may refuse; then events are processed so its window
// is gone before the question appears. Cancelling the question keeps the hub open, with the
// workshop already closed.
bool TFormFree::FormCloseQuery() {
    if (!CloseWorkshopsForQuit()) return false;
    platform::forms::ProcessMessages();
    return platform::dialog::MessageBox(
               "終了しますか？", "確認", platform::dialog::Buttons::OkCancel,
               platform::dialog::Icon::Question) == platform::dialog::Result::Ok;
}

void TFormFree::closeEvent(QCloseEvent* event) {
    // Reached from the window's close button as well as from itemQuitClick; ignoring the event
    // keeps the window open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace screens
