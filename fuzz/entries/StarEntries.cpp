// The user's record ("UserData.dat"), the star stock file (".str") and the default star text
// ("DefStar" N ".dat"); the stars read are priced and drawn as the star workshop shows them.
#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "model/assets/DefStarText.hpp"
#include "model/assets/StarStockFile.hpp"
#include "model/user/UserFolders.hpp"
#include "model/user/UserRecord.hpp"
#include "platform/core/BinIo.hpp"

namespace fuzz {
namespace {

// A date-time (days since 30 December 1899) in 2023, for the record's running event times.
constexpr double kNow = 45000.25;

// What a workshop does with the stars it lists: their prices, the stored form written back, and
// the side picture of the first (chosen by the colour of its first layer). The front pictures
// are left out: they blit every layer's full-size picture, which costs a hundred times more
// than the reading and reaches no other code of the reader.
template <typename List, typename StarOf>
void UseStars(const List& list, StarOf starOf) {
    bool drawn = false;
    for (const auto& item : list) {
        model::TStar* star = starOf(item);
        if (star == nullptr) continue;
        (void)star->Price();
        platform::binio::Writer out;
        star->WriteStoredForm(out);
        if (!drawn) (void)star->GetPicture(1);
        drawn = true;
    }
}

// A picture drawn for a star may be saved under the star's name: none stays for the next input.
void ForgetStarPictures() { RemoveFolderContents(model::ModeStarPictureFolder()); }

}  // namespace

void FuzzUserRecord(std::span<const uint8_t> data) {
    InputScope scope;
    if (const auto record = model::DecodeUserRecord(data, kNow)) {
        (void)model::EncodeUserRecord(*record, kNow);
    }
}

void FuzzStarStock(std::span<const uint8_t> data) {
    InputScope scope;
    model::StarStockFileContents contents = model::DecodeStarStock(data);
    UseStars(contents.entries,
             [](const auto& entry) { return entry ? entry->star.get() : nullptr; });
    ForgetStarPictures();
}

void FuzzDefStarText(std::span<const uint8_t> data) {
    InputScope scope;
    model::DefStarTextContents contents = model::ParseDefStarText(data);
    UseStars(contents.stars, [](const auto& star) { return star.get(); });
    ForgetStarPictures();
}

}  // namespace fuzz
