// Generates the control panel's and result screen's pictures: the entry box and menu box, the
// button sheet, the sky-level buttons, the score digits and marks, the selector bars, the lamps,
// the portraits and the preview films. All of them share one palette range (entries 10-123),
// whose colours every picture's colour table carries; the panel writes them into the display
// when it opens.
#include "tools/assetgen/PanelPictures.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "showscreens/panel/PanelLayout.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EnginePalettes.hpp"
#include "tools/assetgen/ShowScreenNames.hpp"

namespace assetgen::show_screens::panel_art {

namespace layout = showscreens::panel;

// Each picture is painted in full colour on its own SpriteCanvas and resolved into a
// CoveredPicture holding colour and coverage. Small painters such as PaintBox, Plate, SkyButton
// and Arrow are shared, so a control drawn into a background has the same shape as its cell in a
// separate sheet. The generator at the end collects the results under their keys, stops if the
// lettering failed, and derives one set of colours from all the pictures together. Only then does
// it turn each picture into palette entries and save it, since none can be converted before the
// common colours are placed.
void PaintBox(SpriteCanvas& c) {
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    // Each shape covers all but the edge of the one before it. From the outside in, the rim is
    // dark gold for 1 pixel, gold for 1.5, then dark gold again for the last half pixel before the
    // lacquer starts at 3.
    c.RoundRect(0, 0, w, h, 7, kDarkGold);
    c.RoundRect(1, 1, w - 1, h - 1, 6, kGold);
    c.RoundRect(2.5f, 2.5f, w - 2.5f, h - 2.5f, 5, kDarkGold);
    c.Clip(3, 3, w - 3, h - 3);
    c.Gradient(3, 3, w - 3, h - 3, kLacquerTop, kLacquerBottom);
    c.Unclip();
    // A fine inner line and a sheen along the top.
    c.Line(6, 6, w - 6, 6, 0.8f, kGold, 0.55f);
    c.Line(6, h - 6, w - 6, h - 6, 0.8f, kGold, 0.35f);
    c.Line(6, 6, 6, h - 6, 0.8f, kGold, 0.45f);
    c.Line(w - 6, 6, w - 6, h - 6, 0.8f, kGold, 0.45f);
    c.Rect(4, 4, w - 4, 12, Colour{255, 255, 255}, 0.05f);
}

}  // namespace assetgen::show_screens::panel_art

namespace {

using namespace assetgen::show_screens;
using namespace assetgen::show_screens::panel_art;
namespace layout = showscreens::panel;

// A recessed plate: darker than the box, with a light lower edge.
void Plate(SpriteCanvas& c, float x0, float y0, float x1, float y1, float r = 4) {
    // The second shape starts one pixel further right and down, which leaves a dark line at the
    // top and left. The third stops one pixel short of it, which leaves the light line at the
    // right and bottom. With x0 = 10 and x1 = 50 the three start at 10, 11 and 11 and end at 50,
    // 50 and 49.
    c.RoundRect(x0, y0, x1, y1, r, Colour{6, 6, 18});
    c.RoundRect(x0 + 1, y0 + 1, x1, y1, r, Colour{60, 64, 110});
    c.RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1, Colour{14, 16, 40});
}

// Takes the centre of the text, not its corner. Half the measured mask is subtracted on each axis,
// so labels of different lengths need no offsets of their own: a mask 30 wide with cx = 50 starts
// at 35.
void CentredText(SpriteCanvas& c, Lettering& letters, std::string_view text, float cx, float cy,
                 int height, Colour fill, Colour rim, std::string_view face = kPGothic,
                 int weight = 700) {
    const Mask m = letters.Text(text, height, face, weight);
    c.OutlinedStamp(m, cx - Width(m) / 2, cy - Height(m) / 2, fill, rim);
}

// A finished picture waiting for conversion. All of them are held in memory together because the
// shared colours are built from the whole set. The key selects the output file through FileOf,
// except for themelamp, which has its own file name.
struct Made {
    std::string key;
    CoveredPicture picture;
    // Handed to ToEntries. The portraits and preview films set it; the boxes, buttons and
    // lettering leave it false.
    bool dither = false;
};

