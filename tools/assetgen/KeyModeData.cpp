// The text data files of the key-launch games under "data\": the key stars
// ("keyhoshiA_0.txt"), the firework sets and their presets ("hindex.txt", "dsorbel0.txt") and
// the model shells of the imitation test ("keytehon0.txt"). All are ASCII, written from fixed
// tables, so every build writes the same bytes. The rhythm timing tables follow the music and
// come with it (RhythmTracks.cpp).
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "model/records/RecordCodes.hpp"
#include "platform/core/Fs.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/KeyWidgetNames.hpp"

namespace {

using assetgen::key_widgets::kKeyStars;

constexpr int kNoStage = 999;
constexpr int kPresetSets = 30;
constexpr int kPresetStrings = 90;  // codes 11-99 name strings 9-89
constexpr int kModelSets = 6;

struct Stage {
    int colour, kind, burn, blink, brightness;
};

// Key star i: kind, size, size class and its stages (flame colours 0-5, spark colours 0-3).
struct KeyStar {
    int kind, size, sizeClass;
    std::vector<Stage> stages;
};

// The small split and split stars, which show their colour from their second stage.
bool ColourFromSecondStage(int kind) {
    return kind == records::kStarCodeKowari || kind == records::kStarCodeBunpo;
}

KeyStar MakeKeyStar(int i) {
    // Kinds in turn: plain, plain, split-tip (26), bee, ember-shedding, falling-leaf, dragon,
    // small split, split, plain.
    static constexpr std::array<int, 10> kKinds{9, 9, 26, 2, 6, 7, 12, 13, 19, 9};
    KeyStar s;
    s.kind = kKinds[static_cast<size_t>(i % 10)];
    s.sizeClass = (i / 10) % 3;
    s.size = 4 + s.sizeClass * 2;
    const int flame = i % 6;
    const int spark = (i / 6) % 4;
    const int burn = 3 + i % 5;
    switch (i % 4) {
        case 0:  // one flame colour
            s.stages = {{flame, 1, burn, 0, 7}};
            break;
        case 1:  // flame into another flame
            s.stages = {{flame, 1, burn, 0, 8}, {(flame + 2) % 6, 1, burn, 0, 6}};
            break;
        case 2:  // spark, then flame
            s.stages = {{spark, 0, burn, 0, 6}, {flame, 1, burn, 2, 7}};
            break;
        default:  // flame, spark, flame
            s.stages = {
                {flame, 1, burn, 0, 8}, {spark, 0, burn, 0, 5}, {(flame + 3) % 6, 1, burn, 4, 7}};
            break;
    }
    // The small split and split stars show their colour from a later stage.
    if (ColourFromSecondStage(s.kind) && s.stages.size() < 2) {
        s.stages.push_back({(flame + 1) % 6, 1, burn, 0, 7});
    }
    return s;
}

std::string KeyStarFile() {
    std::string text = std::to_string(kKeyStars) + "\r\n";
    std::vector<KeyStar> stars;
    for (int i = 0; i < kKeyStars; ++i) stars.push_back(MakeKeyStar(i));
    for (const KeyStar& s : stars) {
        text += "0 " + std::to_string(1 + s.sizeClass) + " " + std::to_string(s.kind) + " " +
                std::to_string(s.size) + " " + std::to_string(s.sizeClass) + "\r\n";
    }
    for (const KeyStar& s : stars) {
        for (size_t k = 0; k < 5; ++k) {
            const Stage st = k < s.stages.size() ? s.stages[k] : Stage{kNoStage, kNoStage, 0, 0, 0};
            text += std::to_string(st.colour) + " " + std::to_string(st.kind) + " " +
                    std::to_string(st.burn) + " " + std::to_string(st.blink) + " " +
                    std::to_string(st.brightness) + "\r\n";
        }
    }
    return text;
}

// Code of preset k of set s: tens and units 1-9.
int PresetCode(int s, int k) {
    const int i = (s * 7 + k * 10) % 81;
    return (i / 9 + 1) * 10 + i % 9 + 1;
}

std::string PresetIndexFile() {
    std::string text = std::to_string(kPresetSets) + "\r\n";
    for (int s = 0; s < kPresetSets; ++s) {
        for (int k = 0; k < 9; ++k) {
            char code[8];
            std::snprintf(code, sizeof code, "%s%02d", k == 0 ? "" : " ", PresetCode(s, k));
            text += code;
        }
        text += "\r\n";
    }
    return text;
}

// Key string n of the preset file: a weight for the rhythm game, a size, a kind, a position,
// three body layers of key stars (the first 16 by one digit, the others as "H" and two digits)
// and, for every other string, a tail star. Every fifth string bursts in place with "|".
std::string PresetString(int n) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto star = [](int i) {
        i %= kKeyStars;
        if (i < 16) return std::string(1, kHex[i]);
        char h[4];
        std::snprintf(h, sizeof h, "H%02d", i);
        return std::string(h);
    };
    std::string s = "I0";
    s += std::to_string(1 + n % 5);
    s += 'S';
    s += std::to_string(3 + n % 7);
    s += 'K';
    s += std::to_string(n % 11 == 3 ? 1 : (n % 13 == 5 ? 3 : 0));
    if (n % 3 == 0) {
        s += "PX0";  // random: a letter other than R or L, and its digit
    } else {
        s += n % 2 == 0 ? "PR" : "PL";
        s += std::to_string(n % 6);
    }
    for (const int i : {n * 3, n * 3 + 7, n * 3 + 13}) s += star(i);
    if (n % 2 == 1) {
        s += '@';
        s += star(n + 20);
    }
    if (n % 5 == 4) s += "|";
    return s;
}

std::string PresetStringFile() {
    std::string text = std::to_string(kPresetStrings) + "\r\n";
    for (int n = 0; n < kPresetStrings; ++n) text += PresetString(n) + "\r\n";
    return text;
}

// Model shells: key strings as the composer writes them (three layers, "@", three tail slots),
// with the stars of the current star set (0-8).
std::string ModelFile() {
    std::string text = std::to_string(kModelSets) + "\r\n";
    for (int s = 0; s < kModelSets; ++s) {
        for (int q = 0; q < 8; ++q) {
            const int a = (s + q) % 9, b = (s * 2 + q + 3) % 9, c = (q * 5 + s) % 9;
            std::string model = std::to_string(a) + std::to_string(b);
            if (q >= 2) model += std::to_string(c);
            model += "@";
            if (q >= 4) model += std::to_string((a + 4) % 9);
            if (q >= 6) model += std::to_string((b + 2) % 9);
            text += model + (q == 7 ? "\r\n" : " ");
        }
    }
    return text;
}

}  // namespace

int assetgen::key_widgets::KeyStarColourCode(int i) {
    const KeyStar s = MakeKeyStar(i);
    const Stage& st = s.stages[ColourFromSecondStage(s.kind) ? 1 : 0];
    if (st.kind == 0) return st.colour + 6;
    if (st.kind == 1) return st.colour;
    return 10;
}

namespace {

bool Write(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (platform::fs::WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end())))
        return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
    return false;
}

}  // namespace

ASSETGEN_GENERATOR(key_mode_data) {
    const std::filesystem::path data = programFolder / "data";
    bool ok = Write(data / "keyhoshiA_0.txt", KeyStarFile());
    ok = Write(data / "hindex.txt", PresetIndexFile()) && ok;
    ok = Write(data / "dsorbel0.txt", PresetStringFile()) && ok;
    ok = Write(data / "keytehon0.txt", ModelFile()) && ok;
    return ok;
}
