// The shell file (".srb"): owner header, shell header, star list, layers and tail stars; and the
// shell's thumbnail, kept as an 8-bit picture in the colours of "sys\Real.pal" beside the file.
#include <string>
#include <system_error>

#include "model/common/CommonUtilities.hpp"
#include "model/common/OwnerHeader.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/RealPalBitmap.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace binio = platform::binio;
namespace stdfs = std::filesystem;

namespace {

// With the type and length bytes this makes 108 bytes; size, date, six charges, three counts and 8
// spare bytes bring the header to kHeaderSize, 164.
constexpr size_t kNameField = 106;     // the name field after its length byte
constexpr size_t kMinStarEntry = 128;  // StarRecord and count, without gunpowder records
constexpr size_t kMinTailStar = 124;   // StarRecord

// True when a folder of the path is the market folder ("itiba").
bool InMarketFolder(const stdfs::path& path) {
    for (auto it = path.begin(); it != path.end(); ++it) {
        // The last part is the file's own name, so a file called "itiba" outside such a folder
        // still loads.
        if (std::next(it) == path.end()) break;
        if (platform::text::EqualsNoCaseUtf8(it->string(), "itiba")) return true;
    }
    return false;
}

// The size follows from the star's kind, so it can be worked out only after the star has been
// read.
size_t StoredStarSize(const TStar& star) {
    return TStar::kRecordSize + TStar::kKayakuRecordSize * StarLayerCount(star.KindValue());
}

// The thumbnail file of a shell name in a folder; empty when the name may not become a file name
// or holds "-" (such shells keep their thumbnail in memory only).
stdfs::path ThumbnailFile(const stdfs::path& folder, const std::string& name) {
    if (folder.empty() || !IsUsableName(name) || name.find('-') != std::string::npos) return {};
    return PathIn(folder, name + ".bmp");
}

bool IsFile(const stdfs::path& path) {
    // The error code overload reports a failure as false instead of throwing.
    std::error_code ec;
    return !path.empty() && stdfs::is_regular_file(path, ec);
}

SetPieceThumbnailRestorer g_setPieceRestorer = nullptr;

}  // namespace

void SetSetPieceThumbnailRestorer(SetPieceThumbnailRestorer restorer) {
    g_setPieceRestorer = restorer;
}

// False with an empty LoadError means that the owner check failed although reading did not. The
// shell has then already taken the file's contents, unless the file held only the owner header.
bool TSorbelTama::LoadByName(const stdfs::path& path, uint8_t ownerFlag) {
    loadError_.clear();
    if (InMarketFolder(path)) {
        loadError_ = "a shell of the market is not loaded from its folder";
        return false;
    }
    const auto bytes = platform::fs::ReadFile(path);
    if (!bytes) {
        loadError_ = "the file cannot be opened";
        return false;
    }
    // This length check comes first, which is why the result of reading the owner header can be
    // ignored below.
    if (bytes->size() < OwnerHeader::kSize) {
        loadError_ = "the file is shorter than its owner header";
        return false;
    }
    binio::Reader in(*bytes);
    OwnerHeader header;
    (void)ReadOwnerHeaderFrom(in, header);
    const bool owner = CheckOwnerHeader(header, UserName, path.filename().string(), ownerFlag);
    // A file of the owner header alone leaves the shell as it was.
    if (in.atEnd()) return owner;
    if (!LoadFromStream(in)) return false;
    return owner;
}

bool TSorbelTama::LoadFromStream(binio::Reader& in) {
    int32_t starCount = 0;
    int32_t layerCount = 0;
    int32_t tailCount = 0;
    if (!ReadHeader(in, starCount, layerCount, tailCount)) {
        // ReadHeader returns false without a reason when too few bytes remain, so the message is
        // supplied here; a more exact reason is kept.
        if (loadError_.empty()) loadError_ = "the shell header is cut short";
        return false;
    }
    return ReadBody(in, starCount, layerCount, tailCount);
}

