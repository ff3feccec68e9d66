/*
 * Fills a modal list with track titles and hands back the choice through the modal result. The
 * constructor builds the controls and then calls FormCreate, which picks the source of the rows
 * from the game mode and the disc in the drive. OK, a double click, Cancel and Escape each play a
 * sound and set the result, after which the caller reads the row and its text.
 */
#include "screens/programmeworkshop/MusicChooser.hpp"

#include <QKeyEvent>

#include "model/common/CommonUtilities.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/programmes/ProgramMusic.hpp"
#include "model/programmes/ProgramTables.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/VclClicks.hpp"

namespace screens {

TFormB8::TFormB8(QWidget* owner, const std::function<int32_t()>& trackCount)
    : ModalForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SetAboveToolWindows(true);
    setObjectName(QStringLiteral("FormB8"));
    setWindowTitle(QStringLiteral("音楽選択"));
    SetClientSize(kClientWidth, kClientHeight);
    Label1 = new QLabel(QStringLiteral("音楽を選んでください"), this);
    Label1->setGeometry(10, 8, 212, 16);
    MusicListBox = new QListWidget(this);
    MusicListBox->setObjectName(QStringLiteral("MusicListBox"));
    MusicListBox->setGeometry(10, 28, 212, 190);
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(30, 226, 80, 26);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(122, 226, 80, 26);
    for (QPushButton* b : {btnOK, btnCancel}) b->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // Mouse events of a list view arrive at its viewport, so the double click is hooked there and
    // not on the list.
    platform::forms::ConnectClicks(MusicListBox->viewport(), {},
                                   [this] { MusicListBoxDblClick(); });
    FormCreate(trackCount);
}

void TFormB8::FormCreate(const std::function<int32_t()>& trackCount) {
    MusicListBox->clear();
    const bool game = model::GameMode == model::TGameMode::Game;
    // Asked once and kept, so that WithGameDisc() still matches the rows if the disc is changed
    // later.
    gameDisc_ = model::IsGameDiscPresent();
    if (!game && gameDisc_) {
        for (const std::string& title : model::DiscTrackTitles) {
            MusicListBox->addItem(QString::fromStdString(title));
        }
    } else if (!game) {
        const int32_t tracks = trackCount ? trackCount() : 0;
        // One track counts as none: 0 or 1 leaves just the last row, while 2 gives rows for tracks
        // 1 and 2.
        if (tracks >= 2) {
            for (int32_t n = 1; n <= tracks; ++n) {
                MusicListBox->addItem(QString::fromStdString(model::CdTrackTitle(n, false)));
            }
        }
    } else if (gameDisc_) {
        // Title 0 is skipped, so row r shows title r + 1.
        for (size_t i = 1; i < model::GameMusicTitles.size(); ++i) {
            MusicListBox->addItem(QString::fromStdString(model::GameMusicTitles[i]));
        }
    }
    // Added in each case, so the list is never empty and this row's index equals the number of
    // tracks listed.
    MusicListBox->addItem(QString::fromUtf8(kNoMusic));
}

std::string TFormB8::ChosenText() const {
    const QListWidgetItem* item = MusicListBox->currentItem();
    return item != nullptr ? item->text().toStdString() : std::string();
}

void TFormB8::MusicListBoxDblClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    SetModalResult(platform::forms::mrOk);
}

void TFormB8::btnOKClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    // Without a selected row OK counts as a cancel, so mrOk from this button means that
    // ChosenRow() is valid.
    SetModalResult(MusicListBox->currentRow() >= 0 ? platform::forms::mrOk
                                                   : platform::forms::mrCancel);
}

void TFormB8::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

void TFormB8::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        model::PlaySoundEffect(model::kSoundCancel);
        SetModalResult(platform::forms::mrCancel);
        return;
    }
    ModalForm::keyPressEvent(event);
}

}  // namespace screens
