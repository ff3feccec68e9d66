// The workshop's way out: the unlit-stars warning, the test launch through the engine, the finish
// button, the save question and the save into the shell warehouse, and the clean-up at the end.
#include <system_error>

#include "model/assets/Asset.hpp"
#include "model/assets/CurrentNames.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/common/DeleteFilesByExt.hpp"
#include "model/common/FileNames.hpp"
#include "model/common/ModelFileWriter.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "screens/setpieceworkshop/SetPieceWorkshop.hpp"
#include "screens/shared/SaveName.hpp"

namespace screens::setpiece {

namespace stdfs = std::filesystem;
using platform::dialog::Buttons;
using platform::dialog::Icon;
using platform::dialog::Result;

namespace {

constexpr int32_t kSetPieceList = 5;  // the shell warehouse's list of set pieces
constexpr size_t kNameMaxBytes = 104;
// The name an unnamed set piece flies under in a test launch.
constexpr const char* kTestName = "$shikake";

// The working copy the bridge reads: the set-piece file without the thumbnail that saving into
// the warehouse writes, so a test launch leaves the warehouse's pictures alone.
bool WriteWorkingCopy(model::TShikakeSorbel& piece, const stdfs::path& path) {
    platform::binio::Writer out;
    out.Bytes(model::kSetPieceSignature);
    piece.SaveToStream(out);
    return model::WriteModelFile(path, out.data()) == model::WriteResult::Written;
}

// Gives an unnamed set piece the test name for as long as it lives, whatever ends the launch.
class TestNameScope {
  public:
    explicit TestNameScope(model::TSorbelTama& piece) : piece_(piece) {
        if (piece_.name.empty()) piece_.name = kTestName;
    }
    ~TestNameScope() {
        if (piece_.name == kTestName) piece_.name.clear();
    }
    TestNameScope(const TestNameScope&) = delete;
    TestNameScope& operator=(const TestNameScope&) = delete;

  private:
    model::TSorbelTama& piece_;
};

// Enables the workshop again however the block is left.
class EnableOnExit {
  public:
    explicit EnableOnExit(TShikakeHost& host) : host_(host) {}
    ~EnableOnExit() { host_.SetWorkshopEnabled(true); }
    EnableOnExit(const EnableOnExit&) = delete;
    EnableOnExit& operator=(const EnableOnExit&) = delete;

