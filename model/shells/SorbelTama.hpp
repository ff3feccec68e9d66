// The firework shell (花火玉): type, name, size, date and charges, the star list (stars counted by
// kind), the layers with their rings of placed stars, the tail stars (曲導), and the view state a
// shell workshop draws with. Loading, saving and thumbnails: SorbelTamaFile.cpp.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/common/Geometry.hpp"
#include "model/common/ModelFileWriter.hpp"
#include "model/shells/Layer.hpp"
#include "model/stars/EachStar.hpp"
#include "platform/core/BinIo.hpp"

namespace model {

enum class TTamaType : uint8_t {
    Warimono = 0,   // 割物: stars in spherical layers
    Pokamono = 1,   // ポカ物: splits open
    Katamono = 2,   // 型物: stars draw a pattern
    Uchidashi = 3,  // 打出物: a tube that throws out its stars
    None = 4,       // a new shell before its type is chosen
    Shikake = 5,    // 仕掛: set piece
};

class TSorbelTama {
  public:
    static constexpr size_t kHeaderSize = 164;  // ShellHeader
    static constexpr size_t kNameLimit = 104;   // Shift-JIS bytes of the name
    static constexpr int32_t kLayerLimit = 4;   // 5 for a size-50 shell once all contests are done
    // Most stars a shell file may hold: the counts of its star list and its tail stars together.
    // Far more than the largest shell's layers take; it keeps the engine's placement array small
    // and the star cost (price, at most 18,900, times count) within 32 bits.
    static constexpr int64_t kMaxStars = 65535;

    TTamaType type = TTamaType::None;
    std::string name;  // UTF-8
    int32_t size = 8;  // 号
    double date = 0;   // completion time, date-time value
    TEachStarList stars;
    std::vector<std::unique_ptr<TLayer>> layers;  // sorted by radius, smallest first
    std::vector<std::unique_ptr<TStar>> tailStars;
    int32_t wariyaku = 5;   // 割薬, burst charge (slider 0-9)
    int32_t ageyaku = 5;    // 打上薬, lift charge
    int32_t tamakawa = 10;  // 玉皮, casing
    int32_t doukasen = 5;   // 導火線, fuse
    int32_t angle = 2;      // throw-out angle of a 打出物
    int32_t direction = 0;  // 方向切替 0-2
    uint8_t mainColour = 10;
    std::optional<QImage> thumbnail;
    // The warehouse folder that holds this shell's own files (a set piece's ".sks", the
    // thumbnail), kept by copies; empty for the mode's warehouse folder. A warehouse folder change
    // leaves the shells already listed with their files where they are.
    std::filesystem::path homeFolder;
    QImage* image = nullptr;  // the workshop's picture, not owned
    uint8_t sectionView = 0;  // 断面
    int32_t viewSide = 1;     // 1 front (手前), 0 back (奥)
    std::optional<QImage> partsPicture;
    TRect rect;
    TPoint centre;
    int32_t currentLayer = 0;
    int32_t currentRing = 0;
    int32_t radius = 0;
    int32_t selection = -1;  // radius of the layer last used, -1 none

    TSorbelTama() = default;
    // CreateCopy: type, name, size, date, charges, main colour, thumbnail (24-bit), home folder,
    // star list, tail stars and layers (placed stars pointed into the new list); no view state.
    TSorbelTama(const TSorbelTama& source);
    TSorbelTama& operator=(const TSorbelTama&) = delete;
    virtual ~TSorbelTama();

    [[nodiscard]] uint8_t TypeValue() const { return static_cast<uint8_t>(type); }
    // homeFolder, or the mode's warehouse folder when it has none.
    [[nodiscard]] std::filesystem::path FilesFolder() const;

    // --- type, size, charges, geometry
    void SetType(TTamaType newType);
    void SetSize(int32_t newSize);
    void ResetCharges();
    void UpdateGeometry();
    [[nodiscard]] int32_t GetSize() const { return size; }
    [[nodiscard]] TEachStarList& Stars() { return stars; }
    [[nodiscard]] std::vector<std::unique_ptr<TStar>>& TailStars() { return tailStars; }
    [[nodiscard]] int32_t LayerCount() const { return static_cast<int32_t>(layers.size()); }
    [[nodiscard]] int32_t TotalStarCount() const;
    uint8_t GetMainColor();
    // Layer i, or null outside the list.
    [[nodiscard]] TLayer* Layer(int32_t i) const;

    // --- image and view
    void SetImage(QImage* target);
    [[nodiscard]] TPoint GetCentre() const { return centre; }
    [[nodiscard]] TPoint ToLocal(TPoint p) const { return {p.x - centre.x, p.y - centre.y}; }
    void SetSectionView(uint8_t flag) { sectionView = flag; }
    [[nodiscard]] uint8_t GetSectionView() const { return sectionView; }
    void SelectLayer(int32_t i);
    void SetSlotIndex(int32_t j) { currentRing = j; }
    [[nodiscard]] int32_t GetSlotIndex() const { return currentRing; }
    [[nodiscard]] int32_t SlotPairCount() const;
    int32_t PrevSlot();
    int32_t NextSlot();
    [[nodiscard]] int32_t SlotIndexAt(TPoint p) const;
    [[nodiscard]] int32_t LayerIndexByRadius(int32_t r) const;
    [[nodiscard]] bool IsInside(TPoint p) const;
    [[nodiscard]] bool CanPlace(const TStar& star, TPoint p) const;

