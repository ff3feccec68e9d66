/*
 * Drives a modal folder picker in which one function, FillLists, rebuilds both lists and the path
 * label from the chosen folder and the current patterns. SetMask and SetDirectory each store their
 * input and then refill, so they may be called in either order. Activating a folder row feeds its
 * stored path back through SetDirectory, while OK and Cancel only play a sound and set the modal
 * result. The chosen folder stays in directory_ whichever way the dialog closes, so a caller has
 * to look at the result before using it.
 */
#include "screens/shared/FolderDialog.hpp"

#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <system_error>

#include "model/common/SoundEffects.hpp"

namespace screens {

namespace {

// Bytes outside A to Z pass unchanged, so the bytes of multi-byte characters are compared exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks text and pattern together byte by byte. At a "*" it tries the rest of the pattern at each
// remaining position, the end of the text included, so "*" can also stand for nothing. For "a.srb"
// against "*.srb" the try at "a.srb" fails and the one at ".srb" succeeds.
bool Match(const char* text, const char* pattern) {
    for (; *pattern != '\0'; ++pattern) {
        if (*pattern == '*') {
            // This loop is left only by returning, so the checks below never meet a "*".
            for (const char* rest = text;; ++rest) {
                if (Match(rest, pattern + 1)) return true;
                if (*rest == '\0') return false;
            }
        }
        if (*text == '\0') return false;
        if (*pattern != '?' && Lower(*pattern) != Lower(*text)) return false;
        ++text;
    }
    // The pattern is used up here, so text left over means no match: "a.srb2" fails against
    // "*.srb".
    return *text == '\0';
}

// One step of the folder list's indentation.
const QString kIndent = QStringLiteral("  ");

QByteArray BytesOf(const std::filesystem::path& folder) {
    return QByteArray::fromStdString(folder.string());
}

}  // namespace

// An empty pattern list matches no file, so the file list stays empty until a mask is set.
bool MatchesMask(const std::string& fileName, const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
        return Match(fileName.c_str(), pattern.c_str());
    });
}

TDirDialog::TDirDialog(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SetAboveToolWindows(true);
    SetClientSize(kClientWidth, kClientHeight);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    msgLabel = new QLabel(QStringLiteral("倉庫のディレクトリを指定して下さい。"), this);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    msgLabel->setGeometry(12, 8, 413, 16);
    auto* dirHeading = new QLabel(QStringLiteral("ディレクトリ"), this);
    dirHeading->setGeometry(12, 30, 120, 16);
    auto* fileHeading = new QLabel(QStringLiteral("ファイルの一覧"), this);
    fileHeading->setGeometry(230, 30, 120, 16);
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(12, 48, 206, 136);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(230, 48, 195, 136);
    FileListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    DirLabel = new QLabel(this);
    DirLabel->setObjectName(QStringLiteral("DirLabel"));
    DirLabel->setGeometry(12, 198, 226, 16);
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(250, 194, 80, 25);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(345, 194, 80, 25);
    // Auto-default buttons in a dialog answer Enter, which here belongs to the folder list.
    for (QPushButton* b : {btnOK, btnCancel}) b->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // A double click (or Enter) on a folder opens it.
    connect(DirectoryListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // FolderOfRow returns the path by value, so it outlives the item, which the refill
        // deletes.
        if (item != nullptr) SetDirectory(FolderOfRow(DirectoryListBox1->row(item)));
    });
    DirectoryListBox1->installEventFilter(this);
    FileListBox1->installEventFilter(this);
}

void TDirDialog::SetMessage(const std::string& text) {
    msgLabel->setText(QString::fromStdString(text));
}

// Replaces the old patterns and skips empty pieces: "*.srb;;*.sks" gives two patterns and an empty
// mask gives none.
void TDirDialog::SetMask(const std::string& mask) {
    patterns_.clear();
    size_t start = 0;
    while (start <= mask.size()) {
        // After the last ";" find returns npos, which min cuts to the length. For "*.srb" end is
        // 5, start becomes 6 and the loop stops.
        const size_t end = std::min(mask.find(';', start), mask.size());
        if (end > start) patterns_.push_back(mask.substr(start, end - start));
        start = end + 1;
    }
    FillLists();
}

