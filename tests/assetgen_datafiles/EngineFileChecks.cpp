// The checks of the files the show engine and its screens read.
#include <charconv>

#include "engine/settings/EngineSettings.hpp"
#include "engine/settings/SettingKeys.hpp"
#include "engine/settings/SettingLine.hpp"
#include "engine/settings/SettingsCodec.hpp"
#include "showscreens/compose/ModelFile.hpp"
#include "showscreens/keyshells/KeyStarFile.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"
#include "showscreens/rhythm/MusicTimingTable.hpp"
#include "showscreens/streams/StreamList.hpp"
#include "tests/assetgen_datafiles/DataFileChecks.hpp"
#include "tests/assetgen_datafiles/DataFileText.hpp"

namespace datafiles {

namespace {

// A decimal field, or -1.
int32_t Number(std::string_view field) {
    // Only a field that is a number from end to end counts: "12" gives 12, while an empty field,
    // "12a", " 12" and a number too large for int32_t all give -1. A field holding "-5" still
    // comes back as -5, so callers test the sign before casting a count to size_t.
    int32_t value = -1;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size() ? value : -1;
}

// The setting lines of a settings file, unshifted, with a note for every line that was cut.
struct SettingLines {
    // Holds neither blank lines nor "//" lines, and no line ends. A line reported as cut is still
    // kept here, so the callers test it as well.
    std::vector<std::string> lines;
    std::string problems;
};

SettingLines ReadSettingLines(std::span<const uint8_t> bytes) {
    SettingLines out;
    const std::vector<std::string> pieces = settings::ReadLinePieces(bytes);
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = pieces[i];
        // The line end is looked for in the piece as read, before it is unshifted and stripped
        // below. A last line without a newline is reported too. The number in the note counts
        // pieces from 1, which differs from the file's line number once a line has been cut.
        if (piece.empty() || piece.back() != '\n') {
            out.problems += "piece " + std::to_string(i + 1) + " is a line cut in two\n";
        }
        settings::UnshiftLine(piece);
        while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
        // Blank lines and comments can be told only after the unshift and the stripping, so this
        // test has to stay below both.
        if (piece.empty() || piece.starts_with("//")) continue;
        out.lines.push_back(std::move(piece));
    }
    return out;
}

// The family and slot a parameter key is kept in; slot -1 when the reader ignores the index.
std::pair<std::string, int> SlotOf(std::string_view name, std::span<const settings::IndexedKey> k) {
    // The first family whose name begins the key wins, so the order of the span matters where one
    // family name is the start of another.
    for (const settings::IndexedKey& family : k) {
        if (!name.starts_with(family.name)) continue;
        int index = 0;
        const int radix = family.radix == settings::IndexRadix::Hex ? 16 : 10;
        const std::string_view digits = name.substr(family.name.size());
        (void)std::from_chars(digits.data(), digits.data() + digits.size(), index, radix);
        // With no readable digits the index stays 0, so a bare family name means slot 0. Digits
        // are read up to the first character that doesn't fit: "1A" is 26 in a hexadecimal family
        // but 1 in a decimal one. With 20 slots, 26 gives -1 and 1 is kept.
        const int slot = (index < family.slots) ? index : -1;
        return {std::string(family.name), slot};
    }
    return {std::string(name), 0};
}

}  // namespace