    // --- placing and taking stars (points relative to the centre)
    // The star is counted into the star list when placed; when refused it stays the caller's.
    TSorbelStar* PutStar(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind);
    TSorbelStar* PutStarRound(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind);
    TSorbelStar* PutStarFlat(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind);
    [[nodiscard]] TSorbelStar* StarAt(TPoint p) const;
    [[nodiscard]] std::unique_ptr<TStar> PickStar(TPoint p, TPoint& point, uint8_t& kind);
    [[nodiscard]] std::unique_ptr<TStar> PickStarRound(TPoint p, TPoint& point, uint8_t& kind);
    [[nodiscard]] std::unique_ptr<TStar> PickStarFlat(TPoint p, TPoint& point, uint8_t& kind);
    int32_t FillSlot(const TStar& star);
    int32_t FillSlotRound(const TStar& star);
    void ReturnNewStars();
    void ClearSlot(int32_t i, int32_t j);
    void ClearCurrentSlot() { ClearSlot(currentLayer, currentRing); }
    void DeleteLayer(int32_t i);
    void DeleteCurrentLayer() { DeleteLayer(currentLayer); }
    void DeleteAllLayers();
    void ReturnTailStars();
    void DeleteEmptyLayers();
    void FixAllStars();
    void SortLayers();
    [[nodiscard]] TSorbelStarList* FirstSlotStars() const;
    TSorbelStar* CheckNeighbourLayers(TSorbelStar* placed, int32_t i);
    [[nodiscard]] bool OverlapsNeighbourLayer(const TSorbelStar& placed, int32_t i) const;
    void FlipSlot(int32_t j);
    void FlipAlternateSlots();
    // A round shell's rings from the editing orientation into the stored one (before a save or a
    // test launch) and back: ring 0 mirrored when the near side is shown, then every other ring.
    void FlipForStorage();

    // --- drawing
    void LoadPartsBitmap();
    void Paint();
    void DrawLayers(QImage& target) const;
    void DrawFlatStars(QImage& target) const;

    // --- file (virtual operations in slot order)
    virtual bool LoadByName(const std::filesystem::path& path, uint8_t ownerFlag);
    virtual bool LoadFromStream(platform::binio::Reader& in);
    virtual bool ReadHeader(platform::binio::Reader& in, int32_t& starCount, int32_t& layerCount,
                            int32_t& tailCount);
    // The star list, layers and tail stars replace the shell's own, all or nothing: a damaged
    // body (cut short, a count below zero, more than kMaxStars stars, a placed star its entry
    // does not count) leaves the shell as it was and sets LoadError.
    virtual bool ReadBody(platform::binio::Reader& in, int32_t starCount, int32_t layerCount,
                          int32_t tailCount);
    virtual WriteResult SaveToFile(const std::filesystem::path& path, uint8_t ownerFlag);
    virtual void SaveToStream(platform::binio::Writer& out);
    virtual void WriteHeader(platform::binio::Writer& out) const;
    virtual void SaveThumbnail(const std::filesystem::path& folder);

    void WriteBody(platform::binio::Writer& out);
    // The thumbnail from the mode's shell warehouse folder; a missing picture is drawn from the
    // layers, or for a set piece rebuilt from its set-piece file (SetSetPieceThumbnailRestorer).
    virtual void MakeThumbnail();
    virtual const QImage& GetThumbnail();
    void SetThumbnail(const QImage& bitmap);
    void FreeThumbnail() { thumbnail.reset(); }
    // Draws the thumbnail anew from the layers, after removing any picture file of the shell's
    // name in its folder: an older picture of that name must not stand in for it.
    void RedrawThumbnail();

    // Why the last load failed (empty after a good load).
    [[nodiscard]] const std::string& LoadError() const { return loadError_; }

  protected:
    std::string loadError_;
};

// The button-face colour the workshops' pictures are filled with.
inline constexpr QRgb kButtonFace = 0xFFC0C0C0;

// True when a star whose c (its (width + height) div 4 × 9 div 10) is given is refused by a
// ポカ物 of `shellSize` at the point: inside the ellipse left for the opening.
[[nodiscard]] bool PokaEllipseRefuses(int32_t shellSize, int32_t c, TPoint p);

// Rebuilds the missing thumbnail picture of a set piece from its set-piece file; the set-piece
// model installs it (null: a set piece without its picture has an empty thumbnail).
using SetPieceThumbnailRestorer = void (*)(const std::filesystem::path& picture);
void SetSetPieceThumbnailRestorer(SetPieceThumbnailRestorer restorer);

}  // namespace model