  private:
    TShikakeHost& host_;
};

bool IsFile(const stdfs::path& path) {
    std::error_code ec;
    return stdfs::is_regular_file(path, ec);
}

// A shell of another kind already has the name (its thumbnail would be the same file).
bool NameOfAnotherKind(const model::TSorbelSoko* warehouse, const stdfs::path& folder,
                       const std::string& name) {
    if (warehouse != nullptr) {
        for (int32_t k = 1; k < kSetPieceList; ++k) {
            if (warehouse->FindByName(k, name) != nullptr) return true;
        }
    }
    return IsFile(model::PathIn(folder, name + ".srb"));
}

}  // namespace

int TShikakeWorkshop::ConfirmUnlitStars() {
    if (!work_ || work_->AllVerticesLit()) return kGoOn;
    host_.PaintImage();  // a recalculation redrew the fuses
    const Result answer = platform::dialog::MessageBox(
        "この花火には、火の着かない星が残っていますが、よろしいですか?", "確認",
        Buttons::AbortIgnore, Icon::Warning);
    model::PlaySoundEffect(model::kSoundClick);
    return answer == Result::Abort ? kKeep : kGoOn;
}

model::bridge::ShowOutcome TShikakeWorkshop::FireShikake(model::TShikakeSorbelWork& piece) {
    // Working copies and engine files go however the launch ends.
    struct CleanUp {
        ~CleanUp() { model::bridge::DeleteShowScratch(); }
    } cleanUp;
    const TestNameScope testName(piece);
    if (!model::IsUsableName(piece.name) ||
        !WriteWorkingCopy(piece, model::PathIn(model::GetTempDir(), piece.name + ".sk~"))) {
        return model::bridge::ShowOutcome::SetPieceFailed;
    }
    return host_.LaunchShell(piece);
}

void TShikakeWorkshop::btnTestClick() {
    if (model::HeldStar || bringItem_ != kHoldNothing || !work_) return;
    host_.SetWorkshopEnabled(false);
    const EnableOnExit enable(host_);
    if (ConfirmUnlitStars() == kKeep) {
        host_.ShowAfterShikakeTest();
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    host_.HideForShikakeTest();
    // The windows come back also when the launch ends with an exception.
    struct ShowAgain {
        TShikakeHost& host;
        ~ShowAgain() { host.ShowAfterShikakeTest(); }
    } showAgain{host_};
    (void)FireShikake(*work_);
}

void TShikakeWorkshop::btnKanseiClick() {
    if (model::HeldStar || bringItem_ != kHoldNothing) return;
    host_.SetWorkshopEnabled(false);
    const EnableOnExit enable(host_);
    model::PlaySoundEffect(model::kSoundClick);
    finishing_ = true;
    host_.CloseShikake();
}

void TShikakeWorkshop::FormCloseQuery() {
    if (model::HeldStar) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    host_.CloseShikake();
}

int TShikakeWorkshop::CheckSaveSorbel() {
    if (changed_ != 2 || !work_ || work_->TotalStarCount() <= 0) return kGoOn;
    if (ConfirmUnlitStars() == kKeep) return kKeep;
    if (!finishing_) {
        const Result answer = platform::dialog::MessageBox("保存しますか？", "保存の確認",
                                                           Buttons::YesNoCancel, Icon::Warning);
        if (answer == Result::Cancel) {
            finishing_ = false;
            return kKeep;
        }
        if (answer == Result::No) {
            finishing_ = false;
            return kGoOn;
        }
    }
    finishing_ = false;
    return SaveThroughDialog();
}

int TShikakeWorkshop::SaveThroughDialog() {
    const platform::fs::ScopedCurrentDirectory inProgram(model::ProgramFolder());
    platform::forms::FileDialogRequest request;
    request.title = "花火玉の保存";
    request.initialFolder = model::FreeWarehouseFolder;
    request.filter = "仕掛け花火 ファイル|*.sks";
    request.fileName = work_->name.empty() ? model::NewTamaName(5) : work_->name;
    // A name longer than a set piece keeps is said before anything is written; the player may go
    // back to the dialog and choose another.
    const auto typedName = [](const stdfs::path& file) {
        std::string fileName = file.filename().string();
        return model::StripExt(fileName);
    };
    std::string name;
    std::optional<stdfs::path> chosen = AskSaveName(
        request,
        [this](const platform::forms::FileDialogRequest& shown) {
            std::optional<stdfs::path> path = host_.AskSavePath(shown);
            if (path && !path->has_extension()) path->replace_extension(".sks");
            return path;
        },
        typedName, kNameMaxBytes, name);
    if (!chosen) return kKeep;
    // The file takes the name the piece keeps.
    if (name != typedName(*chosen)) {
        *chosen = chosen->parent_path() / (name + chosen->extension().string());
    }
    if (!model::IsUsableName(name)) {
        model::PlaySoundEffect(model::kSoundError);
        return kKeep;
    }
    const stdfs::path folder = model::RealFolder(chosen->parent_path());
    model::TSorbelSoko* warehouse = model::Asset ? model::Asset->warehouse.get() : nullptr;

    // Shells of every kind keep their thumbnail as name + ".bmp": a set piece may not take the
    // name of another kind's shell, and overwriting replaces only a set piece of that name.
    if (NameOfAnotherKind(warehouse, folder, name)) {
        platform::dialog::MessageBox(name + "は他の種類の花火玉に使われている名前です。",
                                     "保存の確認", Buttons::Ok, Icon::Warning);
        return kKeep;
    }
    // Only the chosen file is written over, and only when the player agrees; a listed set piece
    // of that name in another folder leaves the list with its files where they are.
    if (!AgreeToReplace(name, *chosen, IsFile(*chosen))) return kKeep;
    // A file that cannot be written leaves the warehouse and the workshop as they were.
    if (model::RefuseReadOnly(*chosen)) return kKeep;

    const std::string oldName = work_->name;
    const stdfs::path oldHome = work_->homeFolder;
    const double oldDate = work_->date;
    work_->name = name;
    work_->homeFolder = folder;
    // A piece stored for the first time is dated now; one taken from the warehouse keeps its date.
    if (work_->date == 0) work_->date = platform::binio::NowDateTime();
    if (work_->SaveToFile(*chosen) != model::WriteResult::Written) {
        work_->name = oldName;
        work_->homeFolder = oldHome;
        work_->date = oldDate;
        return kKeep;
    }
    model::FreeWarehouseFolder = folder;
    // The thumbnail is drawn and written beside the file by the save (the work's SaveThumbnail).
    if (warehouse != nullptr) {
        // The old entry's files have just been replaced, so it leaves the list without them.
        (void)warehouse->TakeOutByName(kSetPieceList, name);
        (void)warehouse->Add(std::move(work_));
    }
    work_.reset();
    if (model::Asset != nullptr) (void)model::Asset->SaveStarFile(model::FreeStarPath);
    return kGoOn;
}

void TShikakeWorkshop::FormDestroy() {
    EraseBand();
    model::EndDragImage();
    if (!model::FreeWarehouseFolder.empty()) {
        (void)model::DeleteFilesByExt(model::FreeWarehouseFolder, ".sk~");
    }
    model::bridge::DeleteShowScratch();
    work_.reset();
}

}  // namespace screens::setpiece