// Loads the file through the engine's own settings, then reads the same bytes line by line and
// asks the settings for each value. An empty result means the file passed. A bad line adds a
// problem and the loop goes on, so one run lists them all.
std::string CheckParameterFile(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    settings::EngineSettings engineSettings;
    engineSettings.LoadParameterBytes(*bytes);
    SettingLines read = ReadSettingLines(*bytes);
    std::string problems = std::move(read.problems);
    for (const std::string& text : read.lines) {
        const auto line = settings::ParseSettingLine(text, 4);
        // The section is the first three characters of the key and the name starts at the fifth,
        // so a key of four or fewer has no name. This test also keeps substr(4) below from
        // throwing on a shorter key.
        if (!line || line->key.size() <= 4) {
            problems += "not a setting: " + text + "\n";
            continue;
        }
        const std::string section = line->key.substr(0, 3);
        const std::string name = line->key.substr(4);
        // Stays false for a section other than the four handled below, so such a line is reported
        // as not held.
        bool holds = false;
        if (section == "prm") {
            const auto [family, slot] = SlotOf(name, settings::IndexedIntKeys());
            // The slot is tested first, so the settings are never asked for slot -1. A key given
            // twice with different numbers fails for at least one of its lines, as one slot holds
            // one number.
            holds = slot >= 0 && engineSettings.Int(family, slot) == line->number;
        } else if (section == "fil" || section == "bgf") {
            const auto [family, slot] = SlotOf(name, settings::IndexedFileKeys());
            // Only the end of the held path is compared, so a folder put in front of the file's
            // text doesn't count as a difference.
            holds = slot >= 0 && engineSettings.File(family, slot).ends_with(line->text);
        } else if (section == "str") {
            holds = engineSettings.Text(name) == line->text;
        }
        if (!holds) problems += "not held after the load: " + text + "\n";
    }
    return problems;
}

std::string CheckKeyFile(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    SettingLines read = ReadSettingLines(*bytes);
    std::string problems = std::move(read.problems);
    for (const std::string& text : read.lines) {
        const auto line = settings::ParseSettingLine(text);
        if (!line) {
            problems += "not a key line: " + text + "\n";
            continue;
        }
        // The lookup searches the whole file for the key, not this line. Where a key stands twice
        // with different values, at least one of the lines is reported.
        const settings::KeyFileValue found = settings::LookupSettingKeyIn(*bytes, line->key);
        if (found.text != line->text || found.number != line->number) {
            problems += "a lookup finds another value: " + text + "\n";
        }
    }
    return problems;
}

std::string CheckFilmPalette(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    return bytes->size() == kPaletteBytes ? "" : Mismatch("bytes", kPaletteBytes, bytes->size());
}

std::string CheckStreamList(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    const showscreens::StreamListResult result = showscreens::ParseStreamList(*bytes);
    if (result.status != showscreens::StreamListStatus::Ok) return "header refused\n";
    std::string problems;
    const std::vector<std::string> lines = TextLines(*bytes);
    const size_t groups = result.list.groups.size();
    // The second line states the group count. The size test comes first so that lines[1] is there
    // to read.
    if (lines.size() < 2 || Number(lines[1]) != static_cast<int32_t>(groups)) {
        problems += "the group count is not the groups read\n";
    }
    // Two lines come before the groups, so three groups need five lines.
    if (lines.size() != 2 + groups) problems += Mismatch("lines", 2 + groups, lines.size());
    for (const showscreens::StreamGroupLine& group : result.list.groups) {
        if (!ProgramFileExists(group.picture)) problems += "no picture " + group.picture + "\n";
    }
    return problems;
}

std::string CheckKeyStarFile(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    // The predicate says yes to every value, so it turns no star away before the count is
    // compared.
    const auto stars = showscreens::ParseKeyStarFile(*bytes, [](int32_t) { return true; });
    const std::vector<std::string> fields = TextFields(*bytes);
    const int32_t count = fields.empty() ? -1 : Number(fields[0]);
    std::string problems;
    if (count < 0 || stars.size() != static_cast<size_t>(count)) {
        // A count that is missing or negative is shown as 0, since a cast of -1 to size_t would
        // print a huge number.
        problems += Mismatch("stars", stars.size(), static_cast<size_t>(std::max(count, 0)));
    }
    // A star line of five fields and five stages of five.
    const size_t used = 1 + stars.size() * (5 + 5 * 5);
    // Each star takes 30 fields after the count, so two stars need 61.
    if (used != fields.size()) problems += Mismatch("fields", used, fields.size());
    return problems;
}