CoveredPicture ScoreBase(Lettering& letters) {
    SpriteCanvas c(layout::kBoxWidth, layout::kEntryBoxHeight);
    PaintBox(c);
    // The portrait's frame.
    const float px = layout::kPortraitX, py = layout::kPortraitY;
    // The gold shape is 2 pixels larger than the portrait on each side, and the ink laid over its
    // middle leaves just that margin visible as the frame.
    c.RoundRect(px - 2, py - 2, px + layout::kPortraitWidth + 2, py + layout::kPortraitHeight + 2,
                3, kGold);
    c.Rect(px, py, px + layout::kPortraitWidth, py + layout::kPortraitHeight, kInk);
    // "No." before the entry mark, and a rule under author and title.
    const Mask no = letters.Text("No.", 10, kPGothic, 700);
    // Placed by its right edge, which ends one pixel before the entry mark, so a change in the
    // lettering's width moves the start of the text and not the gap.
    c.Stamp(no, layout::kIndicatorX - Width(no) - 1, layout::kIndicatorY, kLightGold);
    c.Line(82, 23, 204, 23, 0.8f, kGold, 0.5f);
    c.Line(82, 39, 204, 39, 0.8f, kGold, 0.5f);
    // The score field.
    Plate(c, layout::kScoreX - 3, layout::kScoreY - 1, 206,
          layout::kScoreY + layout::kDigitHeight + 1);
    return c.Resolve();
}

// Paints the score digits side by side, one cell for each value, so a digit's cell index is the
// digit itself. Each glyph is stamped three times at the same position: once with its outline,
// then once for each half of the two-tone face.
CoveredPicture Digits(Lettering& letters) {
    SpriteCanvas c(layout::kDigitWidth * layout::kDigitCells, layout::kDigitHeight);
    for (int d = 0; d < layout::kDigitCells; ++d) {
        // Dividing by 2.0f keeps the half pixel when the cell width is odd; an integer division
        // would push every digit half a pixel left.
        const float cx = d * layout::kDigitWidth + layout::kDigitWidth / 2.0f;
        // This cell holds a short dash, 10 wide and 4 high, in place of a numeral. The continue
        // keeps its index from being lettered as a number.
        if (d == layout::kBlankDigitCell) {
            c.RoundRect(cx - 5, 14, cx + 5, 18, 1.5f, kDarkGold);
            continue;
        }
        const Mask m = letters.Text(std::to_string(d), 30, kGothic, 700);
        const float x = cx - Width(m) / 2;
        const float y = (layout::kDigitHeight - Height(m)) / 2 + 0.5f;
        c.OutlinedStamp(m, x, y, kDarkGold, kInk, 1.4f);
        // A gold face lit from above.
        c.Clip(x - 2, y, x + Width(m) + 2, y + Height(m) * 0.55f);
        c.Stamp(m, x, y, kLightGold);
        c.Unclip();
        c.Clip(x - 2, y + Height(m) * 0.55f, x + Width(m) + 2, y + Height(m));
        c.Stamp(m, x, y, kGold);
        c.Unclip();
    }
    return c.Resolve();
}

CoveredPicture Ten(Lettering& letters) {
    SpriteCanvas c(layout::kTenWidth, layout::kTenHeight);
    const Mask m = letters.Text("点", 21, kPGothic, 700);
    const float x = (layout::kTenWidth - Width(m)) / 2;
    // Aligned to the bottom of the cell with 2 pixels to spare, not centred vertically.
    const float y = layout::kTenHeight - Height(m) - 2;
    c.OutlinedStamp(m, x, y, kGold, kInk, 1.2f);
    return c.Resolve();
}

CoveredPicture EntryMarks(Lettering& letters) {
    SpriteCanvas c(layout::kIndicatorWidth * layout::kMaxEntries, layout::kIndicatorHeight);
    for (int i = 0; i < layout::kMaxEntries; ++i) {
        // Cells count from 0 but entries from 1, so cell 0 shows "1" and the last cell shows
        // kMaxEntries.
        const Mask m = letters.Text(std::to_string(i + 1), 11, kGothic, 700);
        c.Stamp(m, i * layout::kIndicatorWidth + (layout::kIndicatorWidth - Width(m)) / 2,
                (layout::kIndicatorHeight - Height(m)) / 2, kLightGold);
    }
    return c.Resolve();
}

