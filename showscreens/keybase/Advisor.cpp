/*
 * Shows a talking figure with a speech balloon, whose text is prepared once per message and drawn
 * every frame. SetMessage cuts the text to the width of the current balloon, keeps the lines in
 * Shift-JIS and UTF-8 and sets the talk counter; Draw paints from that state and counts down.
 * SetBalloon does not break the current message again, so a new balloon has to be set before the
 * message meant for it.
 */
#include "showscreens/keybase/Advisor.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/EngineGlobals.hpp"
#include "engine/surfaces/Blits.hpp"
#include "platform/core/Text.hpp"
#include "showscreens/keybase/AdvisorTexts.hpp"

namespace showscreens {

namespace {
constexpr const char* kFrameKey = "fn2_Gonroku_Anime";
constexpr const char* kBalloonKey = "fn2_Gonroku_Fukidashi";
constexpr int32_t kLineStep = 20;  // pixels between balloon lines
constexpr int32_t kTextHeight = 16;
constexpr std::string_view kTextFace = "ＭＳ ゴシック";
constexpr platform::display::Rgb kTextColour{5, 5, 5};

// The kind indexes the layout table and also picks the balloon picture, so it is forced into range
// once, before either use.
int32_t ClampKind(int32_t kind) {
    return std::clamp<int32_t>(kind, 0, static_cast<int32_t>(kAdvisorBalloonLayouts.size()) - 1);
}
}  // namespace

// Each line takes as many whole characters as fit. With 18 bytes per line, 20 double-byte
// characters give lines of 9, 9 and 2; with 5 bytes only two such characters fit.
std::vector<std::string> BreakAdvisorLines(std::string_view cp932, size_t lineBytes,
                                           size_t maxLines) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (lines.size() < maxLines && pos < cp932.size()) {
        // A line ends at a character boundary: a double-byte character never splits.
        size_t end = pos;
        while (end < cp932.size()) {
            const size_t next = end + platform::text::CharLength(cp932, end);
            if (next - pos > lineBytes) break;
            end = next;
        }
        if (end == pos) end = pos + platform::text::CharLength(cp932, pos);  // always move on
        lines.emplace_back(cp932.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

Advisor::Advisor() {
    LoadImages();
    // The balloon comes before the message because SetMessage takes its line width from
    // balloonKind_.
    SetBalloon(0);
    SetMessage(0);
}

Advisor::~Advisor() { FreeImages(); }

void Advisor::LoadImages() {
    SetPaletteFromKeyPicture(IndexedKey(kFrameKey, 0));
    for (int32_t i = 0; i < kFrameCount; ++i) {
        frames_[static_cast<size_t>(i)] = LoadKeyPicture(IndexedKey(kFrameKey, i));
    }
}

void Advisor::FreeImages() {
    balloon_.Release();
    for (KeyPicture& f : frames_) f.Release();
}

void Advisor::SetBalloon(int32_t kind) {
    kind = ClampKind(kind);
    // balloonKind_ starts at 0, so without the test of balloon_ the constructor's SetBalloon(0)
    // would return with no picture loaded.
    if (balloon_ && kind == balloonKind_) return;
    balloonKind_ = kind;
    balloon_.Release();
    balloon_ = LoadKeyPicture(IndexedKey(kBalloonKey, kind));
}

void Advisor::SetMessage(int32_t index) {
    // Clearing the lines removes the previous message and also supplies the terminating NULs,
    // which the memcpy below does not write.
    for (auto& l : lines_) l.fill('\0');
    const std::string text = platform::text::ToCp932(AdvisorText(index));
    // Ten double-byte characters are 20 bytes, so the counter starts at 40 and the first picture
    // is (40 / 2) % 6 = 2; the pictures then run backwards as it falls.
    talkCounter_ = 2 * static_cast<int32_t>(text.size());
    const auto lineBytes = static_cast<size_t>(
        kAdvisorBalloonLayouts[static_cast<size_t>(balloonKind_)].charactersPerLine * 2);
    const std::vector<std::string> broken = BreakAdvisorLines(text, lineBytes, lines_.size());
    for (size_t n = 0; n < broken.size(); ++n) {
        std::memcpy(lines_[n].data(), broken[n].data(), std::min(broken[n].size(), kLineBytes - 1));
    }
    for (size_t n = 0; n < lines_.size(); ++n) {
        drawnLines_[n] = platform::text::ToUtf8(lines_[n].data());
    }
    message_ = index;
    shown_ = 1;
}

std::string Advisor::line(int32_t n) const {
    if (n < 0 || n >= kLineCount) return {};
    return std::string(lines_[static_cast<size_t>(n)].data());
}

void Advisor::Draw(int32_t x, int32_t y) {
    engine::Engine& e = engine::TheEngine();
    platform::display::Surface* back = e.backBuffer();
    const int32_t frame = CurrentFrame();
    // The frame was picked before this step, so CurrentFrame tells what the next Draw will show.
    // The counter falls even without a back buffer.
    talkCounter_ = std::max(talkCounter_ - 1, 0);
    if (back == nullptr) return;
    if (const KeyPicture& f = frames_[static_cast<size_t>(frame)]) {
        (void)engine::BltClippedToScreen(*back, x, y, *f.surface, f.rect);
    }
    if (shown_ == 0) return;
    const AdvisorBalloonLayout& layout = kAdvisorBalloonLayouts[static_cast<size_t>(balloonKind_)];
    if (balloon_) {
        (void)engine::BltClippedToScreen(*back, x + layout.balloonX, y + layout.balloonY,
                                         *balloon_.surface, balloon_.rect);
    }
    for (int32_t n = 0; n < layout.linesDrawn; ++n) {
        const std::string& text = drawnLines_[static_cast<size_t>(n)];
        if (text.empty()) continue;
        // In balloon 0 with the advisor at y = 200, the five lines start at 59, 79, 99, 119 and
        // 139.
        e.DrawText(*back, text, x + layout.textX, y + layout.textY + kLineStep * n, kTextHeight,
                   kTextFace, kTextColour);
    }
}

}  // namespace showscreens
