/*
 * Asks for the name under which finished work is stored and, outside game mode, lets the player
 * change or create the star file it goes to. Each text change runs through the name filter, and
 * what is left decides whether OK is enabled. btnOKClick checks the name according to kind_, so
 * SetKind has to come before OK is pressed. The two star-file buttons change model::FreeStarPath
 * and the loaded stars at once, and a later Cancel does not undo that.
 */
#include "screens/shared/NameDialog.hpp"

#include <QKeyEvent>
#include <QString>
#include <algorithm>
#include <optional>
#include <system_error>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/NameFilter.hpp"
#include "screens/shared/PlaceForm.hpp"

namespace screens {

// Points to the dialog built last; a QPointer turns null by itself when its object is destroyed.
QPointer<TForm11> Form11;

namespace {

constexpr char kStarFileFilter[] = "星倉庫ファイル|*.STR";
constexpr char kStarFileExtension[] = ".str";

// The first position of `needle` in `text`, ASCII letters compared without case.
size_t FindNoCase(const std::string& text, std::string_view needle) {
    if (needle.size() > text.size()) return std::string::npos;
    for (size_t i = 0; i + needle.size() <= text.size(); ++i) {
        if (platform::text::EqualsNoCaseUtf8(std::string_view(text).substr(i, needle.size()),
                                             needle)) {
            return i;
        }
    }
    return std::string::npos;
}

// The chosen star file with ".str" added when its name does not end in it (any letter case).
std::filesystem::path WithStarExtension(const std::filesystem::path& chosen) {
    const std::string name = chosen.filename().string();
    const std::string_view ext = kStarFileExtension;
    if (name.size() >= ext.size() &&
        platform::text::EqualsNoCaseUtf8(std::string_view(name).substr(name.size() - ext.size()),
                                         ext)) {
        return chosen;
    }
    std::filesystem::path result = chosen;
    // Appends rather than replaces: "stars" becomes "stars.str" and "stars.dat" becomes
    // "stars.dat.str".
    result += kStarFileExtension;
    return result;
}

// A path that cannot be examined counts as absent, because this overload returns false on an error
// instead of throwing.
bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

void FilterWorkName(std::string& cp932, size_t& caret) {
    FilterNameBytes(cp932, caret, kWorkNameMaxBytes);
}

void FilterWorkNameUtf8(std::string& utf8, int& caretUtf16) {
    FilterNameUtf8(utf8, caretUtf16, kWorkNameMaxBytes);
}

// Cuts the file name at the first ".str" in any letter case, so "Stars.STR" gives "Stars". A name
// without it is returned whole.
std::string StarSokoName(const std::filesystem::path& starFile) {
    std::string name = starFile.filename().string();
    const size_t cut = FindNoCase(name, ".STR");
    if (cut != std::string::npos) name.resize(cut);
    return name;
}

TForm11::TForm11(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint) {
    SetAboveToolWindows(true);
    Form11 = this;
    setWindowTitle(QStringLiteral("完成"));
    SetClientSize(kClientWidth, kClientHeight);
    FrameGroupsThroughCaptions(this);

    GroupBox1 = new QGroupBox(QStringLiteral("次の星倉庫に保存します。"), this);
    GroupBox1->setGeometry(8, 0, 346, 44);
    lblSokoName = new QLabel(GroupBox1);
    lblSokoName->setObjectName(QStringLiteral("lblSokoName"));
    lblSokoName->setGeometry(10, 20, 148, 16);
    btnChangeSoko = new QPushButton(QStringLiteral("保存場所の変更"), GroupBox1);
    btnChangeSoko->setObjectName(QStringLiteral("btnChangeSoko"));
    btnChangeSoko->setGeometry(162, 15, 92, 24);
    btnNew = new QPushButton(QStringLiteral("新規倉庫作成"), GroupBox1);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnNew->setGeometry(258, 15, 82, 24);
    lblCaption = new QLabel(QStringLiteral("星名を入力して下さい。"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(16, 48, 330, 14);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setGeometry(16, 63, 329, 24);
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnNo = new QPushButton(QStringLiteral("保存しない"), this);
    btnNo->setObjectName(QStringLiteral("btnNo"));
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    const int lefts[] = {16, 131, 245};
    QPushButton* row[] = {btnOK, btnNo, btnCancel};
    for (int i = 0; i < 3; ++i) row[i]->setGeometry(lefts[i], 91, 100, 25);
    for (QPushButton* b : {btnChangeSoko, btnNew, btnOK, btnNo, btnCancel}) {
        // Enter belongs to the edit's own handler, never to a default button.
        b->setAutoDefault(false);
        // The form watches the buttons too, so that Escape cancels whichever control has the
        // focus.
        b->installEventFilter(this);
    }

    connect(edtName, &QLineEdit::textChanged, this, [this] { edtNameChange(); });
    edtName->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnNo, &QPushButton::clicked, this, [this] { btnNoClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnChangeSoko, &QPushButton::clicked, this, [this] { btnChangeSokoClick(); });
    // The edit is still empty here, so OK starts disabled.
    UpdateOk();
}

TForm11::~TForm11() {
    // An older dialog destroyed after a newer one was built must not clear the newer one's
    // pointer.
    if (Form11 == this) Form11 = nullptr;
}

void TForm11::SetKind(uint8_t kind) { kind_ = kind; }

std::string TForm11::NameText() const { return edtName->text().toStdString(); }

// FormShow runs at each show, so the game mode and the star path are read at that moment, not at
// construction.
void TForm11::showEvent(QShowEvent* event) {
    FormShow();
    ModalForm::showEvent(event);
}

void TForm11::FormShow() {
    if (model::GameMode == model::TGameMode::Game) {
        // Game mode stores into the one game warehouse: no star-file choice.
        GroupBox1->hide();
        lblCaption->setGeometry(16, 8, 300, 13);
        edtName->setGeometry(16, 40, 329, 24);
        const int lefts[] = {16, 131, 245};
        QPushButton* row[] = {btnOK, btnNo, btnCancel};
        for (int i = 0; i < 3; ++i) row[i]->setGeometry(lefts[i], 80, 100, 25);
    } else {
        ShowSokoName();
    }
    CentreOnScreen(this);
    UpdateOk();
}

void TForm11::ShowSokoName() {
    lblSokoName->setText(QString::fromStdString(StarSokoName(model::FreeStarPath)));
}

void TForm11::UpdateOk() { btnOK->setEnabled(!edtName->text().isEmpty()); }

// Rewrites the edit's text through the name filter and carries the caret along. The filter takes
// the caret in UTF-16 units, the same units the edit's cursor position uses.
void TForm11::FilterText() {
    // setText below emits textChanged, which leads back to edtNameChange. The flag makes that
    // inner call return at once.
    if (filtering_) return;
    filtering_ = true;
    std::string text = edtName->text().toStdString();
    int caret = edtName->cursorPosition();
    FilterWorkNameUtf8(text, caret);
    const QString filtered = QString::fromStdString(text);
    // Text that passes unchanged is not set again, since setText would move the cursor and drop
    // the undo history.
    if (filtered != edtName->text()) {
        edtName->setText(filtered);
        // setText leaves the cursor at the end, so it is put back after the text and not before.
        edtName->setCursorPosition(caret);
    }
    filtering_ = false;
}

// The filter runs over the whole text at every change: typed, pasted over a selection or set by
// the caller, no name gets past it unfiltered.
void TForm11::edtNameChange() {
    if (filtering_) return;
    FilterText();
    // Comes after the filter, which may have left the text empty.
    UpdateOk();
}

// Return and the keypad's Enter count as handled even while OK is disabled, so they go no further
// than the edit.
bool TForm11::edtNameKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (btnOK->isEnabled()) btnOKClick();
    return true;
}

bool TForm11::FormKeyDown(int key) {
    if (key != Qt::Key_Escape) return false;
    btnCancelClick();
    return true;
}

// The name edit gets the first look at its own keys, then Escape is tried for each watched
// control. A handled key returns true and does not reach the control.
bool TForm11::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == edtName && edtNameKeyDown(key)) return true;
        if (FormKeyDown(key)) return true;
    }
    return ModalForm::eventFilter(watched, event);
}

