/*
 * Sets up and tears down the programme workshop around a frame widget that has no parent. The
 * constructor publishes the frame in FormB0, builds the menu and runs FormCreate, which fills in
 * the shared store and programme, then makes the editor, then the palette that is handed the
 * editor. The info palettes are placed last, because their position is taken from the windows
 * already set up. The menu handlers work on the same shared window pointers, and the destructor
 * lets go of the held shell, the working files and the menu bar.
 */
#include "screens/programmeworkshop/ProgrammeWorkshopFrame.hpp"

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/common/DeleteFilesByExt.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/programmeworkshop/ShellPalette.hpp"
#include "screens/shared/HeldShell.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

QPointer<TFormB0> FormB0;

void DeleteProgrammeWorkFiles() {
    model::bridge::DeleteShowScratch();
    // With no warehouse folder set, this sweep is skipped rather than run on an empty path.
    if (!model::FreeProgramFolder.empty()) {
        model::DeleteFilesByExt(model::FreeProgramFolder, ".sk~");
    }
}

TFormB0::TFormB0(QWidget* mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) {
    FormB0 = this;
    setObjectName(QStringLiteral("FormB0"));
    setWindowTitle(QStringLiteral("プログラム工房"));
    BuildMenu();
    FormCreate();
}

TFormB0::~TFormB0() {
    // FormDestroy.
    (void)TakeHeldShell();
    // Another frame may have put itself in FormB0 since, so the pointer is cleared only while it
    // still names this one.
    if (FormB0 == this) FormB0 = nullptr;
    DeleteProgrammeWorkFiles();
    delete ProgKoboMenu;
}

void TFormB0::BuildMenu() {
    // The bar gets no parent here, so the destructor has to delete it.
    ProgKoboMenu = new QMenuBar;
    QMenu* file = ProgKoboMenu->addMenu(QStringLiteral("ファイル "));
    connect(file->addAction(QStringLiteral("ルミナーレ!を終了(&Q)")), &QAction::triggered, this,
            [this] { itemProgQuitClick(); });
    QMenu* edit = ProgKoboMenu->addMenu(QStringLiteral("編集  "));
    edit->addAction(QStringLiteral("元に戻す"));
    edit->addAction(QStringLiteral("クリア"));
    QMenu* env = ProgKoboMenu->addMenu(QStringLiteral("環境   "));
    for (const char* item : {"ヒント", "音楽", "効果音", "花火師", "設定"}) {
        env->addAction(QString::fromUtf8(item));
    }
    QMenu* window = ProgKoboMenu->addMenu(QStringLiteral("ウインドウ"));
    itemInfoOnOff = window->addAction(QStringLiteral("花火情報パレット表示"));
    itemProInfoOnOff = window->addAction(QStringLiteral("プログラム情報パレット表示"));
    // Without this isChecked stays false, and TogglePalette could only hide the palettes.
    for (QAction* item : {itemInfoOnOff, itemProInfoOnOff}) item->setCheckable(true);
    connect(itemInfoOnOff, &QAction::triggered, this, [this] { itemInfoOnOffClick(); });
    connect(itemProInfoOnOff, &QAction::triggered, this, [this] { itemProInfoOnOffClick(); });
    QMenu* help = ProgKoboMenu->addMenu(QStringLiteral("ヘルプ"));
    help->addAction(QStringLiteral("ヘルプ"));
    help->addAction(QStringLiteral("バージョン情報"));
}

void TFormB0::FormCreate() {
    if (!model::ProgramSokoGlobal)
        model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
    // A programme already in CurrentProgram is kept when the workshop opens again.
    if (!CurrentProgram) CurrentProgram = std::make_unique<model::TProgram>();
    if (!FormB1) FormB1 = new TFormB1(mainWindow_);
    QWidget* palette = MakeShellPalette(FormB1);
    // The editor at the main window's client origin, the palette to its right at the same top.
    QPoint origin(0, 0);
    if (Hub() != nullptr && mainWindow_ == HubWindow()) {
        origin = Hub()->ClientArea()->mapToGlobal(QPoint(0, 0));
    } else if (mainWindow_) {
        origin = mainWindow_->mapToGlobal(QPoint(0, 0));
    }
    FormB1->move(origin);
    FormB1->raise();
    FormB1->show();
    if (palette != nullptr) {
        // QRect::right() is left + width - 1, so the + 1 sets the frames edge to edge: an editor
        // at x 0 that is 800 wide has right() 799, and the palette starts at 800.
        palette->move(FormB1->frameGeometry().right() + 1, FormB1->frameGeometry().top());
        palette->raise();
        palette->show();
    }
    PlaceInfoPalettes();
}

void TFormB0::itemProgQuitClick() {
    if (mainWindow_) mainWindow_->close();
}

namespace {
template <class Form>
void TogglePalette(QPointer<Form>& form, QAction* item, QWidget* owner) {
    // The item's check mark has toggled already; the palette follows it.
    if (!form) form = new Form(owner);
    PlaceInfoPalettes();
    form->setVisible(item->isChecked());
}
}  // namespace

void TFormB0::itemInfoOnOffClick() { TogglePalette(FormB3, itemInfoOnOff, mainWindow_); }
void TFormB0::itemProInfoOnOffClick() { TogglePalette(FormB5, itemProInfoOnOff, mainWindow_); }

}  // namespace screens
