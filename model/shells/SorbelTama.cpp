/*
 * Holds the shell's state and answers questions about it: charges and geometry by type and size,
 * which layer and ring are shown, and where a star may lie. Type and size drive the rest, so the
 * setters reset the charges and then recompute radius and rect, which the placement tests read.
 * The current layer and ring are plain indexes into the layer list, and lookups go through
 * Layer(), which gives null for an index outside it.
 */
#include "model/shells/SorbelTama.hpp"

#include <algorithm>
#include <cmath>

#include "model/pictures/Raster.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Rounding.hpp"

namespace model {

// The star list must be copied before the layers, because each layer copy finds its stars in the
// new list by their index in the source's list. The view state keeps its default values.
TSorbelTama::TSorbelTama(const TSorbelTama& source)
    : type(source.type),
      name(source.name),
      size(source.size),
      date(source.date),
      wariyaku(source.wariyaku),
      ageyaku(source.ageyaku),
      tamakawa(source.tamakawa),
      doukasen(source.doukasen),
      angle(source.angle),
      direction(source.direction),
      mainColour(source.mainColour),
      homeFolder(source.homeFolder) {
    if (source.thumbnail) thumbnail = To24Bit(*source.thumbnail);
    for (const auto& entry : source.stars) stars.push_back(std::make_unique<TEachStar>(*entry));
    for (const auto& tail : source.tailStars) tailStars.push_back(std::make_unique<TStar>(*tail));
    for (const auto& layer : source.layers) {
        layers.push_back(std::make_unique<TLayer>(*layer, stars, source.stars));
    }
}

TSorbelTama::~TSorbelTama() { WorkTamaChanged(this, true); }

std::filesystem::path TSorbelTama::FilesFolder() const {
    return homeFolder.empty() ? ModeWarehouseFolder() : homeFolder;
}

// The type is stored first because both calls below read it. Charges set earlier by the user are
// overwritten here, and by SetSize too.
void TSorbelTama::SetType(TTamaType newType) {
    type = newType;
    ResetCharges();
    UpdateGeometry();
}

void TSorbelTama::SetSize(int32_t newSize) {
    size = newSize;
    WorkTamaChanged(this, false);
    ResetCharges();
    UpdateGeometry();
}

void TSorbelTama::ResetCharges() {
    auto all = [this](int32_t v) { wariyaku = ageyaku = tamakawa = doukasen = v; };
    // The apprentice test overrides the type: all four charges become 1.
    if (GameMode == TGameMode::ApprenticeTest) {
        all(1);
        return;
    }
    switch (type) {
        case TTamaType::Warimono:
        case TTamaType::Katamono:
            all(5);
            break;
        case TTamaType::Pokamono:
            all(3);
            break;
        case TTamaType::Shikake:
            all(0);
            break;
        case TTamaType::Uchidashi:
            // A tube resets only its lift charge and throw-out angle; the other charges keep their
            // values. A shell without a type changes nothing.
            ageyaku = 5;
            angle = 2;
            break;
        default:
            break;
    }
}

void TSorbelTama::UpdateGeometry() {
    radius = TamaRadius(TypeValue(), size);
    rect = TamaRect(TypeValue(), size);
}

int32_t TSorbelTama::TotalStarCount() const {
    int32_t n = 0;
    for (const auto& entry : stars) n += entry->count;
    return n;
}

uint8_t TSorbelTama::GetMainColor() {
    const TEachStar* best = nullptr;
    for (const auto& entry : stars) {
        // The comparison is strict, so of two entries with the same count the earlier one wins.
        // Entries with a count of zero are passed over.
        if (entry->count > 0 && (!best || entry->count > best->count)) best = entry.get();
    }
    if (best && best->star) {
        for (const TKayakuWork& layer : best->star->layers) {
            // The first layer whose colour is not 10 decides. If all are 10, or no star is
            // counted, the previous main colour stays.
            if (layer.colour != 10) {
                mainColour = static_cast<uint8_t>(layer.colour);
                break;
            }
        }
    }
    return mainColour;
}

TLayer* TSorbelTama::Layer(int32_t i) const {
    if (i < 0 || i >= LayerCount()) return nullptr;
    return layers[static_cast<size_t>(i)].get();
}

void TSorbelTama::SetImage(QImage* target) {
    image = target;
    if (image) centre = {image->width() / 2, image->height() / 2};
}

void TSorbelTama::SelectLayer(int32_t i) {
    // The index counts from the other end of the list: with 4 layers, 0 selects layer 3, the
    // largest once the layers are sorted. An index out of range keeps the selection.
    if (i >= 0 && i < LayerCount()) currentLayer = LayerCount() - 1 - i;
}

int32_t TSorbelTama::SlotPairCount() const {
    const TLayer* layer = Layer(currentLayer);
    return layer ? layer->RingCount() / 2 : 0;
}

int32_t TSorbelTama::PrevSlot() {
    // Steps of two stay on rings of the same parity; from 1 or 2 the result is 0.
    currentRing = std::max(0, currentRing - 2);
    return currentRing;
}

int32_t TSorbelTama::NextSlot() {
    const TLayer* layer = Layer(currentLayer);
    const int32_t count = layer ? layer->RingCount() : 0;
    if (currentRing == 0) {
        // Ring 0 leads to the even rings on the front side and to the odd ones on the back. With 5
        // rings the front goes 0, 2, 4 and the back 0, 1, 3; at the last ring the index stays.
        const int32_t next = viewSide == 1 ? 2 : 1;
        currentRing = next < count ? next : 0;
    } else if (currentRing + 2 < count) {
        currentRing += 2;
    }
    return currentRing;
}

int32_t TSorbelTama::SlotIndexAt(TPoint p) const {
    // -1 means there is no section view, while 0 is also the answer when the current layer does
    // not exist.
    if (!sectionView) return -1;
    const TLayer* layer = Layer(currentLayer);
    return layer ? layer->SectionZone(p, currentRing) : 0;
}

int32_t TSorbelTama::LayerIndexByRadius(int32_t r) const {
    for (int32_t i = 0; i < LayerCount(); ++i) {
        // A difference of 9 pixels still matches and 10 does not. The first match in list order is
        // returned.
        if (std::abs(layers[static_cast<size_t>(i)]->radius - r) < 10) return i;
    }
    return -1;
}

bool TSorbelTama::IsInside(TPoint p) const {
    const int64_t d2 = static_cast<int64_t>(p.x) * p.x + static_cast<int64_t>(p.y) * p.y;
    switch (type) {
        case TTamaType::Warimono:
        case TTamaType::Pokamono:
        case TTamaType::Katamono:
            return d2 <= static_cast<int64_t>(radius) * radius;
        case TTamaType::Uchidashi:
            return p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
        default:
            return false;
    }
}

bool TSorbelTama::CanPlace(const TStar& star, TPoint p) const {
    const TRect r = StarRectInTama(size, &star, 0, false);
    // A quarter of width plus height is the star's mean half size. For a 20 by 20 star it is 10,
    // so in a shell of radius 100 the rounded distance from the centre may be at most 90.
    const int32_t b = (r.right + r.bottom) / 4;
    switch (type) {
        case TTamaType::Warimono:
        case TTamaType::Pokamono:
        case TTamaType::Katamono: {
            const double d =
                std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y);
            return radius >= b + platform::RoundHalfEven(d);
        }
        case TTamaType::Uchidashi:
            return p.x - b >= rect.left && p.x + b <= rect.right && p.y - b >= rect.top &&
                   p.y + b <= rect.bottom;
        default:
            return false;
    }
}

TSorbelStarList* TSorbelTama::FirstSlotStars() const {
    const TLayer* layer = Layer(0);
    TSlot* ring = layer ? layer->Ring(0) : nullptr;
    return ring ? &ring->stars : nullptr;
}

void TSorbelTama::FlipSlot(int32_t j) {
    for (auto& layer : layers) layer->MirrorRing(j);
}

void TSorbelTama::FlipAlternateSlots() {
    for (auto& layer : layers) layer->MirrorAlternateRings();
}

void TSorbelTama::FlipForStorage() {
    // To undo the flip with a second call, viewSide must be the same both times, since it decides
    // whether ring 0 takes part.
    if (viewSide == 1) FlipSlot(0);
    FlipAlternateSlots();
}

void TSorbelTama::SortLayers() {
    // The sort is stable, so layers of equal radius keep their order. currentLayer is not adjusted
    // and may point to another layer afterwards.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return CompareLayerRadius(*a, *b) < 0; });
}

}  // namespace model
