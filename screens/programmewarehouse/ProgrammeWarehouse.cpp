/*
 * Lists the programmes of a folder in six slots and opens, deletes or launches the chosen one. The
 * programmes live in the global ProgramSokoGlobal; the form holds just two indexes into it, first_
 * for the top slot and selected_ for the choice. Clicks set selected_, and DrawSlots repaints the
 * slots from both indexes. After the list changes, selected_ must be reset and SetScrollRange run
 * before DrawSlots, or the indexes refer to the old list. The program-info palette FormB5 is kept
 * in step with the selection and may be absent.
 */
#include "screens/programmewarehouse/ProgrammeWarehouse.hpp"

#include <QPixmap>

#include "model/bridge/EngineBridge.hpp"
#include "model/common/DamagedFile.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/shared/FolderDialog.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/ProgramReload.hpp"
#include "screens/shared/WarehousePaging.hpp"
#include "screens/shared/WarehouseWidgets.hpp"

namespace screens {

QPointer<TFormB6> FormB6;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

constexpr int kPanelWidth = 110;
constexpr int kPanelHeight = 127;

// Null until LoadSoko has run once. The pointer is borrowed; the global keeps ownership.
model::TProgramSoko* Soko() { return model::ProgramSokoGlobal.get(); }

// Reads the folder into the warehouse; the files it had to leave out are named in one box.
void LoadSoko(const std::filesystem::path& folder) {
    // The first call creates the warehouse and loads explicitly just for a folder other than the
    // mode's own, for which it relies on what the constructor set up. Later calls load into the
    // same object, so the list outlives this form.
    if (!model::ProgramSokoGlobal) {
        model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
        if (folder != model::ModeProgramFolder()) model::ProgramSokoGlobal->Load(folder);
    } else {
        model::ProgramSokoGlobal->Load(folder);
    }
    model::ReportUnreadFiles(model::ProgramSokoGlobal->Failures());
}

int ProgramCount() { return Soko() != nullptr ? Soko()->Count() : 0; }

}  // namespace

TFormB6::TFormB6(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    FormB6 = this;
    setWindowTitle(QStringLiteral("プログラム倉庫"));
    SetClientSize(kClientWidth, kClientHeight);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    // The slots and the scroll bar must exist before FormCreate, which sets the scroll range.
    BuildSlots();
    FormCreate();
}

TFormB6::~TFormB6() {
    // FormDestroy.
    if (FormB6 == this) FormB6 = nullptr;
}

