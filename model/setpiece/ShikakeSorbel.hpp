// The set-piece shell (仕掛, shell type 5): a shell whose stars sit on the vertices of a fuse graph
// instead of layers. Its files: the set-piece file (".sks" in the shell warehouse, ".sk~" as a
// working copy in the temporary folder) and the engine's graph file ("data\shikake" N ".tmp").
//
// Set-piece file, little-endian:
//   16 bytes   signature 01 FF FF 00 FF FF 01 02 05 06 FF 08 02 03 06 37
//   164 bytes  shell header (type 5, layer and tail counts 0)
//   int32      body version, 1
//   EachStarRecord × the header's star count
//   fuse-graph block
// Fuse-graph block (alone it is the engine's graph file):
//   8 bytes "shikake1"; int32 n; n × {x, y, time code, star index, 0} (int32 each);
//   int32 m; m × {larger end, smaller end, fuse type 1-3} (int32 each); 4 bytes "prog" (skipped).
// A vertex's time code: -2 never reached by fire, -1 reached but not an ignition point, else its
// ignition time in whole seconds.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/bridge/EngineBridge.hpp"
#include "model/setpiece/ShikakeData.hpp"
#include "model/shells/SorbelTama.hpp"

namespace model {

inline constexpr std::array<uint8_t, 16> kSetPieceSignature = {
    0x01, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x01, 0x02, 0x05, 0x06, 0xFF, 0x08, 0x02, 0x03, 0x06, 0x37};
inline constexpr size_t kVertexRecordSize = 20;
inline constexpr size_t kSideRecordSize = 12;
// Time codes of a vertex record.
inline constexpr int32_t kTimeCodeNeverLit = -2;
inline constexpr int32_t kTimeCodeLitByFuse = -1;

class TShikakeSorbel : public TSorbelTama {
  public:
    // A shell of type 5 with an empty graph.
    TShikakeSorbel();
    TShikakeSorbel(const TShikakeSorbel&) = delete;
    TShikakeSorbel& operator=(const TShikakeSorbel&) = delete;
    ~TShikakeSorbel() override = default;

    [[nodiscard]] TShikakeData& Graph() { return graph_; }
    [[nodiscard]] const TShikakeData& Graph() const { return graph_; }

    // Reads a set-piece file (the owner flag is not used: set-piece files carry a signature).
    // True only when the signature matched and the whole file was read; a wrong signature still
    // loads the rest. A damaged star list or graph leaves neither in the shell. A file that
    // cannot be opened gives false with OpenFailed() set.
    bool LoadByName(const std::filesystem::path& path, uint8_t ownerFlag = 0) override;
    // Header, body version, stars, graph and trailer, then the fire times. A foreign graph tag
    // shows the invalid-file message and reads no graph, and the result is the header's.
    bool LoadFromStream(platform::binio::Reader& in) override;
    // Appends n EachStarRecords; false (the reader failed) for one cut short, a count below zero,
    // or counts adding up to more than kMaxStars.
    bool ReadStars(platform::binio::Reader& in, int32_t n);
    // False for a cut or inconsistent graph (the reader fails and the graph stays empty), and
    // for a foreign tag (the reader stays good).
    bool ReadGraph(platform::binio::Reader& in);

    // Refuses a read-only target (message, nothing written); otherwise writes the file through a
    // temporary one and, when written, the thumbnail into the mode's shell warehouse.
    WriteResult SaveToFile(const std::filesystem::path& path, uint8_t ownerFlag = 0) override;
    // Drops used-up stars, then header, body version 1, stars and graph.
    void SaveToStream(platform::binio::Writer& out) override;
    void WriteStars(platform::binio::Writer& out);
    // The fuse-graph block, with fire times brought up to date first.
    void WriteGraph(platform::binio::Writer& out);
    // The engine's graph file: the fuse-graph block alone.
    WriteResult SaveGraphFile(const std::filesystem::path& path);
    // Removes star-list entries with a count of 0 or less.
    void DropEmptyStars();
    // folder + name + ".bmp" in the colours of "sys\Real.pal" (at every colour depth), loaded
    // back as the thumbnail; nothing for a name with "-" or without a thumbnail.
    void SaveThumbnail(const std::filesystem::path& folder) override;

    // The thumbnail (GetThumbnail), loaded from the mode's shell warehouse and rebuilt there
    // from the set-piece file when its picture is missing.
    void MakeThumbnail() override;

    [[nodiscard]] bool OpenFailed() const { return openFailed_; }

  protected:
    TShikakeData graph_;

  private:
    [[nodiscard]] int32_t StarIndexOf(const std::shared_ptr<TStar>& star) const;
    bool openFailed_ = false;
};

// folder + name + ".sks"; empty when the name may not become a file name.
[[nodiscard]] std::filesystem::path SetPieceFilePath(const std::filesystem::path& folder,
                                                     const std::string& name);
// The working copy of a set piece is SetPieceWorkingCopy (model/ProgramSetPieces.hpp).
// The engine's graph file of the set piece numbered n, from the bridge that hands it over.
using bridge::EngineGraphFilePath;

}  // namespace model
