/*
 * Loads saved files through the model's own classes and reduces them to plain names, counts and
 * colours. The model objects are locals, so the results are copies that do not depend on them. A
 * failed load shows as an empty star list or as a false read flag.
 */
#include "tests/session_x11/SavedWork.hpp"

#include <algorithm>
#include <cctype>

#include "model/assets/StarStockFile.hpp"
#include "model/programmes/Program.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/shells/SokoSorbel.hpp"

namespace session {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

StarCounts Counts(const model::TSorbelTama& shell) {
    StarCounts counts;
    for (const auto& entry : shell.stars) {
        // Entries of the same name add up: counts of 2 and 3 give 5. A new name starts from 0 in
        // the map.
        if (entry && entry->star) counts[entry->star->name] += entry->count;
    }
    return counts;
}

}  // namespace

std::optional<fs::path> FileIn(const fs::path& folder, const std::string& stem,
                               const std::string& extension) {
    std::error_code ec;
    // With the error code, a folder that is missing or cannot be opened gives an empty loop and so
    // nullopt, not an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& p = entry.path();
        // The stem must match exactly; just the extension ignores case.
        if (p.stem() == stem && Lower(p.extension().string()) == Lower(extension)) return p;
    }
    return std::nullopt;
}

std::vector<StockStar> StockStars(const fs::path& file) {
    std::vector<StockStar> stars;
    const auto contents = model::ReadStarStockFile(file);
    if (!contents) return stars;
    for (const auto& entry : contents->entries) {
        if (!entry || !entry->star) continue;
        StockStar star{entry->star->name, {}};
        for (const model::TKayakuWork& layer : entry->star->layers)
            star.layerColours.push_back(layer.colour);
        stars.push_back(std::move(star));
    }
    return stars;
}

StarCounts ShellStars(const fs::path& file, bool& read) {
    model::TSokoSorbel shell;
    read = shell.LoadByName(file);
    return Counts(shell);
}

SetPieceFile ReadSetPiece(const fs::path& file) {
    model::TShikakeSorbel piece;
    SetPieceFile out;
    out.read = piece.LoadByName(file);
    out.stars = Counts(piece);
    out.vertices = piece.Graph().VertexCount();
    out.fuses = piece.Graph().SideCount();
    return out;
}

ProgrammeFile ReadProgramme(const fs::path& file) {
    // A programme reads its set pieces through the set-piece model, as the program has it.
    model::InstallSetPieceModel();
    model::TProgram programme;
    ProgrammeFile out;
    out.read = programme.Load(file);
    out.error = programme.LoadError();
    out.cdTrack = programme.cdTrack;
    // An entry without a shell adds an empty name, so positions in shells match those in the
    // programme.
    for (const auto& entry : programme.entries)
        out.shells.push_back(entry && entry->shell ? entry->shell->name : std::string());
    return out;
}

}  // namespace session
