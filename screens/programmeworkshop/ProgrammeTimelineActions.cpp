// The timeline editor's music choice, test launch of the whole programme, finishing and closing.
#include <QApplication>
#include <QScreen>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramMusic.hpp"
#include "model/programmes/ProgramSorbel.hpp"
#include "model/records/TrackTitles.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/programmeworkshop/MusicChooser.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/programmeworkshop/ProgrammeWorkshopFrame.hpp"
#include "screens/programmeworkshop/ShellPalette.hpp"
#include "screens/shared/HeldShell.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/TestLaunch.hpp"
#include "screens/shared/WholeText.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

namespace {

// Points into the Asset's own record, so it is valid only as long as the Asset is; btnTestClick
// takes null to mean that neither info palette is shown.
model::UserRecord* Record() { return model::Asset ? &model::Asset->userRecord : nullptr; }

}  // namespace

// The music can be changed only with playback stopped and no shell in hand. The programme is first
// touched after OK and the row check, so cancelling leaves it as it was.
void TFormB1::btnSelMusicClick() {
    if (busy_) return;
    if (HeldTama || PlayState != kPlayStopped) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    // The chooser asks for the disc's track count through this callback; GetCdTrackCount may put
    // up an error box of its own and then returns 0.
    TFormB8 chooser(this, [this] { return GetCdTrackCount(); });
    // right() is the last pixel inside the frame, hence the + 1. An editor whose right() is 529
    // and a chooser 300 wide give x = 530 - 300 - 20 = 210, so the chooser ends 20 pixels short of
    // the editor's right edge.
    chooser.move(frameGeometry().right() + 1 - chooser.frameGeometry().width() - 20,
                 frameGeometry().top() + 20);
    platform::forms::SetTopmost(&chooser, true);
    if (chooser.ShowModal() != platform::forms::mrOk) return;
    const int row = chooser.ChosenRow();
    const std::string text = chooser.ChosenText();
    // A negative row must not reach the track and picture sums below.
    if (row < 0) return;
    // Choosing music may be the first step of composing, before a shell has been dropped.
    if (!CurrentProgram) CurrentProgram = std::make_unique<model::TProgram>();
    // The choice of no music is told by the row's text, not by its position.
    const bool music = text != kNoMusic;
    // The rows are the game disc's music tracks from its first, or another disc's from track 1.
    const int32_t firstTrack = chooser.WithGameDisc() ? records::kDataDiscFirstTrack : 1;
    CurrentProgram->musicIndex =
        static_cast<uint8_t>(music ? model::MusicPictureIndex(row) : model::kMusicNone);
    // Rows count from 0 and tracks from 1: row 2 of another disc is track 3. Track 0 stands for no
    // music, which playback tests with > 0.
    CurrentProgram->cdTrack = music ? firstTrack + row : 0;
    // A music row reads as its music's title; "音楽無し" is kept as it reads.
    CurrentProgram->ApplyMusicLook(chooser.WithGameDisc());
    // Comes after ApplyMusicLook so that the row's own text is the title that remains.
    if (!music) CurrentProgram->title = text;
    ShowWholeText(Edit1, QString::fromStdString(CurrentProgram->title));
    SetIcon(CurrentProgram->picture.value_or(QImage()));
    // Copied back from icon_ so that the stored picture is the one on show, even when the
    // programme had none.
    CurrentProgram->picture = icon_;
    UpdateProgramInfo();
}

void TFormB1::btnTestClick() {
    if (busy_) return;
    if (HeldTama) {
        model::PlaySoundEffect(model::kSoundCancel);
        return;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    if (PlayState != kPlayStopped || !CurrentProgram) return;
    // Sorts the shared programme itself, so the editor's entries keep this order after the launch.
    CurrentProgram->SortByTime();
    std::vector<QWidget*> windows = {ShellPaletteWindow(), this, parentWidget()};
    const auto* r = Record();
    if (r != nullptr && r->shellInfoPaletteShown != 0) windows.push_back(FormB3);
    if (r != nullptr && r->programInfoPaletteShown != 0) windows.push_back(FormB5);
    const model::TProgram& programme = *CurrentProgram;
    (void)RunTestLaunch(windows, [&programme] {
        return model::bridge::LaunchProgram(programme, ShowKind::Programme);
    });
    // The editor is raised first and the visible palettes are made topmost after it, so they end
    // up above it.
    raise();
    for (QWidget* palette : {ShellPaletteWindow(), static_cast<QWidget*>(FormB3.data()),
                             static_cast<QWidget*>(FormB5.data())}) {
        if (palette != nullptr && palette->isVisible()) platform::forms::SetTopmost(palette, true);
    }
}

// Without a programme or a hub only the knock is heard and the editor stays as it is.
void TFormB1::btnKanseiClick() {
    if (busy_) return;
    if (HeldTama) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    // The hub stores the programme and closes the workshop when it did.
    if (THubLink* hub = Hub(); CurrentProgram && hub != nullptr) hub->itemSaveAsClick();
}

// False keeps the editor open: while busy, with a shell in hand, on cancel, or when saving fails.
// True lets it close, with FormClose doing the clearing up.
bool TFormB1::FormCloseQuery() {
    if (busy_) return false;
    if (HeldTama) {
        model::PlaySoundEffect(model::kSoundError);
        return false;
    }
    // Stopped before the question is asked, so playback stays stopped even when the answer is
    // cancel.
    if (PlayState != kPlayStopped) StopPlayback();
    // A disabled 完成 button counts as nothing to save, so the programme is dropped without a
    // question.
    if (!btnKansei->isEnabled() || finished_ || !CurrentProgram) {
        CurrentProgram.reset();
        return true;
    }
    const auto answer = platform::dialog::MessageBox("保存しますか？", "保存の確認",
                                                     platform::dialog::Buttons::YesNoCancel,
                                                     platform::dialog::Icon::Warning);
    if (answer == platform::dialog::Result::Yes) {
        // A missing hub counts as a failed save, and the programme is then kept.
        const bool saved = Hub() != nullptr && Hub()->SaveWork();
        if (saved) finished_ = true;
        return saved;
    }
    if (answer == platform::dialog::Result::No) {
        // The warehouse is written as it stands.
        if (model::Asset && model::Asset->warehouse) {
            model::Asset->warehouse->Save(model::FreeWarehouseFolder);
        }
        CurrentProgram.reset();
        // Makes a repeated close query take the silent branch above instead of asking again.
        finished_ = true;
        return true;
    }
    return false;
}

void TFormB1::FormClose() {
    // StopCd is enough here: the chart is going away, so StopPlayback's scrolling and redrawing
    // would be wasted.
    if (PlayState != kPlayStopped) StopCd();
    Timer1.stop();
    (void)TakeHeldShell();
    FreeShellPalette();
    CurrentProgram.reset();
    // Deletion waits until control is back in the event loop, so the rest of this handler still
    // works on live objects.
    if (FormB0) FormB0->deleteLater();
    if (THubLink* hub = Hub()) hub->ShowHubMenu();
    model::ScreenState = model::kScreenHub;
    if (FormB5) {
        // The palette is hidden, not deleted, so it must not go on showing the programme freed
        // above.
        FormB5->ShowProgram(nullptr);
        FormB5->hide();
    }
    if (FormB3) {
        FormB3->ClearInfo();
        FormB3->hide();
    }
    if (THubLink* hub = Hub()) hub->RestoreHub();
}

}  // namespace screens