// Closes with mrOk only after the name has passed its checks. A programme may overwrite a used
// name once the player agrees, while for the other kinds a used name is refused.
void TForm11::btnOKClick() {
    // Cleared first, so that each early return below leaves no result behind and the player can
    // correct the name.
    SetModalResult(platform::forms::mrNone);
    model::PlaySoundEffect(model::kSoundKnock);
    // Filtered once more before it is read, so the checks and NameText see the same filtered text.
    FilterText();
    const std::string name = NameText();
    // An unusable name ends the click without a message; the text stays in the edit.
    if (!model::IsUsableName(name)) return;
    if (kind_ == kKindProgram) {
        // Without a programme warehouse there is nothing to compare with, and the name is
        // accepted.
        if (model::ProgramSokoGlobal && model::ProgramSokoGlobal->NameExists(name)) {
            const auto answer = platform::dialog::MessageBox(
                "その名前はすでに使用されています。上書きしますか？", "",
                platform::dialog::Buttons::YesNo, platform::dialog::Icon::Warning);
            if (answer != platform::dialog::Result::Yes) return;
        }
        SetModalResult(platform::forms::mrOk);
        return;
    }
    // The message offers only OK: there is no way to overwrite here, and another name is needed.
    // With no Asset the check is skipped.
    if (model::Asset != nullptr && model::Asset->IsNameUsed(name)) {
        platform::dialog::MessageBox("その名前はすでに使用されています。", "",
                                     platform::dialog::Buttons::Ok,
                                     platform::dialog::Icon::Warning);
        return;
    }
    SetModalResult(platform::forms::mrOk);
}