CoveredPicture Tokuten(Lettering& letters) {
    SpriteCanvas c(layout::kScoreEntryWidth, layout::kScoreEntryHeight);
    CentredText(c, letters, "得点", layout::kScoreEntryWidth / 2.0f,
                layout::kScoreEntryHeight / 2.0f, 15, kPaper, kDeepVermilion);
    return c.Resolve();
}

// Sky-level button k (0 the sky, 1 near, 2 far), lit or not.
void SkyButton(SpriteCanvas& c, Lettering& letters, float x, float y, int k, bool lit) {
    static constexpr std::array<std::string_view, 3> kGlyphs{"空", "近", "遠"};
    const float w = layout::kSkyButtonWidth, h = layout::kSkyButtonHeight;
    c.RoundRect(x, y, x + w, y + h, 5, lit ? kLightGold : kDarkGold);
    c.RoundRect(x + 1.5f, y + 1.5f, x + w - 1.5f, y + h - 1.5f, 4,
                lit ? Colour{250, 200, 90} : kDeepIndigo);
    // Drawn after the fill and before the glyph, so the light lies behind the character. Its
    // centre is a third of the way down, which makes the button look lit from above.
    if (lit) c.Glow(x + w / 2, y + h / 3, w * 0.6f, Colour{255, 255, 200}, 0.5f);
    CentredText(c, letters, kGlyphs[static_cast<size_t>(k)], x + w / 2, y + h / 2, 17,
                lit ? kInk : Colour{170, 176, 210}, lit ? Colour{255, 245, 200} : kInk);
}

CoveredPicture MenuBase(Lettering& letters) {
    SpriteCanvas c(layout::kBoxWidth, layout::kMenuBoxHeight);
    PaintBox(c);
    const Mask title = letters.Text("空の高さ", 13, kPGothic, 700);
    c.Stamp(title, layout::kPreviewX + (layout::kPreviewWidth - Width(title)) / 2, 22, kLightGold);
    const float px = layout::kPreviewX, py = layout::kPreviewY;
    c.RoundRect(px - 3, py - 3, px + layout::kPreviewWidth + 3, py + layout::kPreviewHeight + 3, 3,
                kGold);
    c.Rect(px, py, px + layout::kPreviewWidth, py + layout::kPreviewHeight, kInk);
    for (int k = 0; k < 3; ++k) {
        SkyButton(c, letters, layout::kSkyButtonX0 + layout::kSkyButtonStepX * k,
                  layout::kSkyButtonY, k, false);
    }
    // The divider and the four button slots.
    c.Line(108, 10, 108, layout::kMenuBoxHeight - 10, 1, kGold, 0.5f);
    for (int k = 0; k < 4; ++k) {
        const float y = layout::kButtonY0 + layout::kButtonStepY * k;
        // These are the same plates, with the same size and corner radius, that Button paints for
        // Face::Plate, so a plate cell from the sheet matches an empty slot.
        Plate(c, layout::kButtonX, y, layout::kButtonX + layout::kButtonWidth,
              y + layout::kButtonHeight, 6);
    }
    return c.Resolve();
}

CoveredPicture SkyButtons(Lettering& letters) {
    SpriteCanvas c(layout::kSkyButtonWidth * layout::kSkyButtonCells, layout::kSkyButtonHeight);
    for (int k = 0; k < layout::kSkyButtonCells; ++k) {
        // The sheet may hold more than three cells; the glyphs then repeat, so cell 4 shows the
        // same character as cell 1.
        SkyButton(c, letters, static_cast<float>(layout::kSkyButtonWidth * k), 0, k % 3, true);
    }
    return c.Resolve();
}

// Plate stands first, so it is also what a value-initialised Cell in ButtonSheet would get: an
// empty plate with no label.
enum class Face { Plate, Navigation, Action, End, Off };