bool TSorbelTama::ReadHeader(binio::Reader& in, int32_t& starCount, int32_t& layerCount,
                             int32_t& tailCount) {
    if (!in.ok() || in.remaining() < kHeaderSize) return false;
    // Everything goes into locals first, so a header that fails one of the checks changes no field
    // of the shell.
    const uint8_t newType = in.U8();
    const std::string cp932 = in.PStrCp932(kNameField, "shell name");
    const int32_t newSize = in.I32();
    const double newDate = in.F64();
    int32_t charges[6];
    for (int32_t& charge : charges) charge = in.I32();
    const int32_t sc = in.I32();
    const int32_t lc = in.I32();
    const int32_t tc = in.I32();
    (void)in.Skip(8);
    if (!in.ok()) {
        loadError_ = in.error();
        return false;
    }
    // ReadBody casts these counts to size_t, where a value below zero would turn into a huge one.
    if (sc < 0 || lc < 0 || tc < 0) {
        in.Fail("shell header with a count below zero");
        loadError_ = in.error();
        return false;
    }
    type = static_cast<TTamaType>(newType);
    // The cut is made on the Shift-JIS bytes, before conversion, because the limit of 104 counts
    // those and UTF-8 may need more.
    name = platform::text::ToUtf8(platform::text::TruncateCp932(cp932, kNameLimit));
    size = newSize;
    WorkTamaChanged(this, false);
    date = newDate;
    wariyaku = charges[0];
    ageyaku = charges[1];
    tamakawa = charges[2];
    doukasen = charges[3];
    angle = charges[4];
    direction = charges[5];
    starCount = sc;
    layerCount = lc;
    tailCount = tc;
    return true;
}

bool TSorbelTama::ReadBody(binio::Reader& in, int32_t starCount, int32_t layerCount,
                           int32_t tailCount) {
    // The body is read into lists of its own: the shell takes them whole once they are read, so
    // a shell that held stars before holds exactly the file's afterwards, and a damaged body
    // leaves it as it was.
    TEachStarList newStars;
    std::vector<std::unique_ptr<TLayer>> newLayers;
    std::vector<std::unique_ptr<TStar>> newTails;
    // An error the reader already holds is kept and the given reason dropped. That is why a failed
    // Need can pass an empty reason.
    auto fail = [&](const std::string& reason) {
        if (in.ok()) in.Fail(reason);
        loadError_ = in.error();
        return false;
    };

    // The count is checked against the bytes left before the loop starts: a count of 1,000,000
    // needs at least 128,000,000 bytes, so a damaged count is refused before any entry is created.
    if (!in.Need(static_cast<size_t>(starCount), kMinStarEntry, "star list")) return fail({});
    int64_t counted = 0;
    for (int32_t i = 0; i < starCount; ++i) {
        const size_t before = in.offset();
        auto entry = std::make_unique<TEachStar>();
        const bool read = entry->LoadFromStream(in);
        // The bytes consumed must match the size for the star's kind, plus 4 for the count. A
        // short read would otherwise shift every later field.
        if (!read || !in.ok() || in.offset() - before != StoredStarSize(*entry->star) + 4) {
            return fail("star " + std::to_string(i) + " of the star list is cut short");
        }
        if (entry->count < 0) return fail("star " + std::to_string(i) + " has a count below zero");
        counted += entry->count;
        // Testing inside the loop keeps the running sum small, whatever the number of entries.
        if (counted > kMaxStars) {
            return fail("the star list counts more than " + std::to_string(kMaxStars) + " stars");
        }
        newStars.push_back(std::move(entry));
    }

    if (!in.Need(static_cast<size_t>(layerCount), TLayer::kRecordSize, "layers")) return fail({});
    for (int32_t i = 0; i < layerCount; ++i) {
        auto layer = std::make_unique<TLayer>();
        // The star list must be complete by now, because placed stars are stored as indexes into
        // it and take their shared star from there.
        if (!layer->LoadFromStream(in, newStars)) return fail("layer cut short");
        newLayers.push_back(std::move(layer));
    }

    // The sum is formed in 64 bits and cannot overflow. For example, 65,000 counted stars with 600
    // tail stars make 65,600 and are refused.
    if (counted + tailCount > kMaxStars) {
        return fail("the shell holds more than " + std::to_string(kMaxStars) + " stars");
    }
    if (!in.Need(static_cast<size_t>(tailCount), kMinTailStar, "tail stars")) return fail({});
    for (int32_t i = 0; i < tailCount; ++i) {
        const size_t before = in.offset();
        auto tail = std::make_unique<TStar>();
        if (!tail->LoadFromStream(in) || !in.ok() ||
            in.offset() - before != StoredStarSize(*tail)) {
            return fail("tail star " + std::to_string(i) + " is cut short");
        }
        newTails.push_back(std::move(tail));
    }

    // Every placed star stands for one counted star of its entry: a count below the placed stars
    // that use it would let the entry be used up while they still show it.
    std::vector<int64_t> uses(newStars.size(), 0);
    for (const auto& layer : newLayers) {
        for (const auto& ring : layer->rings) {
            for (const auto& placed : ring->stars) {
                for (size_t k = 0; k < newStars.size(); ++k) {
                    // Pointers are compared, not contents: a placed star shares its object with
                    // its entry, so two entries that look alike are still counted apart.
                    if (newStars[k]->star == placed->star) {
                        ++uses[k];
                        break;
                    }
                }
            }
        }
    }
    for (size_t k = 0; k < newStars.size(); ++k) {
        // An entry counted 3 times but placed 4 times is refused; one counted 5 times and placed 3
        // times is accepted.
        if (uses[k] > newStars[k]->count) {
            return fail("star " + std::to_string(k) + " is counted " +
                        std::to_string(newStars[k]->count) + " times but placed " +
                        std::to_string(uses[k]) + " times");
        }
    }
    // Nothing can fail from here on. The old layers outlive the old star list for a moment, which
    // does no harm because placed stars share ownership of their stars.
    stars = std::move(newStars);
    layers = std::move(newLayers);
    tailStars = std::move(newTails);
    loadError_.clear();
    return true;
}

