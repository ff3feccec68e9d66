// Whether a button's picture lets the button's face show around its drawing: the four corners of
// the glyph, drawn at the button's icon size, are (all but) transparent, and some of it is not.
// A glyph scaled to the icon size may blend a drawing near a corner into it a little.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <array>
#include <string>

namespace lumivar_test {

inline constexpr int kBlendedAlpha = 32;

// Empty when the face shows around the glyph; else what covers it.
inline std::string GlyphCoversFace(const QAbstractButton& button) {
    const QImage glyph = button.icon().pixmap(button.iconSize()).toImage();
    if (glyph.isNull()) return "no picture";
    const int right = glyph.width() - 1, bottom = glyph.height() - 1;
    const std::array<QPoint, 4> corners = {{{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}};
    for (const QPoint corner : corners) {
        const int alpha = qAlpha(glyph.pixel(corner));
        if (alpha > kBlendedAlpha) {
            return "corner " + std::to_string(corner.x()) + "," + std::to_string(corner.y()) +
                   " of " + std::to_string(glyph.width()) + "x" + std::to_string(glyph.height()) +
                   " has alpha " + std::to_string(alpha);
        }
    }
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            if (qAlpha(glyph.pixel(x, y)) == 255) return {};
        }
    }
    return "nothing drawn";
}

}  // namespace lumivar_test