void Button(SpriteCanvas& c, Lettering& letters, float x, float y, Face face,
            std::string_view label) {
    const float w = layout::kButtonWidth, h = layout::kButtonHeight;
    Colour top{}, bottom{}, rim = kGold, text = kPaper;
    switch (face) {
        case Face::Plate:
            // A plate is complete by itself. Returning here skips the rim, gloss and text, so a
            // label passed with this face is ignored.
            Plate(c, x, y, x + w, y + h, 6);
            return;
        case Face::Navigation:
            top = Colour{84, 108, 196};
            bottom = kDeepIndigo;
            break;
        case Face::Action:
            top = Colour{236, 92, 64};
            bottom = kDeepVermilion;
            break;
        case Face::End:
            top = Colour{120, 84, 60};
            bottom = Colour{56, 34, 24};
            break;
        case Face::Off:
            top = Colour{96, 96, 108};
            bottom = kDarkGrey;
            rim = Colour{130, 130, 140};
            text = Colour{150, 150, 160};
            break;
    }
    c.RoundRect(x, y, x + w, y + h, 7, kInk);
    c.RoundRect(x + 1, y + 1, x + w - 1, y + h - 1, 6, rim);
    // The clip cuts the gradient back to 2.5 pixels inside the button, which leaves the ink edge
    // and the coloured rim showing around it.
    c.Clip(x + 2.5f, y + 2.5f, x + w - 2.5f, y + h - 2.5f);
    c.Gradient(x, y + 2.5f, x + w, y + h - 2.5f, top, bottom);
    c.Unclip();
    // A gloss of 12 percent white over the upper half. The label comes after it, so the text is
    // not lightened.
    c.RoundRect(x + 5, y + 3.5f, x + w - 5, y + h / 2 - 1, 4, Colour{255, 255, 255}, 0.12f);
    CentredText(c, letters, label, x + w / 2, y + h / 2 + 0.5f, 16, text, kInk);
}

// Lays the buttons out row by row in the order of kCells. The position in that table is the button
// code, so reordering the rows would change which picture a code shows.
CoveredPicture ButtonSheet(Lettering& letters) {
    struct Cell {
        Face face;
        std::string_view label;
    };
    // By button code: next, next (off), caption plate, previous, previous (off), repeat, start,
    // back to the show, play, end, end (off), score plate.
    static constexpr std::array<Cell, layout::kButtonCells> kCells{{
        {Face::Navigation, "次へ"},
        {Face::Off, "次へ"},
        {Face::Plate, ""},
        {Face::Navigation, "前へ"},
        {Face::Off, "前へ"},
        {Face::Navigation, "くり返し"},
        {Face::Action, "開始"},
        {Face::Action, "戻る"},
        {Face::Action, "再生"},
        {Face::End, "終了"},
        {Face::Off, "終了"},
        {Face::Plate, ""},
    }};
    // The cell count should be a multiple of the cells per row. The integer division would
    // otherwise cut off part of the last row: 10 cells at 4 per row would give two and a half
    // rows.
    SpriteCanvas c(layout::kButtonWidth * layout::kButtonCellsPerRow,
                   layout::kButtonHeight * layout::kButtonCells / layout::kButtonCellsPerRow);
    for (int i = 0; i < layout::kButtonCells; ++i) {
        const float x = static_cast<float>(i % layout::kButtonCellsPerRow * layout::kButtonWidth);
        // The division must come before the multiplication, since it drops the remainder to give
        // the row. With 4 cells per row, cell 7 lands in column 3 of row 1.
        const float y = static_cast<float>(i / layout::kButtonCellsPerRow * layout::kButtonHeight);
        Button(c, letters, x, y, kCells[static_cast<size_t>(i)].face,
               kCells[static_cast<size_t>(i)].label);
    }
    return c.Resolve();
}

