/*
 * Multiplies the per-shell star needs by the chosen number of copies and books the result against
 * the star stock. SetShell must run before the dialog is shown, because it collects the needs that
 * FormShow and every later spin change display through ShowNeeds. ShowNeeds also decides whether
 * OK is enabled. OK then adds the shells, takes the stars and saves both, while Cancel leaves the
 * stock alone.
 */
#include "screens/shellwarehouse/DuplicateDialog.hpp"

#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/shells/SokoSorbel.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Text.hpp"
#include "screens/palettes/ShellInfo.hpp"

namespace screens {

QPointer<TForm12> Form12;

namespace {

// Counted in Shift-JIS bytes, so seven double-byte characters fill the column.
constexpr size_t kNameBytes = 14;

}  // namespace

TForm12::TForm12(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SetAboveToolWindows(true);
    Form12 = this;
    setWindowTitle(QStringLiteral("花火玉複製"));
    SetClientSize(260, 270);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    lblSorbelName = new QLabel(this);
    lblSorbelName->setObjectName(QStringLiteral("lblSorbelName"));
    lblSorbelName->setGeometry(10, 8, 240, 16);
    auto* question = new QLabel(QStringLiteral("いくつ複製しますか"), this);
    question->setGeometry(10, 30, 130, 20);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 100);
    SpinEdit1->setGeometry(150, 28, 60, 22);
    auto* nameHeading = new QLabel(QStringLiteral("星名"), this);
    nameHeading->setGeometry(12, 56, 60, 14);
    auto* countHeading = new QLabel(QStringLiteral("個数"), this);
    countHeading->setGeometry(200, 56, 40, 14);
    lstHoshiNum = new QListWidget(this);
    lstHoshiNum->setObjectName(QStringLiteral("lstHoshiNum"));
    lstHoshiNum->setGeometry(10, 72, 240, 120);
    lstHoshiNum->setSelectionMode(QAbstractItemView::NoSelection);
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(12);
    lstHoshiNum->setFont(fixed);
    auto* totalHeading = new QLabel(QStringLiteral("合計"), this);
    totalHeading->setGeometry(12, 200, 40, 20);
    memoTotal = new QLineEdit(this);
    memoTotal->setObjectName(QStringLiteral("memoTotal"));
    memoTotal->setReadOnly(true);
    memoTotal->setAlignment(Qt::AlignRight);
    memoTotal->setGeometry(150, 198, 100, 22);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(60, 234, 80, 25);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(160, 234, 80, 25);
    // Keeps Enter, pressed to finish typing a number, from also clicking a button of the dialog.
    for (QPushButton* b : {btnOK, btnCancel}) b->setAutoDefault(false);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

TForm12::~TForm12() {
    // FormDestroy.
    FreeNeeds();
    // A newer dialog may have taken over the global, which must then stay as it is.
    if (Form12 == this) Form12 = nullptr;
}

// The shell is borrowed and must outlive the dialog's use of it, since OK changes it through this
// pointer. The old needs go first, so a null shell leaves an empty list and OK disabled.
void TForm12::SetShell(model::TSokoSorbel* shell) {
    shell_ = shell;
    FreeNeeds();
    if (shell != nullptr) needs_ = CopyStars(*shell);
}

void TForm12::FreeNeeds() { needs_.clear(); }

void TForm12::showEvent(QShowEvent* event) {
    // The contents are filled in before the base class handles the show event.
    FormShow();
    ModalForm::showEvent(event);
}

void TForm12::FormShow() {
    lblSorbelName->setText(shell_ != nullptr ? QString::fromStdString(shell_->name + "を")
                                             : QString());
    {
        // Setting 1 would fire SpinEdit1Change, but not if the value is already 1. Blocking the
        // signal and calling ShowNeeds afterwards refreshes the list exactly once in both cases.
        const QSignalBlocker quiet(SpinEdit1);
        SpinEdit1->setValue(1);
    }
    ShowNeeds();
}

std::string TForm12::FormatNeedLine(const std::string& name, int32_t need) {
    std::string cp932 = platform::text::TruncateCp932(platform::text::ToCp932(name), kNameBytes);
    // The min keeps the unsigned subtraction from wrapping. The padding is added before the
    // conversion back to UTF-8, because columns are measured in Shift-JIS bytes.
    cp932.append(kNameBytes - std::min(kNameBytes, cp932.size()), ' ');
    std::string line = platform::text::ToUtf8(cp932);
    if (need <= 0) return line + "    0";
    const std::string digits = std::to_string(need);
    // A need of 37 gets three blanks and fills five places. From four digits on one blank remains,
    // so 12345 takes six places and still stands apart from the name.
    const size_t blanks = digits.size() >= 4 ? 1 : 5 - digits.size();
    return line + std::string(blanks, ' ') + digits;
}

void TForm12::ClearNeeds() {
    lstHoshiNum->clear();
    memoTotal->clear();
}

void TForm12::ShowNeeds() {
    if (needs_.empty()) {
        ClearNeeds();
        btnOK->setEnabled(false);
        return;
    }
    const int32_t copies = SpinEdit1->value();
    lstHoshiNum->clear();
    // Wider than the single needs, so that adding up many of them does not overflow.
    int64_t total = 0;
    bool covered = model::Asset != nullptr;
    for (const auto& entry : needs_) {
        const int32_t need = entry->count * copies;
        total += need;
        const std::string name = entry->star ? entry->star->name : std::string();
        lstHoshiNum->addItem(QString::fromStdString(FormatNeedLine(name, need)));
        // One entry short of stock settles the answer: covered stays false and the later entries
        // are listed without asking the stock again.
        if (covered) covered = model::Asset->HasStockFor(*entry, copies);
    }
    memoTotal->setText(QString::number(total));
    btnOK->setEnabled(covered);
}

void TForm12::SpinEdit1Change() { ShowNeeds(); }

// The shell stock rises before the stars are deducted, and both changes are made before
// CommitStock and the two saves, so the files are written from the finished counts. Without a
// shell or an asset the knock sounds, but the dialog stays open.
void TForm12::btnOKClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (shell_ == nullptr || model::Asset == nullptr) return;
    const int32_t copies = SpinEdit1->value();
    shell_->AddStock(copies);
    for (const auto& entry : needs_) {
        if (!entry->star) continue;
        if (model::TEachStar* stocked = model::Asset->FindEachStar(*entry->star)) {
            // The stock stops at zero: 10 stars less 3 per shell times 4 copies leaves 0, not -2.
            stocked->count = std::max(0, stocked->count - entry->count * copies);
        }
    }
    if (model::Asset->warehouse) model::Asset->warehouse->CommitStock();
    (void)shell_->SaveToFolder(model::ModeWarehouseFolder());
    (void)model::Asset->SaveStarFile(model::ModeStarPath());
    SetModalResult(platform::forms::mrOk);
}

void TForm12::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

}  // namespace screens
