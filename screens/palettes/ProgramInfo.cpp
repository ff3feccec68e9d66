/*
 * Gathers a programme's figures and texts into a plain struct, ready for display, and chooses the
 * row positions.
 */
#include "screens/palettes/ProgramInfo.hpp"

#include "model/programmes/Program.hpp"
#include "screens/palettes/DateText.hpp"

namespace screens {

namespace {
// Shell kinds of the first four rows, and the set pieces' kind.
constexpr std::array<int32_t, 5> kKinds = {0, 1, 2, 3, 5};
}  // namespace

ProgramInfoText DescribeProgram(const model::TProgram* program) {
    ProgramInfoText text;
    if (program == nullptr) return text;
    for (size_t i = 0; i < kKinds.size(); ++i) {
        // The index is the row, not the kind: counts[4] holds kind 5, and a kind 4 would enter
        // neither the counts nor the total.
        text.counts[i] = program->CountOfType(kKinds[i]);
        text.total += text.counts[i];
    }
    text.music = program->title;
    text.date = program->saveTime != 0 ? FormatProgramDate(program->saveTime) : "制作中";
    text.name = program->name;
    return text;
}

std::array<int, 4> ProgramRowTops(bool withSetPieces) {
    if (withSetPieces) return {79, 92, 106, 120};
    return {82, 97, 112, 127};
}

}  // namespace screens