void TDirDialog::SetDirectory(const std::filesystem::path& folder) {
    // Kept without a trailing separator, so that its parent is the folder above.
    std::filesystem::path clean = folder.lexically_normal();
    // "/a/b/" has an empty last part and becomes "/a/b". A bare root such as "/" has none either,
    // but it is left as it is.
    if (!clean.has_filename() && clean.has_parent_path() && clean != clean.root_path()) {
        clean = clean.parent_path();
    }
    directory_ = clean;
    DirectoryListBox1Change();
}

void TDirDialog::DirectoryListBox1Change() { FillLists(); }

void TDirDialog::FillLists() {
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::error_code ec;
    // These overloads report errors through ec instead of throwing: a folder that cannot be opened
    // gives no entries, and an error midway keeps the names read so far.
    for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from ec so that one entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            folders.push_back(name);
        } else if (it->is_regular_file(typeError) && MatchesMask(name, patterns_)) {
            files.push_back(name);
        }
    }
    // Directory iteration has no promised order. The sort is by byte value, so "B" comes before
    // "a".
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    DirectoryListBox1->clear();
    // The folders from the root down to the chosen one, open; then its subfolders.
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    const auto addFolder = [this](const QIcon& icon, int depth, const fs::path& name,
                                  const fs::path& folder) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(
            icon, kIndent.repeated(depth) + QString::fromStdString(name.string()),
            DirectoryListBox1);
        // The path as the file system holds it: bytes that are not UTF-8 do not survive the text.
        item->setData(Qt::UserRole, BytesOf(folder));
    };
    fs::path above;
    int depth = 0;
    // For "/a/b" this adds the rows "/", "a" and "b" at depths 0, 1 and 2, holding the paths "/",
    // "/a" and "/a/b".
    for (const fs::path& part : directory_) {
        if (part.empty()) continue;
        above /= part;
        addFolder(open, depth++, part, above);
    }
    // Taken before the subfolders are added, while the chosen folder is still the last row; it is
    // -1 when directory_ is empty.
    currentRow_ = DirectoryListBox1->count() - 1;
    // depth now stands one past the chosen folder, so all subfolders share that indentation.
    for (const std::string& name : folders) addFolder(closed, depth, name, directory_ / name);
    DirectoryListBox1->setCurrentRow(currentRow_);
    const QString shown = QString::fromStdString(directory_.string());
    // A path too wide for the label loses its middle; the tooltip keeps the whole of it.
    DirLabel->setText(
        DirLabel->fontMetrics().elidedText(shown, Qt::ElideMiddle, DirLabel->width()));
    DirLabel->setToolTip(shown);
    FileListBox1->clear();
    for (const std::string& name : files) FileListBox1->addItem(QString::fromStdString(name));
}

std::filesystem::path TDirDialog::FolderOfRow(int row) const {
    const QListWidgetItem* item = DirectoryListBox1->item(row);
    // A row outside the list stands for the chosen folder itself.
    if (item == nullptr) return directory_;
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

std::vector<std::string> TDirDialog::FileNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < FileListBox1->count(); ++i) {
        names.push_back(FileListBox1->item(i)->text().toStdString());
    }
    return names;
}

void TDirDialog::btnOKClick() {
    model::PlaySoundEffect(model::kSoundBlip);
    SetModalResult(platform::forms::mrOk);
}

void TDirDialog::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

void TDirDialog::EscapeKey() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

void TDirDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        EscapeKey();
        event->accept();
        return;
    }
    ModalForm::keyPressEvent(event);
}

// Sees the lists' key presses before the lists do. Returning true ends the event here, so the same
// Escape does not go on to keyPressEvent and sound twice.
bool TDirDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EscapeKey();
        return true;
    }
    return ModalForm::eventFilter(watched, event);
}

}  // namespace screens
