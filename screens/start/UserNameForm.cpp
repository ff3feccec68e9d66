#include "screens/start/UserNameForm.hpp"

#include <QKeyEvent>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/common/SoundEffects.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/start/UserNameFilter.hpp"

namespace screens {

TFormJ0::TFormJ0(QWidget* parent) : ModalForm(parent) {
    setWindowTitle(QStringLiteral("ユーザー名入力"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetClientSize(239, 235);

    Label1 = new QLabel(QStringLiteral("ユーザー名を入力してください。"), this);
    Label1->setGeometry(12, 10, 220, 18);
    Label2 = new QLabel(QStringLiteral("ユーザー名："), this);
    Label2->setGeometry(12, 38, 80, 22);
    edtUserName = new QLineEdit(this);
    edtUserName->setObjectName(QStringLiteral("edtUserName"));
    edtUserName->setGeometry(90, 38, 137, 22);
    lstUserName = new QListWidget(this);
    lstUserName->setObjectName(QStringLiteral("lstUserName"));
    lstUserName->setGeometry(12, 68, 215, 120);
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(32, 198, 80, 26);
    btnOK->setAutoDefault(false);
    btnDelete = new QPushButton(QStringLiteral("削除"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setGeometry(128, 198, 80, 26);
    btnDelete->setAutoDefault(false);

    connect(edtUserName, &QLineEdit::textChanged, this, [this] { edtUserNameChange(); });
    platform::forms::ConnectClicks(
        lstUserName->viewport(), [this] { lstUserNameClick(); }, [this] { lstUserNameDblClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    edtUserName->installEventFilter(this);
    lstUserName->installEventFilter(this);

    FormCreate();
}

void TFormJ0::FormCreate() {
    edtUserName->clear();
    lstUserName->clear();
    // Every folder in the users' folder is a user; listed by name.
    std::vector<QString> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(model::GameUsersFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError) || it->is_symlink(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (name == "." || name == "..") continue;
        names.push_back(QString::fromStdString(name));
    }
    std::sort(names.begin(), names.end());
    for (const QString& name : names) lstUserName->addItem(name);
    UpdateButtons();
}

std::string TFormJ0::UserNameText() const { return edtUserName->text().toStdString(); }

void TFormJ0::UpdateButtons() {
    btnOK->setEnabled(!edtUserName->text().isEmpty());
    btnDelete->setEnabled(btnOK->isEnabled());
}

void TFormJ0::FilterText() {
    if (filtering_) return;
    filtering_ = true;
    std::string text = edtUserName->text().toStdString();
    int caret = edtUserName->cursorPosition();
    FilterUserNameUtf8(text, caret);
    const QString filtered = QString::fromStdString(text);
    if (filtered != edtUserName->text()) {
        edtUserName->setText(filtered);
        edtUserName->setCursorPosition(caret);
    }
    filtering_ = false;
}

// The filter runs over the whole text at every change, shorter or longer: a selection replaced
// by a paste must not bring in what typing could not.
void TFormJ0::edtUserNameChange() {
    if (filtering_) return;
    FilterText();
    UpdateButtons();
}

void TFormJ0::lstUserNameClick() {
    model::PlaySoundEffect(model::kSoundClick);
    if (QListWidgetItem* item = lstUserName->currentItem()) edtUserName->setText(item->text());
}

void TFormJ0::lstUserNameDblClick() {
    if (!btnOK->isEnabled()) return;
    model::PlaySoundEffect(model::kSoundKnock);
    FilterText();
    SetModalResult(platform::forms::mrOk);
}

bool TFormJ0::edtUserNameKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!btnOK->isEnabled()) {
            model::PlaySoundEffect(model::kSoundClick);
            return true;
        }
        model::PlaySoundEffect(model::kSoundKnock);
        FilterText();
        SetModalResult(platform::forms::mrOk);
        return true;
    }
    if (key == Qt::Key_Escape) {
        model::PlaySoundEffect(model::kSoundCancel);
        SetModalResult(platform::forms::mrCancel);
        return true;
    }
    model::PlaySoundEffect(model::kSoundClick);
    return false;
}

bool TFormJ0::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == edtUserName || watched == lstUserName) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (edtUserNameKeyDown(key->key())) return true;
    }
    return ModalForm::eventFilter(watched, event);
}

void TFormJ0::btnOKClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    FilterText();
    if (edtUserName->text().isEmpty()) return;
    SetModalResult(platform::forms::mrOk);
}

// Deleting a user removes the user's own folder (the user record and the game-mode warehouses);
// the free-mode warehouses are the player's work and stay.
constexpr const char* kDeleteKeepsNote =
    "花火倉庫・星倉庫・プログラム倉庫は削除されずに残り、同じ名前でまた使えます。";

void TFormJ0::btnDeleteClick() {
    model::PlaySoundEffect(model::kSoundClick);
    const int index = lstUserName->currentRow();
    QListWidgetItem* item = index >= 0 ? lstUserName->item(index) : nullptr;
    if (item == nullptr || !item->isSelected()) {
        // Only a user picked in the list can be deleted; a typed name may not even exist.
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    const std::string name = item->text().toStdString();
    const auto answer = platform::dialog::MessageBox(
        "ユーザー「" + name + "」のユーザデータを削除しますか？\n" + kDeleteKeepsNote, "",
        platform::dialog::Buttons::OkCancel, platform::dialog::Icon::Warning, 1);
    if (answer != platform::dialog::Result::Ok) {
        model::PlaySoundEffect(model::kSoundCancel);
        return;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    // A user whose folder stays (the player was told) stays listed and chosen.
    if (!model::DeleteUser(name) && model::UserFolderExists(name)) return;
    std::unique_ptr<QListWidgetItem>(lstUserName->takeItem(index)).reset();
    if (lstUserName->count() == 0) {
        edtUserName->clear();
    } else {
        const int next = std::min(index, lstUserName->count() - 1);
        lstUserName->setCurrentRow(next);
        edtUserName->setText(lstUserName->item(next)->text());
    }
    UpdateButtons();
}

}  // namespace screens
