/*
 * Names, composes, stores and draws the pictures of a star. GetPicture hands out a cached picture
 * and lets MakePicture fill the cache on first use. For the front, MakePicture prefers the file
 * saved under the star's name in the mode's picture folder; otherwise it stacks the layer bitmaps,
 * outermost first, and offers the result to SavePicture. The side picture is put together from
 * program bitmaps and stays in memory. A null QImage in the cache means that no picture was found,
 * while an empty optional makes the next GetPicture look for one.
 */
#include "model/stars/StarPicture.hpp"

#include <system_error>

#include "model/common/CommonUtilities.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/RealPalBitmap.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/WorkshopLink.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace stdfs = std::filesystem;
using enum TStarType;

std::string LayerBitmapFile(int32_t kind, int32_t n, int32_t colour, bool section) {
    const std::string c = KayakuColorLetter(colour);
    const std::string number = std::to_string(n);
    std::string name;
    switch (StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
            name = "ka_" + number + c;
            break;
        case STAR_SAKIWARI:
            // Layers 1 to 5 have coloured bitmaps; n = 6 names the uncoloured one that lies over
            // them, so kind 2 with n 6 in section form gives "DATA\BMP\Danmen\dsaki.bmp".
            name = n < 6 ? "ka_" + number + c : "saki";
            break;
        case STAR_UCHIBOSHI:
            name = "ut_" + c;
            break;
        case STAR_KOWARI:
            name = std::string("ko_") + (n == 1 ? "o" : "i") + c;
            break;
        case STAR_HACHI:
            name = "ha_" + c;
            break;
        case STAR_RYU:
            name = "ry_" + c;
            break;
        case STAR_BUNPO:
            name = std::string("bu_") + (n == 1 ? "o" : n == 2 ? "l" : "r") + c;
            break;
        case STAR_YORAKU:
            name = "yo_" + c;
            break;
        case STAR_RAI:
            name = "rai";
            break;
        case STAR_FUE:
            name = "fue";
            break;
        case STAR_LANCE:
            name = "ra_" + number + c;
            break;
        case STAR_TAKI:
            name = "ta_" + number + c;
            break;
        default:
            return {};
    }
    return section ? "DATA\\BMP\\Danmen\\d" + name + ".bmp" : "DATA\\BMP\\Star\\" + name + ".bmp";
}

std::string SideBitmapFile(int32_t kind, int32_t firstColour) {
    // Without a layer the letter is left out, so kind 1 with -1 gives "oka_.bmp"; the names for
    // kinds 9 and 10 use no colour at all.
    const std::string c = firstColour < 0 ? std::string() : KayakuColorLetter(firstColour);
    switch (StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
        case STAR_SAKIWARI:
        case STAR_KOWARI:
            return "oka_" + c + ".bmp";
        case STAR_UCHIBOSHI:
            return "out_" + c + ".bmp";
        case STAR_HACHI:
            return "oha_" + c + ".bmp";
        case STAR_RYU:
            return "ory_" + c + ".bmp";
        case STAR_BUNPO:
            return "obu_" + c + ".bmp";
        case STAR_YORAKU:
            return "oyo_" + c + ".bmp";
        case STAR_RAI:
            return "orai.bmp";
        case STAR_FUE:
            return "ofue.bmp";
        case STAR_LANCE:
            return "ora_" + c + ".bmp";
        case STAR_TAKI:
            return "ota_" + c + ".bmp";
        default:
            return {};
    }
}

namespace {

// The file of the star's saved front picture in `folder`; empty when the name cannot be a file
// name.
stdfs::path PictureFileIn(const stdfs::path& folder, const std::string& starName) {
    if (folder.empty() || !IsUsableName(starName)) return {};
    return PathIn(folder, starName + ".bmp");
}

bool IsFile(const stdfs::path& path) {
    // The error_code overload turns a failed look at the disk into false instead of an exception.
    std::error_code ec;
    return !path.empty() && stdfs::is_regular_file(path, ec);
}

}  // namespace

const QImage& TStar::GetPicture(int32_t side) {
    std::optional<QImage>& picture = side == 0 ? frontPicture : sidePicture;
    // MakePicture stores a null image before it does anything else, so its early returns still
    // leave a value to dereference, and a missing bitmap is not searched for again on the next
    // call.
    if (!picture) MakePicture(side);
    return *picture;
}

