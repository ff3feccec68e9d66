/*
 * Keeps the stars of the eight places and moves them between a place, model::HeldStar and the star
 * stock, with unique_ptr making sure that each star has one owner at a time. LoadFrom fills the
 * places with copies of the shell's stars, and MouseDown then shifts stars between the places and
 * the hand. An edit ends either in Ok, which moves the placed stars into the shell, or in
 * DoCancel, which leaves the shell's list alone and corrects the stock instead.
 */
#include "screens/tailstars/TailStarPlaces.hpp"

#include <QPainter>

#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"

namespace screens {

// (left, top, right, bottom) in picture pixels.
const std::array<model::TRect, TTailStarPlaces::kPlaces> TTailStarPlaces::kPlaceRects = {{
    {-13, 42, 93, 106},
    {93, 42, 197, 106},
    {-13, 108, 93, 172},
    {93, 108, 197, 172},
    {-13, 173, 93, 237},
    {93, 173, 197, 237},
    {-13, 238, 93, 302},
    {93, 238, 197, 302},
}};

namespace {

bool Holds(const model::TRect& r, model::TPoint p) {
    // Left and top edges count as inside, right and bottom as outside, so x = 92 is in the left
    // column and x = 93 in the right. The rows leave gaps: y = 106, 107, 172 and 237 hit no place.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool IsPlace(int32_t place) { return place >= 1 && place <= TTailStarPlaces::kPlaces; }

}  // namespace

// Defined here because the header only forward-declares TStar, and unique_ptr needs the full type
// to delete it.
TTailStarPlaces::~TTailStarPlaces() = default;

void TTailStarPlaces::LoadFrom(const model::TSorbelTama* shell) {
    for (auto& place : places_) place.reset();
    if (!shell) return;
    size_t i = 0;
    for (const auto& tail : shell->tailStars) {
        if (i >= places_.size()) break;
        // Null entries use up no place: a list of star, null, star fills places 1 and 2.
        if (tail) places_[i++] = std::make_unique<model::TStar>(*tail);
    }
}

int32_t TTailStarPlaces::PlaceAt(model::TPoint p) {
    for (int32_t i = 0; i < kPlaces; ++i) {
        if (Holds(kPlaceRects[static_cast<size_t>(i)], p)) return i + 1;
    }
    return 0;
}

int32_t TTailStarPlaces::StarCount() const {
    int32_t n = 0;
    for (const auto& place : places_) n += place ? 1 : 0;
    return n;
}

model::TStar* TTailStarPlaces::StarAt(int32_t place) const {
    return IsPlace(place) ? places_[static_cast<size_t>(place - 1)].get() : nullptr;
}

std::unique_ptr<model::TStar> TTailStarPlaces::Put(int32_t place,
                                                   std::unique_ptr<model::TStar> star) {
    if (!IsPlace(place) || places_[static_cast<size_t>(place - 1)]) return star;
    places_[static_cast<size_t>(place - 1)] = std::move(star);
    return nullptr;
}

TTailStarPlaces::TClick TTailStarPlaces::MouseDown(model::TPoint p) {
    const int32_t place = PlaceAt(p);
    if (place == 0) {
        if (!model::HeldStar) return TClick::Nothing;
        ReturnHeldStar();
        return TClick::Returned;
    }
    auto& slot = places_[static_cast<size_t>(place - 1)];
    if (slot) {
        // No exchange: a carried star never lands on an occupied place.
        if (model::HeldStar) {
            model::PlaySoundEffect(model::kSoundError);
            return TClick::Refused;
        }
        model::PlaySoundEffect(model::kSoundPickUp);
        // HeldStar is null at this point, so the move destroys no other star.
        model::HeldStar = std::move(slot);
        return TClick::Picked;
    }
    if (!model::HeldStar) return TClick::Nothing;
    model::PlaySoundEffect(model::kSoundDrop);
    // The slot was found empty, so nothing is overwritten. The move leaves HeldStar null, which
    // lets a later Ok pass.
    slot = std::move(model::HeldStar);
    model::EndDragImage();
    return TClick::Dropped;
}

bool TTailStarPlaces::Ok(model::TSorbelTama* shell) {
    // A carried star is in no place, so saving now would leave it out of the shell.
    if (model::HeldStar) {
        model::PlaySoundEffect(model::kSoundError);
        return false;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    if (!shell) return true;
    // The old list's stars are either still in a place (as the copies that now replace them) or
    // went back to the stock when the player took them off.
    shell->tailStars.clear();
    // Empty places add no entries: stars on places 2 and 5 become the first and second of the list
    // and come back on places 1 and 2 at the next LoadFrom.
    for (auto& place : places_) {
        if (place) shell->tailStars.push_back(std::move(place));
    }
    return true;
}

void TTailStarPlaces::DoCancel(const model::TSorbelTama* shell) {
    // Whenever the shell has tail stars, each must be accounted for, also when every place was
    // emptied: a tail star taken off went back to the stock, and the shell keeps it all the same.
    if (shell) {
        // Example: the shell has A and B, and the player took A off and added C. B is found and
        // its copy freed, A is not found and is taken from the stock, and C goes back to the stock
        // below.
        for (const auto& tail : shell->tailStars) {
            if (!tail) continue;
            bool found = false;
            for (auto& place : places_) {
                if (place && place->IsSame(*tail)) {
                    // Emptying the place at once means one copy cannot answer for two equal tail
                    // stars.
                    place.reset();
                    found = true;
                    break;
                }
            }
            if (!found) {
                // The copy that went back to the stock when it was taken off; freed at once.
                (void)model::AssetTakeStar(*tail);
            }
        }
    }
    // Only stars without a match in the shell are left; with no shell, that is every placed star.
    for (auto& place : places_) {
        if (place) model::AssetPutBackStar(std::move(place));
    }
}

void TTailStarPlaces::ReturnHeldStar() {
    // The drag was started with a raw pointer to this star, so it ends before the star is handed
    // on. With nothing carried, neither line does anything.
    if (model::IsDragActive()) model::EndDragImage();
    if (model::HeldStar) model::AssetPutBackStar(std::move(model::HeldStar));
}

model::TRect TTailStarPlaces::DrawRect(int32_t place, const model::TStar& star) {
    if (!IsPlace(place)) return {};
    const model::TRect size = model::WorkTama
                                  ? model::StarRectInTama(model::WorkTama->size, &star, 0, false)
                                  : model::StarRect(&star);
    const int32_t w = model::RectWidth(size);
    const int32_t h = model::RectHeight(size);
    const model::TRect& r = kPlaceRects[static_cast<size_t>(place - 1)];
    // For place 1 and a 40 by 40 star, left is -13 + 53 - 20 = 20 and top is 42 + 32 - 20 = 54.
    // The overhanging outer edges put the column centres at x = 40 and x = 145.
    const int32_t left = r.left + (r.right - r.left) / 2 - w / 2;
    const int32_t top = r.top + (r.bottom - r.top) / 2 - h / 2;
    return {left, top, left + w, top + h};
}

void TTailStarPlaces::DrawStar(QImage& picture, int32_t place) const {
    model::TStar* star = StarAt(place);
    if (!star) return;
    const model::TRect r = DrawRect(place, *star);
    if (model::RectWidth(r) <= 0 || model::RectHeight(r) <= 0) return;
    star->DrawOn(r.left, r.top, model::RectWidth(r), model::RectHeight(r), picture, 0);
}

void TTailStarPlaces::DrawAll(QImage& picture, const QImage& background) const {
    if (!background.isNull()) {
        // The painter ends with this block, before the stars are drawn into the same image; a
        // paint device takes one active painter at a time.
        QPainter painter(&picture);
        painter.drawImage(QPoint(0, 0), background);
    }
    for (int32_t place = 1; place <= kPlaces; ++place) DrawStar(picture, place);
}

}  // namespace screens