void TFormB6::BuildSlots() {
    using warehouse::ClickTarget;
    for (int n = 0; n < kSlots; ++n) {
        const auto s = static_cast<size_t>(n);
        const QString digit = QString::number(n);
        auto* panel = new ClickTarget<QFrame>(this);
        panel->setObjectName(QStringLiteral("Panel") + digit);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        // Even slots stand left, odd ones right, and n / 2 is the row: slot 3 goes to x 198, y
        // 127.
        panel->setGeometry(n % 2 == 0 ? 88 : 198, (n / 2) * kPanelHeight, kPanelWidth,
                           kPanelHeight);
        auto* image = new ClickTarget<QLabel>(panel);
        image->setObjectName(QStringLiteral("Image") + digit);
        image->setGeometry((kPanelWidth - kImageEdge) / 2, 6, kImageEdge, kImageEdge);
        auto* edit = new QLineEdit(QStringLiteral("プログラムの名前"), panel);
        edit->setObjectName(QStringLiteral("Edit") + digit);
        edit->setReadOnly(true);
        edit->setGeometry(5, 100, kPanelWidth - 10, 21);
        Panel[s] = panel;
        Image[s] = image;
        Edit[s] = edit;
        // Panel and picture are connected separately because their double clicks differ: on the
        // panel it just selects, on the picture it also opens the programme.
        platform::forms::ConnectClicks(
            panel, [this, n] { PanelClick(n); }, [this, n] { PanelDblClick(n); });
        platform::forms::ConnectClicks(
            image, [this, n] { PanelClick(n); }, [this, n] { ImageDblClick(n); });
    }
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(312, 0, 17, 3 * kPanelHeight);
    // One step of the bar is a row of two programmes. A page moves two of the three visible rows,
    // so one row stays in sight.
    ScrollBar1->setPageStep(2);
    ScrollBar1->setSingleStep(1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });

    const auto button = [this](const char* caption, const char* name, int top) {
        return warehouse::MakeButton(this, caption, name, QRect(6, top, 76, 25));
    };
    btnTest = button("打ち上げ", "btnTest", 5);
    btnModify = button("開 く", "btnModify", 260);
    btnDelete = button("削除", "btnDelete", 290);
    btnReadSoko = button("倉庫読込", "btnReadSoko", 320);
    btnCancel = button("戻る", "btnCancel", 350);
    btnModify->setEnabled(false);
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(btnModify, &QPushButton::clicked, this, [this] { btnModifyClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnReadSoko, &QPushButton::clicked, this, [this] { btnReadSokoClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TFormB6::FormCreate() {
    SelectedName.clear();
    LoadSoko(model::ModeProgramFolder());
    SetScrollRange();
    first_ = 0;
    selected_ = -1;
    ShowFolderName();
}

// Must run after each change in the number of programmes. It does not repaint; callers follow with
// DrawSlots, or leave that to FormShow.
void TFormB6::SetScrollRange() {
    const int maximum = WarehouseScrollMax(ProgramCount());
    // setRange may pull the value back and would then call ScrollBar1Change, which draws at once.
    // With the signal blocked, first_ has to be taken from the bar by hand below.
    const QSignalBlocker quiet(ScrollBar1);
    ScrollBar1->setRange(0, maximum);
    ScrollBar1->setEnabled(maximum > 0);
    // A warehouse that shrank keeps its last page in range.
    first_ = ScrollBar1->value() * 2;
}

void TFormB6::ShowFolderName() {
    setWindowTitle(warehouse::LastComponent(model::FreeProgramFolder));
}

// The upper bound matters too, since the list is global and can become shorter than the remembered
// index.
bool TFormB6::HasSelection() const { return selected_ >= 0 && selected_ < ProgramCount(); }

void TFormB6::DrawSlots() {
    for (int n = 0; n < kSlots; ++n) {
        const auto s = static_cast<size_t>(n);
        QImage& image = slotImages_[s];
        image = QImage(kImageEdge, kImageEdge, QImage::Format_RGB32);
        image.fill(model::kButtonFace);
        const int index = first_ + n;
        // A null programme marks a slot past the end of the list. With five programmes and first_
        // at 4, slot 0 shows index 4 and slots 1 to 5 ask for 5 to 9 and are hidden.
        model::TProgram* program = Soko() != nullptr ? Soko()->Items(index) : nullptr;
        if (program == nullptr) {
            warehouse::SetBackground(Panel[s], model::kButtonFace);
            Panel[s]->hide();
            Image[s]->setPixmap(QPixmap::fromImage(image));
            Image[s]->hide();
            Edit[s]->clear();
            Edit[s]->hide();
            continue;
        }
        // selected_ counts from the start of the list, not from the top slot, so the white mark
        // moves with its programme when the list scrolls.
        warehouse::SetBackground(Panel[s], index == selected_ ? kWhite : model::kButtonFace);
        Panel[s]->show();
        // A programme without a picture keeps the plain button-face square filled in above.
        if (program->picture && !program->picture->isNull()) {
            model::DrawTransparent(image, QPoint(0, 0), *program->picture);
        }
        Image[s]->setPixmap(QPixmap::fromImage(image));
        Image[s]->show();
        Edit[s]->setText(QString::fromStdString(program->name));
        Edit[s]->setCursorPosition(0);
        Edit[s]->show();
    }
}

void TFormB6::showEvent(QShowEvent* event) {
    FormShow();
    ModalForm::showEvent(event);
}

void TFormB6::FormShow() {
    const bool game = model::GameMode == model::TGameMode::Game;
    // In game mode the delete, read and launch buttons are hidden, and the open button moves down
    // to 320, the place of the hidden read button.
    btnModify->move(btnModify->x(), game ? 320 : 260);
    btnDelete->setVisible(!game);
    btnReadSoko->setVisible(!game);
    btnTest->setVisible(!game);
    btnDelete->setEnabled(false);
    btnTest->setEnabled(false);
    btnModify->setEnabled(false);
    DrawSlots();
}

// Turns a slot into a list index: slot 1 with first_ at 4 is programme 5. A slot or index out of
// range changes nothing. The repaint moves the white mark, and the palette and buttons follow the
// new choice.
void TFormB6::PanelClick(int slot) {
    const int index = first_ + slot;
    if (slot < 0 || slot >= kSlots || index >= ProgramCount()) return;
    selected_ = index;
    SelectedName = Edit[static_cast<size_t>(slot)]->text().toStdString();
    DrawSlots();
    if (FormB5) FormB5->ShowProgram(Soko()->Items(selected_));
    btnModify->setEnabled(true);
    if (model::GameMode != model::TGameMode::Game) {
        btnDelete->setEnabled(true);
        btnTest->setEnabled(true);
    }
}

void TFormB6::PanelDblClick(int slot) { PanelClick(slot); }

void TFormB6::ImageDblClick(int slot) {
    // Selecting first makes btnModifyClick, which works on selected_, open the programme under the
    // mouse.
    PanelClick(slot);
    if (!HasSelection()) return;
    btnModifyClick();
}

void TFormB6::ScrollBar1Change() {
    // The bar counts rows, so its value is doubled: 3 puts programme 6 in slot 0, and first_ stays
    // even.
    first_ = ScrollBar1->value() * 2;
    DrawSlots();
}

void TFormB6::btnModifyClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (!HasSelection()) return;
    const model::TProgram* chosen = Soko()->Items(selected_);
    // The workshop gets the programme read whole from its file; one whose file is gone or
    // damaged opens no workshop (an empty one would be saved over it).
    auto program = std::make_unique<model::TProgram>();
    // Name and path are set first because ReloadProgram gets nothing else to find the file by.
    program->name = chosen->name;
    program->path = chosen->path;
    if (!ReloadProgram(*program)) return;
    // Replaced only after a successful reload, so a failure leaves the earlier CurrentProgram and
    // this window as they were.
    CurrentProgram = std::move(program);
    SetModalResult(platform::forms::mrOk);
}

void TFormB6::btnDeleteClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (!HasSelection()) return;
    if (!warehouse::ConfirmDelete("プログラムを削除します。よろしいですか。")) return;
    // A programme whose file stays (the player was told) stays listed and chosen.
    if (!Soko()->Delete(selected_)) return;
    // The palette must not go on describing a programme that is gone.
    if (FormB5) FormB5->ShowProgram(nullptr);
    // The index cannot be kept: once programme 3 is gone, the former 4 stands at 3 and would
    // appear chosen.
    selected_ = -1;
    SelectedName.clear();
    SetScrollRange();
    DrawSlots();
    btnModify->setEnabled(false);
    btnTest->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TFormB6::btnTestClick() {
    if (!HasSelection()) return;
    const model::TProgram* chosen = Soko()->Items(selected_);
    // The show flies a whole read of the programme; the warehouse keeps its header as listed. A
    // programme whose file is gone or damaged is not launched as an empty show.
    model::TProgram whole;
    // A local copy, so reading the whole programme does not touch the entry in the list. The
    // launch below refers to it, and it lives until this method ends.
    whole.name = chosen->name;
    whole.path = chosen->path;
    if (!ReloadProgram(whole)) return;
    std::vector<QWidget*> others;
    if (FormB5) others.push_back(FormB5);
    if (QWidget* hub = HubWindow()) others.push_back(hub);
    (void)warehouse::LaunchFromWarehouse(
        this, others,
        [&whole] { return model::bridge::LaunchProgram(whole, ShowKind::ProgrammeWarehouse); },
        true);
    // Checked again because FormB5 is a guarded pointer, which becomes null if the palette was
    // destroyed during the show.
    if (FormB5) {
        platform::forms::SetTopmost(FormB5, true);
        FormB5->show();
        // Shown again, the palette described the workshop's programme (none here): it goes
        // back to the chosen one.
        FormB5->ShowProgram(HasSelection() ? Soko()->Items(selected_) : nullptr);
    }
}

void TFormB6::btnReadSokoClick() {
    model::PlaySoundEffect(model::kSoundBlip);
    std::error_code cwdError;
    // The error_code overload gives an empty path instead of throwing when the current directory
    // cannot be read.
    const platform::fs::ScopedCurrentDirectory keep(std::filesystem::current_path(cwdError));
    TDirDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("プログラム倉庫読み込み"));
    dialog.SetMessage("プログラム倉庫のディレクトリを指定してください。");
    dialog.SetMask("*.prg");
    dialog.SetDirectory(model::FreeProgramFolder);
    if (dialog.ShowModal() != platform::forms::mrOk) return;
    // Joining an empty component ends the path with a separator: a folder shows/a becomes
    // shows/a/.
    model::FreeProgramFolder = dialog.GetDirectory() / "";
    LoadSoko(model::FreeProgramFolder);
    // The old index and name belong to the previous folder's list.
    selected_ = -1;
    SelectedName.clear();
    if (FormB5) FormB5->ShowProgram(nullptr);
    ShowFolderName();
    {
        // Back to the first row without a signal, so nothing is drawn yet; SetScrollRange then
        // derives first_ as 0.
        const QSignalBlocker quiet(ScrollBar1);
        ScrollBar1->setValue(0);
    }
    SetScrollRange();
    DrawSlots();
    btnModify->setEnabled(false);
    btnTest->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TFormB6::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

void TFormB6::done(int result) {
    // Runs before the base class ends the dialog, so the palette is put away whichever result is
    // given.
    FormClose();
    ModalForm::done(result);
}

void TFormB6::FormClose() {
    if (FormB5) {
        FormB5->ShowProgram(nullptr);
        // Hidden before its close box returns, so the frame does not change in view of the player.
        FormB5->hide();
        FormB5->SetBorderIcons(true);
    }
}

}  // namespace screens