WriteResult TSorbelTama::SaveToFile(const stdfs::path& path, uint8_t ownerFlag) {
    // A read-only target is refused before anything is built, and before SaveToStream can write a
    // thumbnail.
    if (RefuseReadOnly(path)) return WriteResult::ReadOnly;
    binio::Writer out;
    OwnerHeader header;
    WriteOwnerHeader(header, UserName, path.filename().string(), ownerFlag);
    WriteOwnerHeaderTo(out, header);
    // The whole file is built in memory first, so the target is touched only once the contents are
    // complete.
    SaveToStream(out);
    const WriteResult result = WriteModelFile(path, out.data());
    if (result == WriteResult::Failed) ShowCannotSave(path);
    return result;
}

void TSorbelTama::SaveToStream(binio::Writer& out) {
    WriteHeader(out);
    WriteBody(out);
    // The thumbnail goes to the shell's own files folder, which need not be the folder the shell
    // is being saved to.
    SaveThumbnail(FilesFolder());
}

void TSorbelTama::WriteHeader(binio::Writer& out) const {
    out.U8(TypeValue());
    out.PStr(name, kNameLimit);
    // Two zero bytes fill the name field from 104 to the 106 that ReadHeader expects. The order of
    // fields here must match the one there.
    out.Zeros(kNameField - kNameLimit);
    out.I32(size);
    out.F64(date);
    for (const int32_t charge : {wariyaku, ageyaku, tamakawa, doukasen, angle, direction}) {
        out.I32(charge);
    }
    out.I32(static_cast<int32_t>(stars.size()));
    out.I32(LayerCount());
    out.I32(static_cast<int32_t>(tailStars.size()));
    // These two zeros are the 8 bytes ReadHeader skips.
    out.I32(0);
    out.I32(0);
}

void TSorbelTama::WriteBody(binio::Writer& out) {
    for (auto& entry : stars) entry->SaveToStream(out);
    // Layers store indexes into this star list, so it must be written in its present order and not
    // be rearranged between the two loops.
    for (const auto& layer : layers) layer->SaveToStream(out, stars);
    for (auto& tail : tailStars) tail->SaveToStream(out);
}

