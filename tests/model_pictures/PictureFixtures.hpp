// Small 8-bit pictures for the picture tests.
#pragma once

#include <QImage>
#include <cstring>
#include <initializer_list>

namespace pictures {

inline constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000,
                      kBlue = 0xFF0000FF, kGreen = 0xFF00FF00, kGrey = 0xFF808080;

// Palette: 0 black, 1 red, 2 blue, 3 grey, 15 white, the rest black.
inline QList<QRgb> Palette() {
    QList<QRgb> table(256, kBlack);
    table[1] = kRed;
    table[2] = kBlue;
    table[3] = kGrey;
    table[15] = kWhite;
    return table;
}

// Rows as index strings: '.' 15 (white), 'r' 1, 'b' 2, 'g' 3, '0' 0.
inline QImage FromRows(std::initializer_list<const char*> rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(std::strlen(*rows.begin()));
    QImage image(w, h, QImage::Format_Indexed8);
    image.setColorTable(Palette());
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x) {
            const char c = row[x];
            image.scanLine(y)[x] = c == '.' ? 15 : c == 'r' ? 1 : c == 'b' ? 2 : c == 'g' ? 3 : 0;
        }
        ++y;
    }
    return image;
}

}  // namespace pictures
