#include "tools/assetgen/DiscTrackRecipe.hpp"

#include <string_view>

#include "platform/core/BinIo.hpp"

// The build names the make of the composer, the synthesiser, the mastering and the encoder (a
// digest of their sources), so that a change to any of them makes every track again.
#ifndef LUMIVAR_COMPOSER_MAKE
#define LUMIVAR_COMPOSER_MAKE "unnamed"
#endif

namespace assetgen::disc {

namespace {

// The plan's fields in order, little-endian: whole numbers as 64 bits, reals as IEEE doubles,
// texts by their length.
class Recipe {
  public:
    void Int(int64_t v) { out_.I64(v); }
    void Real(double v) { out_.F64(v); }
    void Text(std::string_view text) {
        Int(static_cast<int64_t>(text.size()));
        out_.Bytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    void Of(const Voice& v) {
        for (const float h : v.harmonics) Real(h);
        Real(v.attack);
        Real(v.decay);
        Real(v.level);
    }
    void Of(const Phrase& p) {
        for (size_t i = 0; i < p.starts.size(); ++i) {
            Int(p.starts[i]);
            Int(p.moves[i]);
        }
    }
    std::vector<uint8_t> Take() { return out_.take(); }

  private:
    platform::binio::Writer out_;
};

}  // namespace

std::vector<uint8_t> MusicRecipe(const TrackPlan& plan) {
    Recipe r;
    r.Text(LUMIVAR_COMPOSER_MAKE);
    r.Int(plan.piece);
    r.Real(plan.beatSeconds);
    r.Int(plan.beatsPerBar);
    r.Real(plan.startSeconds);
    r.Int(plan.bars);
    r.Real(plan.closingSeconds);
    r.Int(static_cast<int64_t>(plan.sections.size()));
    for (const Section& s : plan.sections) {
        r.Int(static_cast<int>(s.kind));
        r.Int(s.firstBar);
        r.Int(s.bars);
    }
    r.Int(plan.root);
    r.Int(plan.minor);
    for (const auto& cycle : plan.chords)
        for (const int8_t degree : cycle) r.Int(degree);
    for (const int pattern : plan.arpPatterns) r.Int(pattern);
    r.Int(plan.groove);
    r.Of(plan.verseTune);
    r.Of(plan.chorusTune);
    for (const Voice* v : {&plan.pad, &plan.arp, &plan.bass, &plan.lead}) r.Of(*v);
    r.Int(static_cast<int64_t>(plan.accents.size()));
    for (const Accent& a : plan.accents) {
        r.Real(a.seconds);
        r.Int(a.crash);
    }
    return r.Take();
}

}  // namespace assetgen::disc
