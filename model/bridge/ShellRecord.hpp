// One shell as the show engine and the evaluation library read it: the Sorbeldama with its root
// placement, the shell body with one placement per placed star, one star box per star-list entry
// with five gunpowder stages each, and the optional tail-star body. A ShellRecord owns every block
// it hands out; the blocks stay at their addresses until it is destroyed. The engine may rewrite
// fields of the star boxes during a show (split stars, set-piece stars); the record frees only the
// blocks it allocated and never follows the addresses the engine wrote.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "model/stars/KayakuWork.hpp"

namespace model {
class TSorbelTama;
class TStar;
}  // namespace model

namespace model::bridge {

class ShellRecord {
  public:
    // An array of star boxes and their stage block (5 stages per box, plus spare rows).
    struct StarBoxes {
        std::unique_ptr<Hoshibako[]> boxes;
        std::unique_ptr<Kayaku[]> stages;
    };
    // A body and what hangs off it.
    struct Body {
        std::unique_ptr<Hoshibako> body;
        std::unique_ptr<Sorbelhoshi[]> placements;
        std::unique_ptr<int32_t[]> hikiNo;
    };

    ShellRecord() = default;
    ShellRecord(const ShellRecord&) = delete;
    ShellRecord& operator=(const ShellRecord&) = delete;
    ShellRecord(ShellRecord&&) = delete;
    ShellRecord& operator=(ShellRecord&&) = delete;

    [[nodiscard]] Sorbeldama* get() { return &shell_; }
    [[nodiscard]] const Sorbeldama* get() const { return &shell_; }

  private:
    friend std::unique_ptr<ShellRecord> BuildShellRecord(TSorbelTama* shell);

    Sorbeldama shell_;
    Sorbelhoshi root_;
    StarBoxes starBoxes_;
    Body body_;
    StarBoxes tailStarBoxes_;
    Body tail_;
};

// The stage every shell body points at: {0, 999, 256, 0, 0}. One object for the whole program,
// never freed.
[[nodiscard]] Kayaku* SharedBodyStage();

// One stage from one gunpowder layer; a colour outside the table gives {999, 999, ...}.
[[nodiscard]] Kayaku BuildStageRecord(const TKayakuWork& layer);

// Fills one star box (and its five stages) from a star.
void FillStarBox(Hoshibako& box, Kayaku* stages, const TStar& star);

// Divisor that turns editor pixels into thousandths of the radius: 58 for 3 号, 97 for 5 号,
// 156 for every other size.
[[nodiscard]] int32_t PlacementDivisor(int32_t shellSize);

// Sum of the tail stars' prices plus price × count over the star list; a star whose price is not
// known yet (0 or less) has it computed and kept. 0 for no shell.
[[nodiscard]] int32_t ShellStarCost(TSorbelTama* shell);

// The record of a shell, or null for no shell or a shell without stars. Placements of ポカ物 and
// 打出物 shells draw random positions from MainRandom.
[[nodiscard]] std::unique_ptr<ShellRecord> BuildShellRecord(TSorbelTama* shell);

}  // namespace model::bridge