std::string CheckPresetFiles(std::string_view indexFile) {
    const auto index = ReadProgramFile(indexFile);
    const auto strings = ReadProgramFile(showscreens::kPresetStringFile);
    if (!index || !strings) return "missing\n";
    const auto sets = showscreens::ReadPresetSetCount(*index);
    // A count of zero or less stops here, before the cast to size_t below could wrap it.
    if (!sets || *sets <= 0) return "no set count\n";
    std::string problems;
    const size_t indexFields = TextFields(*index).size();
    const size_t used = 1 + static_cast<size_t>(*sets) * showscreens::kPresets;
    if (used != indexFields) problems += Mismatch("index fields", used, indexFields);
    const std::vector<std::string> stringFields = TextFields(*strings);
    const int32_t keyStrings = stringFields.empty() ? -1 : Number(stringFields[0]);
    // The first field counts the strings after it: a count of 8 needs 9 fields.
    if (keyStrings < 0 || stringFields.size() != 1 + static_cast<size_t>(keyStrings)) {
        problems += "the key-string count is not the strings there\n";
    }
    for (int32_t set = 0; set < *sets; ++set) {
        const auto row = showscreens::ReadPresetRow(*index, set);
        if (!row) {
            problems += "set " + std::to_string(set) + " not read\n";
            continue;
        }
        std::array<std::string, showscreens::kPresets> presets;
        // The strings start out empty, so one still empty after this call marks a code for which
        // the string file gave nothing.
        showscreens::ReadPresetStrings(*strings, row->codes, presets);
        for (size_t k = 0; k < presets.size(); ++k) {
            if (presets[k].empty()) {
                problems += "set " + std::to_string(set) + " preset " + std::to_string(k) +
                            " (code " + std::to_string(row->codes[k]) + ") has no key string\n";
            }
        }
    }
    return problems;
}

std::string CheckModelFile(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    const std::vector<std::string> fields = TextFields(*bytes);
    const int32_t sets = fields.empty() ? -1 : Number(fields[0]);
    if (sets <= 0) return "no set count\n";
    std::string problems;
    // One count field, then kImitationQuestions fields for each set.
    const size_t used = 1 + static_cast<size_t>(sets) * showscreens::kImitationQuestions;
    if (used != fields.size()) problems += Mismatch("fields", used, fields.size());
    for (int32_t set = 0; set < sets; ++set) {
        const showscreens::ModelSetRead read =
            showscreens::ReadModelSet(*bytes, static_cast<uint32_t>(set));
        // Besides the error, the set count and the set number that come back must match what was
        // asked, so a read that answers with another set is reported too.
        if (read.error != showscreens::ModelLoadError::None || read.sets != sets ||
            read.set != set) {
            problems += "set " + std::to_string(set) + " not read whole\n";
        }
    }
    return problems;
}

std::string CheckTimingTable(std::string_view file) {
    const auto bytes = ReadProgramFile(file);
    if (!bytes) return "missing\n";
    showscreens::MusicTimingTable table;
    table.LoadFrom(*bytes);
    // LoadFrom's outcome is read from the table itself: unless FromFile() is true, the counts
    // below would not be this file's.
    if (!table.FromFile()) return "refused\n";
    const std::vector<std::string> fields = TextFields(*bytes);
    std::string problems;
    // The second field is the shell count and the third the window count. The size test guards
    // both reads.
    if (fields.size() < 3 || Number(fields[2]) != table.WindowCount() ||
        Number(fields[1]) != table.ShellCount()) {
        problems += "the counts are not what was read\n";
    }
    // Three leading fields, then four for each window: 50 windows need 203.
    const size_t used = 3 + 4 * static_cast<size_t>(table.WindowCount());
    if (used != fields.size()) problems += Mismatch("fields", used, fields.size());
    for (int32_t i = 0; i < table.WindowCount(); ++i) {
        if (table.Window(i).keys.empty()) problems += "window " + std::to_string(i) + " no keys\n";
    }
    return problems;
}

}  // namespace datafiles