void TForm11::btnNoClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    // A result of its own lets the caller tell giving up the work from going back to it with
    // Cancel.
    SetModalResult(kResultDiscard);
}

void TForm11::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

// Qt calls reject when a dialog is dismissed, for example by its close button, so that ends with
// the same sound and result as Cancel.
void TForm11::reject() { btnCancelClick(); }

void TForm11::btnNewClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    {
        // The dialog stays on top of everything else; the file dialog must not be covered.
        platform::forms::NotTopmostScope behind({this});
        const platform::forms::FileDialogRequest request{
            "新規倉庫作成", model::FreeStarPath.parent_path(), kStarFileFilter, ""};
        // Cancelling the file dialog ends the loop with nothing changed, while refusing to
        // overwrite opens it again.
        while (const std::optional<std::filesystem::path> chosen =
                   platform::forms::GetSaveFileName(this, request)) {
            // The extension is added before the existence test, so that typing "new" asks about
            // "new.str", the file that would be written.
            const std::filesystem::path file = WithStarExtension(*chosen);
            if (FileExists(file) &&
                platform::dialog::MessageBox("同じ名前の倉庫があります。上書きしますか？", "",
                                             platform::dialog::Buttons::OkCancel,
                                             platform::dialog::Icon::Warning) !=
                    platform::dialog::Result::Ok) {
                continue;  // asked again for a name
            }
            model::FreeStarPath = file;
            if (model::Asset != nullptr) {
                // The stars in memory are dropped before saving, so the new warehouse is written
                // empty instead of as a copy of the old one.
                model::Asset->ClearStars();
                (void)model::Asset->SaveStarFile(file);
            }
            break;
        }
    }
    ShowSokoName();
    btnOK->setFocus();
}

void TForm11::btnChangeSokoClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    {
        platform::forms::NotTopmostScope behind({this});
        const platform::forms::FileDialogRequest request{
            "保存場所の変更", model::FreeStarPath.parent_path(), kStarFileFilter, ""};
        // Asks once and without an overwrite question, because an existing file is loaded here and
        // not replaced. The save form of the file dialog serves since the file may not exist yet.
        if (const auto chosen = platform::forms::GetSaveFileName(this, request)) {
            const std::filesystem::path file = WithStarExtension(*chosen);
            model::FreeStarPath = file;
            if (model::Asset != nullptr) {
                // A new file starts empty and is written when the next star is stored.
                if (FileExists(file)) {
                    (void)model::Asset->LoadStarFile(file);
                } else {
                    // Drops the former warehouse's stars from memory; otherwise they would go into
                    // the new file with the next save.
                    model::Asset->ClearStars();
                }
            }
        }
    }
    ShowSokoName();
    btnOK->setFocus();
}

}  // namespace screens
