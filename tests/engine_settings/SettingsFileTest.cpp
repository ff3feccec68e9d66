/*
 * Follows settings text from its shifted bytes on disk to the values the engine asks for. Lines
 * are encoded, cut into pieces, unshifted and parsed into a key with either text or a number, and
 * EngineSettings then files them by name and index. The first tests take the codec and the parser
 * alone; the later ones go through the whole path, from bytes in memory and finally from files
 * under the current directory. Line order matters in the file, because a path prefix affects only
 * what follows it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/settings/EngineSettings.hpp"
#include "engine/settings/SettingLine.hpp"
#include "engine/settings/SettingsCodec.hpp"
#include "platform/core/Fs.hpp"

using namespace settings;

namespace {

std::vector<uint8_t> Stored(std::vector<std::string> lines) { return EncodeSettingsFile(lines); }

// Goes through the stored form, so every test using this also exercises the decoder. Lines are
// given without a line feed, which the encoder adds.
EngineSettings Load(std::vector<std::string> lines) {
    EngineSettings s;
    s.LoadParameterBytes(Stored(std::move(lines)));
    return s;
}

}  // namespace

TEST(SettingsCodec, EncodedLinesDecodeToThemselvesAndKeepTheLastCharacterRaw) {
    const auto stored = Stored({"prm:FrameNum = 30", "x"});
    // "prm:FrameNum = 3" raised, "0" raw, "\n" raw; then a one-character line stays raw.
    EXPECT_EQ(stored[0], 'p' + kSettingsShift);
    EXPECT_EQ(stored[16], '0');
    EXPECT_EQ(stored[17], '\n');
    EXPECT_EQ(stored[18], 'x');

    auto pieces = ReadLinePieces(stored);
    ASSERT_EQ(pieces.size(), 2u);
    // Unshifting works in place and must skip the last character before the line feed as well as
    // the line feed itself, since both were stored raw.
    for (auto& p : pieces) UnshiftLine(p);
    EXPECT_EQ(pieces[0], "prm:FrameNum = 30\n");
    EXPECT_EQ(pieces[1], "x\n");
}

TEST(SettingsCodec, ShortPiecesNeverUnderflowAndLongLinesComeInPieces) {
    // With two raw characters at the end of a line, a length of 0 or 1 would wrap around if 2 were
    // simply subtracted from it.
    std::string empty;
    UnshiftLine(empty);
    std::string lf = "\n";
    UnshiftLine(lf);
    EXPECT_EQ(lf, "\n");

    // With its line feed the line is 301 bytes, which must come out as one full piece and a
    // remainder.
    const std::string longLine(300, 'a');
    const auto pieces = ReadLinePieces(Stored({longLine}));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].size(), kMaxLinePiece);
}

TEST(SettingsCodec, WindowsLineEndingsReadAsTextMode) {
    std::vector<uint8_t> unix = Stored({"prm:FrameNum=30", "prm:gravity=12"});
    std::vector<uint8_t> windows;
    for (uint8_t b : unix) {
        // Puts a carriage return before each line feed. If the reader kept it, it would count as
        // the raw last character, and the 0 of 30 would be unshifted although it was never raised.
        if (b == '\n') windows.push_back('\r');
        windows.push_back(b);
    }
    EngineSettings a, b;
    a.LoadParameterBytes(unix);
    b.LoadParameterBytes(windows);
    EXPECT_EQ(a.Int("FrameNum"), 30);
    EXPECT_EQ(b.Int("FrameNum"), 30);
    EXPECT_EQ(b.Int("gravity"), 12);
}

TEST(SettingLine, ParsesKeysAndValuesAsTheFileFormatSays) {
    struct Case {
        const char* line;
        // With 4 here, the space at index 3 of "prm FrameNum" stays in the key, whereas the space
        // before the equals sign in "prm:FrameNum = 30" ends it.
        size_t keyFrom;
        bool parsed;
        const char* key;
        const char* text;
        int32_t number;
    };
    // The first character of the value decides its kind. A digit or a minus makes it a number with
    // empty text, so 12abc gives 12 and a lone minus gives 0; otherwise it is text and the number
    // is 0. A line must start with a letter and contain an equals sign to be accepted.
    const Case cases[] = {
        {"prm:FrameNum = 30\n", 4, true, "prm:FrameNum", "", 30},
        {"prm FrameNum=30\n", 4, true, "prm FrameNum", "", 30},
        {"prm:speed=abc\n", 4, true, "prm:speed", "abc", 0},
        {"prm:x=-5\n", 4, true, "prm:x", "", -5},
        {"prm:x=x5\n", 4, true, "prm:x", "x5", 0},
        {"prm:x=12abc\n", 4, true, "prm:x", "", 12},
        {"prm:x=-\n", 4, true, "prm:x", "", 0},
        {"fn2_MouseCursor1 = cur\\a.bmp\n", 0, true, "fn2_MouseCursor1", "cur\\a.bmp", 0},
        {"//prm:x=1\n", 4, false, "", "", 0},
        {" prm:x=1\n", 4, false, "", "", 0},
        {"1prm:x=1\n", 4, false, "", "", 0},
        {"prm:x 1\n", 4, false, "", "", 0},
        {"", 0, false, "", "", 0},
    };
    for (const Case& c : cases) {
        const auto line = ParseSettingLine(c.line, c.keyFrom);
        // Has to be fatal, because the fields below are read through the optional.
        ASSERT_EQ(line.has_value(), c.parsed) << c.line;
        if (!line) continue;
        EXPECT_EQ(line->key, c.key) << c.line;
        EXPECT_EQ(line->text, c.text) << c.line;
        EXPECT_EQ(line->number, c.number) << c.line;
    }
}

TEST(EngineSettings, ParametersTakeDefaultsAndAnySectionSeparator) {
    EXPECT_EQ(Load({"prm:FrameNum = 30"}).Int("FrameNum"), 30);
    EXPECT_EQ(Load({"prm FrameNum=30"}).Int("FrameNum"), 30);
    // A text value still counts as given: it stores 0 and does not leave the default of 2000 in
    // place.
    EXPECT_EQ(Load({"prm speed=abc"}).Int("speed"), 0);

    const EngineSettings defaults = Load({});
    EXPECT_EQ(defaults.Int("FrameNum"), 0);
    EXPECT_EQ(defaults.Int("speed"), 2000);
    EXPECT_EQ(defaults.Int("gravity"), 30);
    EXPECT_EQ(defaults.Int("fMyu"), 30);
    EXPECT_EQ(defaults.Int("botanlife"), 32);

    // The index is one hex digit at the end of the key, so the final a of kikupalendcounta is slot
    // 10. Asking without an index reads slot 0.
    const EngineSettings indexed = Load({"prm:sampling_time_kiku0=50", "prm:kikupalendcounta=7"});
    EXPECT_EQ(indexed.Int("sampling_time_kiku"), 50);
    EXPECT_EQ(indexed.Int("kikupalendcount", 10), 7);
}

TEST(EngineSettings, PathPrefixAppliesOnlyToFileKeysAfterIt) {
    const EngineSettings s = Load({
        "fil:number=digits.bmp",
        "fil:path_sorbel=data\\",
        "fil:palette_system=sys.bmp",
        "fil hoshiback3=abc",
        "fil:hoshi3=star",
        "fil:path_sorbel=other\\",
        "fil:sakiwari=saki.bmp",
        "bgf:newhaikei501=layer.bmp",
        "fil:BGM_name=music",
        "str:name_sorbel=Lumivar",
    });
    // Comes before the first path line, so it gets no prefix.
    EXPECT_EQ(s.File("number"), "digits.bmp");
    // The path line replaces the earlier prefix and is not itself prefixed, or this would read
    // data\other\. Names already stored keep the prefix they were given.
    EXPECT_EQ(s.File("path_sorbel"), "other\\");
    EXPECT_EQ(s.File("palette_system"), "data\\sys.bmp");
    EXPECT_EQ(s.File("hoshiback", 3), "data\\abc");
    EXPECT_EQ(s.File("hoshi", 3), "data\\star");  // not taken for "hoshiback"
    EXPECT_EQ(s.File("hoshi", 0), "");
    EXPECT_EQ(s.File("sakiwari"), "other\\saki.bmp");
    // Only the last digit of newhaikei501 is the index; the 50 belongs to the name.
    EXPECT_EQ(s.File("newhaikei50", 1), "other\\layer.bmp");
    // Stands after a path line yet stays bare, so not every fil key takes the prefix.
    EXPECT_EQ(s.File("BGM_name"), "music");
    EXPECT_EQ(s.Text("name_sorbel"), "Lumivar");

    std::vector<std::string> rows;
    // Rows map to odd two-digit numbers, 2 * row + 1: row 0 gives 01, row 1 gives 03 and row 11
    // gives 23.
    for (int row = 0; row < 12; ++row) rows.push_back(StarPictureName(s.File("hoshiback", 3), row));
    EXPECT_EQ(rows.front(), "data\\abc01.dat");
    EXPECT_EQ(rows[1], "data\\abc03.dat");
    EXPECT_EQ(rows.back(), "data\\abc23.dat");
}

TEST(EngineSettings, IndicesBeyondTheSlotsAreIgnored) {
    // Slot 3 is the last for palette_kiku. An index past the end is dropped on loading, and asking
    // for it gives an empty string, not an error.
    const EngineSettings s = Load({"fil:palette_kiku3=a", "fil:palette_kiku4=b", "fil:sentan10=c"});
    EXPECT_EQ(s.File("palette_kiku", 3), "a");
    EXPECT_EQ(s.File("palette_kiku", 4), "");
    EXPECT_EQ(s.File("sentan", 10), "");
}

TEST(EngineSettings, FilesAreReadRelativeToTheCurrentDirectory) {
    const auto dir = platform::fs::HomeFolder() / "settings-files";
    std::filesystem::create_directories(dir / "Sys");
    platform::fs::ScopedCurrentDirectory cd(dir);
    ASSERT_TRUE(cd.ok());

    // The folder may already hold this file from an earlier run, which would make the load below
    // succeed.
    std::filesystem::remove(dir / "Sys" / "DUDIDAR.HSN");
    EngineSettings missing;
    EXPECT_FALSE(missing.LoadParameterFile());

    const auto stored = Stored({"prm:FrameNum=24"});
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back. Binary mode keeps the shifted bytes unchanged.
    std::ofstream(dir / "Sys" / "DUDIDAR.HSN", std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()),
               static_cast<std::streamsize>(stored.size()));
    EngineSettings s;
    ASSERT_TRUE(s.LoadParameterFile());
    EXPECT_EQ(s.Int("FrameNum"), 24);

    // The longer key comes first on purpose: a lookup matching only the beginning would return
    // big.bmp for fn2_MouseCursor1.
    const auto keys =
        Stored({"fn2_MouseCursor10=big.bmp", "fn2_MouseCursor1 = cur.bmp", "fn2_Count=4"});
    std::ofstream(dir / "Sys" / "sorbel.hsn", std::ios::binary)
        .write(reinterpret_cast<const char*>(keys.data()),
               static_cast<std::streamsize>(keys.size()));
    EXPECT_EQ(LookupSettingString("fn2_MouseCursor1"), "cur.bmp");
    EXPECT_EQ(LookupSettingInt("fn2_Count"), 4);
    EXPECT_EQ(LookupSettingString("fn2_MouseCursor"), "");  // whole keys only
    // An absent key yields an empty result with number 0, so callers cannot tell it from a stored
    // 0 by the number alone.
    EXPECT_EQ(LookupSettingKey("absent").number, 0);
}