// The ring over a button: 0 the blinking lamp, 1 the pressed flash.
CoveredPicture Lamp(int n) {
    // Coverage is worked on directly here: a filled shape is resolved, a smaller one is subtracted
    // from it, and what remains is a hollow ring through which the button below stays visible.
    const float w = layout::kButtonWidth, h = layout::kButtonHeight;
    const Colour ring = n == 0 ? Colour{255, 226, 90} : Colour{255, 255, 236};
    const float t = n == 0 ? 2.2f : 3.2f;
    // Only the ring is covered: the inside is cut out of the coverage.
    SpriteCanvas ringOnly(layout::kButtonWidth, layout::kButtonHeight);
    ringOnly.RoundRect(0, 0, w, h, 7, ring);
    CoveredPicture out = ringOnly.Resolve();
    const CoveredPicture inner = [&] {
        SpriteCanvas in(layout::kButtonWidth, layout::kButtonHeight);
        // The inner corner radius shrinks with the ring's thickness t: 7 - 2.2 / 2 = 5.9 for the
        // lamp and 7 - 3.2 / 2 = 5.4 for the flash.
        in.RoundRect(t, t, w - t, h - t, 7 - t / 2, ring);
        return in.Resolve();
    }();
    for (size_t i = 0; i < out.cover.size(); ++i) {
        // Soft edge pixels give partial values, and the limit at 0 keeps coverage from going
        // negative where the inner shape covers more.
        out.cover[i] = std::max(0.0f, out.cover[i] - inner.cover[i]);
    }
    if (n == 1) {
        // Sparks at the corners of the pressed button.
        SpriteCanvas sparks(layout::kButtonWidth, layout::kButtonHeight);
        for (const auto& [x, y] :
             {std::pair{6.0f, 6.0f}, {w - 6, 6.0f}, {6.0f, h - 6}, {w - 6, h - 6}}) {
            sparks.Star(x, y, 5, Colour{255, 255, 255});
        }
        const CoveredPicture s = sparks.Resolve();
        for (size_t i = 0; i < out.cover.size(); ++i) {
            // The stronger coverage wins and brings its colour along, so a spark's faint edge does
            // not weaken the ring beneath it.
            if (s.cover[i] > out.cover[i]) {
                out.cover[i] = s.cover[i];
                out.colour[i] = s.colour[i];
            }
        }
    }
    return out;
}

void Arrow(SpriteCanvas& c, float x, float y, int direction, bool pressed) {
    const float w = layout::kArrowWidth, h = layout::kArrowHeight;
    c.RoundRect(x, y, x + w, y + h, 5, kInk);
    c.RoundRect(x + 1, y + 1, x + w - 1, y + h - 1, 4, pressed ? kLightGold : kGold);
    c.Clip(x + 2.5f, y + 2.5f, x + w - 2.5f, y + h - 2.5f);
    c.Gradient(x, y + 2.5f, x + w, y + h - 2.5f, pressed ? Colour{255, 214, 110} : kIndigo,
               pressed ? Colour{200, 140, 40} : kDeepIndigo);
    c.Unclip();
    const float cx = x + w / 2, cy = y + h / 2 + (pressed ? 1 : 0);
    // Mirrors the arrowhead about cx. Direction 0 gives -1, so the tip is at cx - 7 and the base
    // at cx + 5, pointing left; any other value points right.
    const float s = direction == 0 ? -1.0f : 1.0f;
    c.Polygon({{cx + 7 * s, cy}, {cx - 5 * s, cy - 7}, {cx - 5 * s, cy + 7}},
              pressed ? kInk : kPaper);
}

CoveredPicture Bar(Lettering& letters, std::string_view label) {
    SpriteCanvas c(layout::kBoxWidth, layout::kBarHeight);
    PaintBox(c);
    const Mask m = letters.Text(label, 11, kPGothic, 700);
    c.Stamp(m, layout::kBarTextX, 4, kLightGold);
    // The right edge stops 4 pixels before the second arrow, whose left side is at kArrowX0 +
    // kArrowStepX.
    Plate(c, layout::kBarTextX - 3, layout::kBarTextY - 3,
          layout::kArrowX0 + layout::kArrowStepX - 4,
          layout::kBarTextY + layout::kBarTextHeight + 4);
    for (int k = 0; k < 2; ++k) {
        Arrow(c, layout::kArrowX0 + layout::kArrowStepX * k, layout::kArrowY, k, false);
    }
    return c.Resolve();
}

CoveredPicture Arrows() {
    SpriteCanvas c(layout::kArrowWidth * layout::kArrowCells, layout::kArrowHeight);
    for (int k = 0; k < layout::kArrowCells; ++k) {
        // The pressed pictures alone; the unpressed arrows are already part of each bar made by
        // Bar. Cell k has the same direction as arrow k there.
        Arrow(c, static_cast<float>(layout::kArrowWidth * k), 0, k, true);
    }
    return c.Resolve();
}

// "不発" as a red seal.
CoveredPicture Dud(Lettering& letters, int width, int height) {
    SpriteCanvas c(width, height);
    const Colour red{214, 40, 36};
    c.RoundRect(1, 1, width - 1.0f, height - 1.0f, 4, red);
    c.RoundRect(3, 3, width - 3.0f, height - 3.0f, 3, kPaper);
    c.RoundRect(4.5f, 4.5f, width - 4.5f, height - 4.5f, 2, red, 0.9f);
    // The lettering height follows the seal, leaving 10 pixels for the borders, so one painter
    // serves both sizes. The height must therefore be well above 10.
    CentredText(c, letters, "不発", width / 2.0f, height / 2.0f + 0.5f, height - 10, kPaper, red);
    return c.Resolve();
}

