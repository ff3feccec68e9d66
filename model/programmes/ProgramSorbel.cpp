/*
 * Builds, copies, reads and writes the launches of a programme and finds their marker bitmaps. A
 * stored entry is a shell followed by its launch place; the place methods handle that second part
 * and also serve on their own. Reading and writing must keep the same order, position before time.
 * Pictures are not written by these methods and are loaded from the marker file instead.
 */
#include "model/programmes/ProgramSorbel.hpp"

#include "model/common/ScreenState.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/programmes/ProgramMusic.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/user/UserFolders.hpp"

namespace model {
namespace binio = platform::binio;

TProgramSorbel::TProgramSorbel() : shell(std::make_unique<TSorbelTama>()) {}

// A null shell is replaced by an empty one, because MarkerFile dereferences it.
TProgramSorbel::TProgramSorbel(std::unique_ptr<TSorbelTama> launchShell, int32_t launchX,
                               int32_t launchTime, const QImage& bitmap)
    : shell(launchShell ? std::move(launchShell) : std::make_unique<TSorbelTama>()),
      x(launchX),
      time(launchTime) {
    marker.emplace();
    marker->LoadFromFile(ProgramFilePath(MarkerFile(*shell)));
    picture = To24Bit(bitmap);
}

TProgramSorbel::TProgramSorbel(const TProgramSorbel& source)
    : shell(source.shell ? std::make_unique<TSorbelTama>(*source.shell)
                         : std::make_unique<TSorbelTama>()),
      x(source.x),
      time(source.time) {
    // Leaving here keeps both pictures empty until LoadPictures fills them.
    if (ScreenState != 0) return;
    if (source.marker) marker.emplace(*source.marker);
    if (source.picture) picture = To24Bit(*source.picture);
}

bool TProgramSorbel::ReadEntry(binio::Reader& in) {
    if (!shell->LoadFromStream(in)) {
        // Only a reader that has not failed yet gets this message, so an earlier error is not
        // overwritten.
        if (in.ok()) in.Fail(shell->LoadError().empty() ? "shell cut short" : shell->LoadError());
        return false;
    }
    return ReadPlace(in);
}

void TProgramSorbel::WriteEntry(binio::Writer& out) {
    shell->SaveToStream(out);
    WritePlace(out);
}

bool TProgramSorbel::ReadPlace(binio::Reader& in) {
    // Both values are read before either is stored, so a cut-off place leaves the old x and time
    // unchanged.
    const int32_t newX = in.I32("launch position");
    const int32_t newTime = in.I32("launch time");
    if (!in.ok()) return false;
    x = newX;
    time = newTime;
    return true;
}

void TProgramSorbel::WritePlace(binio::Writer& out) const {
    out.I32(x);
    out.I32(time);
}

void TProgramSorbel::LoadPictures() {
    const auto file = ProgramFilePath(MarkerFile(*shell));
    marker.emplace();
    marker->LoadFromFile(file);
    picture = LoadBmp(file);
}

int32_t CompareEntryTime(const TProgramSorbel& a, const TProgramSorbel& b) {
    // Negative when a comes first: times 10 and 25 give -15.
    return a.time - b.time;
}

int32_t MusicPictureIndex(int32_t musicListIndex) {
    if (GameMode != TGameMode::Game) return kMusicChosenTrack;
    // The contest pieces' rows, then one more row.
    constexpr int32_t kContestRows = kLastContestMusic - kFirstContestMusic + 1;
    // With pieces 1 to 5 there are five rows: row 0 gives 1, row 4 gives 5, and row 5 falls
    // through to the chosen track.
    if (musicListIndex >= 0 && musicListIndex < kContestRows) {
        return musicListIndex + kFirstContestMusic;
    }
    return musicListIndex == kContestRows ? kMusicChosenTrack : kMusicNone;
}

std::string MarkerFile(TSorbelTama& shell) {
    const std::string folder = "Data\\Bmp\\Program\\";
    switch (shell.type) {
        case TTamaType::Uchidashi:
            return folder + "tutu_" + KayakuColorLetter(shell.GetMainColor()) + ".bmp";
        case TTamaType::Shikake:
            // The only marker without a colour letter, so the main colour is not asked for.
            return folder + "sikake.bmp";
        default:
            return folder + "tama_" + KayakuColorLetter(shell.GetMainColor()) + ".bmp";
    }
}

}  // namespace model
