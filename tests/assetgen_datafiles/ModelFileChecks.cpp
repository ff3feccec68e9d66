// The checks of the files the main program reads: the default star texts, the colour table and
// the demo shell. (Kept apart from the engine's files: the model's Qt headers take the name
// "slots".)
#include <set>

#include "model/assets/DefStarText.hpp"
#include "model/common/OwnerHeader.hpp"
#include "model/pictures/BmpColorTable.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Fs.hpp"
#include "tests/assetgen_datafiles/DataFileChecks.hpp"
#include "tests/assetgen_datafiles/DataFileText.hpp"

namespace datafiles {

std::string CheckDefStarText(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    const model::DefStarTextContents text = model::ParseDefStarText(*bytes);
    std::string problems = text.ok() ? "" : text.error + "\n";
    std::vector<std::string> lines = TextLines(*bytes);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    size_t used = 0;
    std::set<int> kinds;
    for (const auto& star : text.stars) {
        const auto kind = static_cast<int32_t>(star->kind);
        used += 2 + (kind != 12 ? 1 : 0) + static_cast<size_t>(model::DefStarLayerLines(kind));
        if (!kinds.insert(kind).second) problems += "kind " + std::to_string(kind) + " twice\n";
        // The star takes the picture of "Default\GameStar" when there is one: that of a layered
        // star, or of a star of a layered kind that the text gives no layer (the warehouse would
        // show an empty slot); a star of one layer, a 雷 and a 笛 are drawn from their pictures.
        std::error_code ec;
        const bool picture = std::filesystem::is_regular_file(
            platform::fs::ProgramFolder() / "Default" / "GameStar" / (star->name + ".BMP"), ec);
        const bool drawnAlone = kind == 9 || kind == 10;
        const bool needed = star->layers.size() > 1 || (star->layers.empty() && !drawnAlone);
        if (picture != needed) {
            problems += star->name + (picture ? ": a picture of a star drawn from its layer\n"
                                              : ": no picture of a star that has none to draw\n");
        }
    }
    if (used != lines.size()) {
        problems += Mismatch("lines", used, lines.size());
        if (used < lines.size()) problems += "first line not read: " + lines[used] + "\n";
    }
    for (int kind = 1; kind <= 12; ++kind) {
        if (!kinds.contains(kind)) problems += "no star of kind " + std::to_string(kind) + "\n";
    }
    return problems;
}

std::string CheckRealPalette(std::string_view file) {
    const auto table =
        model::ReadBmpColorTable(platform::fs::Resolve(file, platform::fs::ProgramFolder()));
    if (!table) return "not an 8-bit bitmap with a colour table\n";
    return table->size() == kPaletteBytes ? ""
                                          : Mismatch("table bytes", table->size(), kPaletteBytes);
}

std::string CheckShellFile(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    platform::binio::Reader in(*bytes);
    model::OwnerHeader header;
    if (!model::ReadOwnerHeaderFrom(in, header)) return "no owner header\n";
    model::TSorbelTama shell;
    if (!shell.LoadFromStream(in)) return "refused: " + shell.LoadError() + "\n";
    return in.atEnd() ? "" : Mismatch("bytes", in.offset(), bytes->size());
}

}  // namespace datafiles