// A paper lantern, the panel's night-scene theme mark.
CoveredPicture ThemeLamp() {
    SpriteCanvas c(24, 36);
    c.Rect(9, 0, 15, 4, kInk);
    c.Ellipse(12, 18, 11, 13, Colour{226, 70, 50});
    c.Glow(12, 18, 11, Colour{255, 200, 120}, 0.8f);
    // Five ribs 4.5 pixels apart, at y = 9, 13.5, 18, 22.5 and 27, placed evenly about the
    // lantern's centre at 18.
    for (int i = 0; i < 5; ++i)
        c.Line(2, 9 + i * 4.5f, 22, 9 + i * 4.5f, 0.6f, kDeepVermilion, 0.7f);
    c.Rect(8, 30, 16, 34, kInk);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(panel_pictures) {
    Lettering letters;
    std::vector<Made> made;
    made.push_back({"ScoreBase", ScoreBase(letters)});
    for (int n = 0; n < layout::kPortraits; ++n) {
        made.push_back({"ScoreCharacter" + std::to_string(n), PaintPortrait(n), true});
    }
    made.push_back({"ScoreCondition", EntryMarks(letters)});
    made.push_back({"ScoreEntry", Tokuten(letters)});
    made.push_back({"ScoreNumber", Digits(letters)});
    made.push_back({"ControlBase", MenuBase(letters)});
    made.push_back({"ControlMenu", ButtonSheet(letters)});
    made.push_back({"ControlView", SkyButtons(letters)});
    for (int n = 0; n < layout::kPreviewFilms; ++n) {
        made.push_back({"ControlPreview" + std::to_string(n), PaintPreviewFilm(n), true});
    }
    made.push_back({"ControlLamp0", Lamp(0)});
    made.push_back({"ControlLamp1", Lamp(1)});
    made.push_back({"BGBarBase", Bar(letters, "背景")});
    made.push_back({"MusicBarBase", Bar(letters, "音楽")});
    made.push_back({"BarButton", Arrows()});
    made.push_back({"Fuhatu", Dud(letters, layout::kDudWidth, layout::kDudHeight)});
    made.push_back({"FuhatuBig", Dud(letters, layout::kBigDudWidth, layout::kBigDudHeight)});
    made.push_back({"CharTen", Ten(letters)});
    made.push_back({"themelamp", ThemeLamp()});
    // Tested after all the lettering is done and before the first save, so a failure here writes
    // no files at all.
    if (!letters.ok()) {
        std::fprintf(stderr, "assetgen: the panel's lettering needs the IPA fonts\n");
        return false;
    }

    // One palette range for all of them; the rest of the table is the display's own.
    constexpr int kFirst = layout::kFirstPanelEntry;
    // Both ends count, hence the + 1: entries 10 to 123 make 114 colours.
    constexpr int kCount = layout::kLastPanelEntry - layout::kFirstPanelEntry + 1;
    std::vector<const CoveredPicture*> all;
    // These pointers refer to elements of made, so nothing may be added to it from here on;
    // growing the vector could move the pictures.
    for (const Made& m : made) all.push_back(&m.picture);
    platform::display::Palette palette = assetgen::engine_assets::EngineDisplayPalette();
    // The colours come from every picture at once, so adding or repainting one can shift the
    // shades of the others. The whole set has to be generated and shipped together.
    PlaceColours(palette, kFirst, BuildColours(all, kCount));

    bool ok = true;
    for (const Made& m : made) {
        const std::string_view file =
            m.key == "themelamp" ? kThemeLampFile : FileOf(kPanelPictures, m.key);
        const std::vector<uint8_t> pixels = ToEntries(m.picture, palette, kFirst, kCount, m.dither);
        // SavePicture stands to the left of && so that it runs even after an earlier failure. With
        // ok first, one failed file would stop all later ones from being written.
        ok = SavePicture(ScreenPicturePath(programFolder, file), m.picture.width, m.picture.height,
                         pixels, palette) &&
             ok;
    }
    return ok;
}
