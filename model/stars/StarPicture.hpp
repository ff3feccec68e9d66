// The files of star pictures: layer pictures in section ("DATA\BMP\Danmen\") or plain
// ("DATA\BMP\Star\"), side pictures ("DATA\BMP\Okuyuki\"), and the saved front pictures in the
// mode's star picture folder.
#pragma once

#include <cstdint>
#include <string>

namespace model {

class TStar;

// The Windows-style path, relative to the program folder, of layer n (1-based) of a kind in a
// colour: "DATA\BMP\Danmen\dka_2r.bmp" in section form, "DATA\BMP\Star\ka_2r.bmp" otherwise.
// Empty for kinds without layer pictures.
[[nodiscard]] std::string LayerBitmapFile(int32_t kind, int32_t n, int32_t colour, bool section);

// The side picture's file name in "DATA\BMP\Okuyuki\" for a kind and the first layer's colour
// (-1: the star has no layer); empty for kinds without one.
[[nodiscard]] std::string SideBitmapFile(int32_t kind, int32_t firstColour);

// Deletes the mode's star picture folder + name + ".bmp" when it exists.
void DeleteStarPicture(const TStar& star);

}  // namespace model