void TStar::MakePicture(int32_t side) {
    const int32_t k = KindValue();
    if (side != 0) {
        sidePicture = QImage();
        const std::string fileName = SideBitmapFile(k, layers.empty() ? -1 : layers[0].colour);
        if (fileName.empty()) return;
        const QImage kindPicture = ProgramFolderPicture("DATA\\BMP\\Okuyuki\\" + fileName);
        // Kind 4 is put together from two bitmaps on a canvas as wide as the kind's picture and as
        // high as the base. With a 40x30 picture and a 20x60 base, the base goes to x = (40 - 20)
        // / 2 = 10, y = 0 and the picture to x = 0, y = 60 - 30 = 30, flush with the bottom.
        if (k == 4) {
            const QImage base = ProgramFolderPicture("DATA\\BMP\\Okuyuki\\okodou90.bmp");
            if (base.isNull() || kindPicture.isNull()) return;
            QImage composed(kindPicture.width(), base.height(), QImage::Format_RGB32);
            // A new QImage has undefined pixels, so the parts that neither bitmap covers need the
            // fill.
            composed.fill(Qt::white);
            RasterBlit(composed, QPoint((kindPicture.width() - base.width()) / 2, 0), base,
                       Rop::Copy);
            BlitTransparent(composed, QPoint(0, base.height() - kindPicture.height()), kindPicture);
            sidePicture = composed;
        } else if (!kindPicture.isNull()) {
            sidePicture = To24Bit(kindPicture);
        }
        return;
    }

    const stdfs::path saved = PictureFileIn(ModeStarPictureFolder(), name);
    frontPicture = QImage();
    // A saved file wins without being compared with the layers. It has to be removed, as
    // DeleteStarPicture does, before a star of the same name is composed anew.
    if (IsFile(saved)) {
        frontPicture = LoadBmp(saved);
        return;
    }
    if (k != 9 && k != 10 && !layers.empty()) {
        // Layer 1 sets the canvas size and is already the finished picture of a one-layer star.
        QImage front = To24Bit(ProgramFolderPicture(LayerBitmapFile(k, 1, layers[0].colour, true)));
        if (!front.isNull() && layers.size() > 1) {
            for (size_t i = 0; i < layers.size(); ++i) {
                const QImage layer = ProgramFolderPicture(
                    LayerBitmapFile(k, static_cast<int32_t>(i) + 1, layers[i].colour, true));
                if (layer.isNull()) continue;
                // Layers are centred on the canvas: a 50 pixel wide layer on a 90 pixel wide front
                // starts at x = 20.
                QPoint at((front.width() - layer.width()) / 2,
                          (front.height() - layer.height()) / 2);
                // The second and third layers of 分砲 lie side by side, left and right, instead of
                // one inside the other. The offsets are fixed pixels, so they hold only for the
                // size of the present bitmaps.
                if (k == 7 && i == 1) at = QPoint(6, 33);
                if (k == 7 && i >= 2) at = QPoint(45, 33);
                BlitTransparent(front, at, layer);
            }
            // This bitmap goes on after the loop so that no layer covers it. A 先割 star with a
            // single layer does not get it.
            if (k == 2) {
                const QImage saki = ProgramFolderPicture("DATA\\BMP\\Danmen\\dsaki.bmp");
                if (!saki.isNull()) {
                    BlitTransparent(front,
                                    QPoint((front.width() - saki.width()) / 2,
                                           (front.height() - saki.height()) / 2),
                                    saki);
                }
            }
        }
        frontPicture = front;
    } else if (k == 9 || k == 10) {
        // The file names for kinds 9 and 10 use neither layer number nor colour, so the 1 and the
        // 10 do not affect which bitmap is loaded.
        frontPicture = To24Bit(ProgramFolderPicture(LayerBitmapFile(k, 1, 10, true)));
    }
    // The test is whether a size is present, not its value: while a shell is open in a workshop,
    // the composed picture stays in memory only.
    if (!WorkTamaSize) SavePicture();
}

void TStar::SavePicture() {
    // Nothing is written on a screen of more than 8 bits per pixel or for a star of at most one
    // layer. The picture is not made here either; without a front picture in the cache the call
    // does nothing.
    if (ScreenBitsPerPixel() > 8 || layers.size() <= 1) return;
    const stdfs::path folder = ModeStarPictureFolder();
    std::error_code ec;
    if (folder.empty() || !stdfs::is_directory(folder, ec)) return;
    if (!frontPicture || frontPicture->isNull()) return;
    // The file name holds at most 104 bytes: the name (at most 100) and ".bmp".
    const stdfs::path file = PictureFileIn(folder, CutStarName(name, kNameLimit));
    if (file.empty()) return;
    if (!WriteRealPalBitmap(*frontPicture, file)) return;
    // Reading the file back makes the cached picture the same as the one a later MakePicture will
    // load. After a failed write the composed picture stays.
    frontPicture = LoadBmp(file);
}

void TStar::LoadPicture(const stdfs::path& folder) {
    // The old picture goes first, so when `folder` has no file for this star, the next GetPicture
    // makes one from the mode's folder or the layers.
    frontPicture.reset();
    const stdfs::path file = PictureFileIn(folder, name);
    if (IsFile(file)) frontPicture = LoadBmp(file);
}

void TStar::DrawOn(int32_t left, int32_t top, int32_t width, int32_t height, QImage& image,
                   int32_t side) {
    const QImage& picture = GetPicture(side);
    if (picture.isNull() || width <= 0 || height <= 0) return;
    // Fast scaling repeats or drops pixels without blending them, so the corner colour stays exact
    // and DrawTransparent can leave it out; smooth scaling would give the star a fringe of mixed
    // colours.
    const QImage stretched =
        To24Bit(picture).scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    DrawTransparent(image, QPoint(left, top), stretched);
}

// Only the file goes: the star keeps any picture it has in memory, and a failed removal is not
// reported.
void DeleteStarPicture(const TStar& star) {
    const stdfs::path file = PictureFileIn(ModeStarPictureFolder(), star.name);
    std::error_code ec;
    if (IsFile(file)) stdfs::remove(file, ec);
}

}  // namespace model