void TSorbelTama::SaveThumbnail(const stdfs::path& folder) {
    if (ScreenBitsPerPixel() > 8 || !thumbnail || thumbnail->isNull()) return;
    const stdfs::path file = ThumbnailFile(folder, name);
    if (file.empty()) return;
    // On success the thumbnail becomes the picture handed back by the save; on failure the one in
    // memory stays.
    if (auto back = SaveRealPalBitmap(*thumbnail, file)) thumbnail = std::move(*back);
}

void TSorbelTama::MakeThumbnail() {
    // GetThumbnail dereferences the optional, so it must hold a picture, even a null one, on every
    // path out of here. A null one makes the next GetThumbnail try again.
    if (!thumbnail) thumbnail = QImage();
    const stdfs::path file = ThumbnailFile(FilesFolder(), name);
    if (IsFile(file)) {
        thumbnail = LoadBmp(file);
        return;
    }
    // A set piece's picture is rebuilt from its set-piece file, then loaded.
    if (type == TTamaType::Shikake) {
        // Without a file name or an installed restorer, a set piece keeps the thumbnail it has,
        // which may be null.
        if (file.empty() || g_setPieceRestorer == nullptr) return;
        g_setPieceRestorer(file);
        if (IsFile(file)) thumbnail = LoadBmp(file);
        return;
    }

    TSorbelTama* const previous = WorkTama;
    // The star size helpers used in drawing take no shell as argument, so this shell is made the
    // work shell while its layers are drawn; the previous one is put back at the end.
    SetWorkTama(this);
    // The section view must be off before the parts picture is loaded, or a layered shell would
    // lack its overlay.
    sectionView = 0;
    LoadPartsBitmap();
    const int32_t e = ThumbnailSize(size);
    QImage canvas;
    if (partsPicture && !partsPicture->isNull()) {
        canvas = *partsPicture;
    } else {
        const TRect r = TamaDrawRect(TypeValue(), size);
        // A side of the drawing rectangle that is not positive falls back to the thumbnail size,
        // so the canvas is never empty for a positive size.
        canvas = QImage(RectWidth(r) > 0 ? RectWidth(r) : e, RectHeight(r) > 0 ? RectHeight(r) : e,
                        QImage::Format_RGB32);
        canvas.fill(QColor::fromRgb(kButtonFace));
    }
    const TPoint savedCentre = centre;
    // The layers are drawn around the canvas's middle, not the workshop picture's, so the shell's
    // centre is swapped for the drawing and restored after it.
    centre = {canvas.width() / 2, canvas.height() / 2};
    for (const auto& layer : layers) layer->Draw(canvas, centre, viewSide, 0, false);
    centre = savedCentre;
    // The picture is forced into a square, so a canvas that is not square is distorted. Fast
    // scaling picks existing pixels and blends no new colours.
    const QImage scaled = canvas.scaled(e, e, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    std::optional<QImage> saved;
    if (ScreenBitsPerPixel() <= 8 && !file.empty()) saved = SaveRealPalBitmap(scaled, file);
    // The palette version is used when it was written; on deeper screens, without a usable file
    // name or after a failed save, the scaled picture is kept in memory only.
    thumbnail = saved ? *saved : scaled;
    SetWorkTama(previous);
}

void TSorbelTama::RedrawThumbnail() {
    std::error_code ec;
    // An empty path or a missing file is no problem, as the error code takes the result.
    stdfs::remove(ThumbnailFile(FilesFolder(), name), ec);
    // GetThumbnail returns a picture it already has, so the old one must go first.
    FreeThumbnail();
    (void)GetThumbnail();
}

// The reference points into the shell and no longer shows a valid picture after FreeThumbnail.
const QImage& TSorbelTama::GetThumbnail() {
    if (!thumbnail || thumbnail->isNull()) MakeThumbnail();
    return *thumbnail;
}

void TSorbelTama::SetThumbnail(const QImage& bitmap) { thumbnail = To24Bit(bitmap); }

}  // namespace model
