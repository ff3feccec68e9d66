// The eight places of the tail-star editor and what its clicks and buttons do to the open shell's
// tail stars, the carried star (model::HeldStar) and the star stock. Widget-free: the editor form
// draws the picture this class composes and starts the drag sprite after a pick.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

#include "model/common/Geometry.hpp"
#include "model/shells/TailStarPlaces.hpp"

namespace model {
class TSorbelTama;
class TStar;
}  // namespace model

namespace screens {

class TTailStarPlaces {
  public:
    static constexpr int32_t kPlaces = model::kTailStarPlaces;
    // The editor's picture, pixels.
    static constexpr int kPictureWidth = 184;
    static constexpr int kPictureHeight = 311;

    // The places' rects in picture coordinates, place 1 first: two columns by four rows, the
    // outer columns reaching past the picture's edges.
    static const std::array<model::TRect, kPlaces> kPlaceRects;

    // What a press on the picture did.
    enum class TClick {
        Nothing,   // an empty place or outside, nothing carried
        Refused,   // a drop onto an occupied place (sound 12)
        Picked,    // the place's star is now HeldStar; the form starts its drag sprite
        Dropped,   // HeldStar went to the place and the drag ended
        Returned,  // HeldStar, dropped outside every place, went back to the stock
    };

    TTailStarPlaces() = default;
    ~TTailStarPlaces();
    TTailStarPlaces(const TTailStarPlaces&) = delete;
    TTailStarPlaces& operator=(const TTailStarPlaces&) = delete;

    // Places 1..n get copies of the shell's tail stars in list order; the others are emptied.
    void LoadFrom(const model::TSorbelTama* shell);

    // The first place (lowest number) whose rect holds the point, or 0.
    [[nodiscard]] static int32_t PlaceAt(model::TPoint p);
    // Occupied places, 0..8.
    [[nodiscard]] int32_t StarCount() const;
    // The star of place 1..8, or null.
    [[nodiscard]] model::TStar* StarAt(int32_t place) const;
    // Puts a star on place 1..8 (an empty one); gives it back when the place is taken or unknown.
    std::unique_ptr<model::TStar> Put(int32_t place, std::unique_ptr<model::TStar> star);

    // The press on the picture at `p` (picture coordinates).
    TClick MouseDown(model::TPoint p);

    // OK: the shell's tail-star list and its stars are freed and the occupied places' stars, in
    // place order, become the new list; the places are emptied. Refused (false, sound 12) while a
    // star is carried; otherwise sound 9.
    bool Ok(model::TSorbelTama* shell);

    // The accounting of Cancel and of closing without OK: each tail star of the shell frees the
    // first place holding the same star, or, where the player removed it (and it went back to the
    // stock), takes one like it from the stock; the stars left in places go back to the stock.
    // The shell's list stays as it was.
    void DoCancel(const model::TSorbelTama* shell);

    // A carried star goes back to the stock and its drag sprite ends.
    static void ReturnHeldStar();

    // Where place 1..8 draws its star: the star's rect in a shell of the open shell's size (its
    // own rect with no shell open), centred in the place.
    [[nodiscard]] static model::TRect DrawRect(int32_t place, const model::TStar& star);
    // Draws place 1..8's star into the picture with transparent corners.
    void DrawStar(QImage& picture, int32_t place) const;
    // The background at (0, 0) (a null background leaves the picture as it is), then every
    // occupied place.
    void DrawAll(QImage& picture, const QImage& background) const;

  private:
    std::array<std::unique_ptr<model::TStar>, kPlaces> places_;
};

}  // namespace screens
