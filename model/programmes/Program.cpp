/*
 * Keeps a programme's entries and their counts by type, copies programmes, and fetches the title
 * and picture that go with the music. Adding and removing pass ownership of an entry and adjust
 * its count, so the counts stay right only while list changes go through them and a listed entry
 * keeps its type. Adding a set piece also asks the set-piece store for a working copy if there is
 * none.
 */
#include "model/programmes/Program.hpp"

#include <algorithm>
#include <system_error>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/programmes/ProgramTables.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"

namespace model {

namespace {

// The count slot of an entry type: 0-3 for types 0-3, 4 for set pieces; -1 otherwise.
int32_t CountSlot(int32_t type) {
    if (type >= 0 && type <= 3) return type;
    return type == static_cast<int32_t>(TTamaType::Shikake) ? 4 : -1;
}

}  // namespace

TProgram::TProgram() : picture(QImage()) {}

TProgram::TProgram(const TProgram& source)
    : name(source.name),
      musicIndex(source.musicIndex),
      title(source.title),
      cdTrack(source.cdTrack),
      reserved(source.reserved),
      saveTime(source.saveTime),
      counts(source.counts),
      extra(source.extra) {
    // Entries are pushed directly because the counts are already copied; AddEntry would count them
    // twice and look for working copies.
    for (const auto& entry : source.entries) {
        entries.push_back(std::make_unique<TProgramSorbel>(*entry));
    }
    // The copy has a picture object even if the source has none: a null image.
    picture = source.picture ? To24Bit(*source.picture) : QImage();
}

void TProgram::AddEntry(std::unique_ptr<TProgramSorbel> entry) {
    if (!entry) return;
    const int32_t slot = CountSlot(entry->Type());
    // An entry of a type without a slot is still listed, just not counted.
    if (slot >= 0) ++counts[slot];
    if (entry->IsSetPiece()) {
        const std::string& pieceName = entry->shell->name;
        const auto workingCopy = SetPieceWorkingCopy(pieceName);
        std::error_code ec;
        // An error while checking counts as a missing copy, so making one is tried.
        if (workingCopy.empty() || !std::filesystem::exists(workingCopy, ec)) {
            // The set piece's file lies in the warehouse folder it came from.
            const std::filesystem::path home =
                entry->shell->homeFolder.empty() ? FreeWarehouseFolder : entry->shell->homeFolder;
            const auto sks =
                IsUsableName(pieceName) ? PathIn(home, pieceName + ".sks") : home / pieceName;
            TSetPieceStore* store = GetSetPieceStore();
            // The tests run in order: without a working-copy path or a store, the message comes
            // without any attempt to copy.
            if (workingCopy.empty() || !store || !store->MakeWorkingCopy(pieceName, sks)) {
                // Joining an empty name adds the closing separator, so folder and file name do not
                // run together.
                const std::string shown = (home / "").string() + pieceName + ".sks";
                platform::dialog::MessageBox(
                    "必要な仕掛花火ファイル" + shown + "が見つかりません。", "",
                    platform::dialog::Buttons::Ok, platform::dialog::Icon::Information);
            }
        }
    }
    entries.push_back(std::move(entry));
}

std::unique_ptr<TProgramSorbel> TProgram::RemoveEntry(const TProgramSorbel* entry) {
    // Matches by address, not content; a pointer that is not in the list changes nothing and gives
    // null.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [entry](const auto& e) { return e.get() == entry; });
    if (it == entries.end()) return nullptr;
    std::unique_ptr<TProgramSorbel> removed = std::move(*it);
    entries.erase(it);
    const int32_t slot = CountSlot(removed->Type());
    if (slot >= 0 && counts[slot] > 0) --counts[slot];
    return removed;
}

int32_t TProgram::CountOfType(int32_t type) const {
    const int32_t slot = CountSlot(type);
    return slot >= 0 ? counts[slot] : 0;
}

TProgramSorbel* TProgram::NearestEntry(int32_t x, int32_t time) const {
    TProgramSorbel* nearest = nullptr;
    int64_t best = 0;
    for (const auto& entry : entries) {
        const int64_t dx = static_cast<int64_t>(x) - entry->x;
        const int64_t dt = static_cast<int64_t>(time) - entry->time;
        // Position and time weigh the same: an entry 3 off in x and 4 in time scores 25 and beats
        // one 6 off in time alone, at 36.
        const int64_t d = dx * dx + dt * dt;
        // On a tie the entry earlier in the list wins.
        if (!nearest || d < best) {
            nearest = entry.get();
            best = d;
        }
    }
    return nearest;
}

void TProgram::SortByTime() {
    // Stable, so entries with the same time keep their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->time < b->time; });
}

void TProgram::LoadPictures() {
    for (auto& entry : entries) entry->LoadPictures();
}

void TProgram::LoadMusicPicture() {
    // The reset index stays in the programme, while the title is left as it was.
    if (musicIndex >= ProgramPictureNames.size()) musicIndex = kMusicNone;
    picture = ProgramFolderPicture(ProgramPictureFile(LookOfMusic(musicIndex, cdTrack).picture));
}

void TProgram::ApplyMusicLook(bool gameDisc) {
    ProgramMusicLook look = LookOfMusic(musicIndex, cdTrack, gameDisc);
    title = std::move(look.title);
    picture = ProgramFolderPicture(ProgramPictureFile(look.picture));
}

bool DeleteFileAndFree(std::unique_ptr<TProgram> program) {
    // No programme counts as success; otherwise the object is freed on return even when its file
    // could not be deleted.
    return !program || program->DeleteFile();
}

}  // namespace model
