/*
 * Fills a folder with starting inputs for the fuzz targets, one subfolder per target name.
 * WriteSeeds passes one SeedFolder through the Add functions, which copy small files of the
 * program folder or build objects with the program's own writers and store the resulting bytes.
 * The stars are made once and shared by the star and the shell steps, so they come before both.
 * Some seeds must pass through the home folder or the free warehouse on their way; those files are
 * removed again. A source file that cannot be read is skipped or stands as empty bytes, so a
 * sparse program folder still gives seeds.
 */
#include "fuzz/seeds/SeedWriter.hpp"

#include <QImage>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/entries/FuzzEntries.hpp"
#include "model/assets/DefStarText.hpp"
#include "model/assets/StarStockFile.hpp"
#include "model/pictures/Dib.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/shells/SokoSorbel.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "model/user/UserRecord.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/RegistryFormat.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Wave.hpp"
#include "showscreens/highscore/HighScoreTable.hpp"

namespace fuzz {
namespace {
namespace stdfs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Writes seeds under root/target/name and counts them. The target string must match a name in the
// target table, since it becomes the subfolder's name.
class SeedFolder {
  public:
    // Both arguments are paths, so swapping them would still compile: the output folder comes
    // first, the program folder second.
    SeedFolder(stdfs::path root, stdfs::path programFolder)
        : root_(std::move(root)), programFolder_(std::move(programFolder)) {}

    // Creates the target's folder on demand and replaces a file of the same name. The stream is a
    // temporary, so the file is closed before the next statement.
    void Add(std::string_view target, const std::string& name, std::span<const uint8_t> bytes) {
        const stdfs::path folder = root_ / std::string(target);
        std::error_code ec;
        stdfs::create_directories(folder, ec);
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ++count_;
    }
    // A file of the program folder, named by its path there ("sys_Real.pal"); nothing when it
    // cannot be read.
    void AddFile(std::string_view target, const stdfs::path& file) {
        const auto bytes = platform::fs::ReadFile(file);
        if (!bytes) return;
        // The path is made relative by its text alone, so the file must be named through
        // programFolder_ itself. Flattening the slashes keeps namesakes apart: "sys/sorbel.hsn"
        // and "disc/sys/sorbel.hsn" become "sys_sorbel.hsn" and "disc_sys_sorbel.hsn".
        std::string name = file.lexically_relative(programFolder_).string();
        std::replace(name.begin(), name.end(), '/', '_');
        Add(target, name, *bytes);
    }
    [[nodiscard]] size_t count() const { return count_; }

  private:
    stdfs::path root_;
    stdfs::path programFolder_;
    size_t count_ = 0;
};

// An unreadable file and an empty one look the same to the caller, which suits seeds that are
// joined from several parts.
Bytes ReadOrEmpty(const stdfs::path& file) {
    auto bytes = platform::fs::ReadFile(file);
    return bytes ? std::move(*bytes) : Bytes{};
}

// ---- pictures

// The smallest picture of each folder of the program folder, up to `limit` bytes each: every
// kind of picture the generator makes (plain and packed, star rows, sprites, palettes).
std::vector<stdfs::path> SmallPictures(const stdfs::path& programFolder, uintmax_t limit) {
    // Maps a folder to the size and path of its best file so far. The map is ordered by folder, so
    // the result does not depend on the order of the walk across folders.
    std::map<stdfs::path, std::pair<uintmax_t, stdfs::path>> smallest;
    std::error_code ec;
    // The walk does not enter linked directories. An error on a single file leaves ec set, but a
    // successful increment clears it before the loop test, so that file is skipped and the walk
    // goes on; a failing increment ends it.
    for (stdfs::recursive_directory_iterator it(programFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = it->path().extension().string();
        // Extensions are compared with their case, and a ".dat" file counts as a picture just
        // inside a folder named "sorb".
        const bool picture = ext == ".bmp" || ext == ".BMP" || ext == ".pal" ||
                             (ext == ".dat" && it->path().parent_path().filename() == "sorb");
        const uintmax_t size = it->file_size(ec);
        if (!picture || ec || size > limit) continue;
        // The limit was tested above, so a folder without a fitting picture gets no entry. An
        // empty path marks a fresh entry; on equal sizes the first file met stays.
        auto& best = smallest[it->path().parent_path()];
        if (best.second.empty() || size < best.first) best = {size, it->path()};
    }
    std::vector<stdfs::path> files;
    for (const auto& [folder, best] : smallest) files.push_back(best.second);
    return files;
}

// Small pictures of every layout the platform's writer makes.
std::vector<std::pair<std::string, Bytes>> WrittenPictures() {
    namespace gdi = platform::gdi;
    std::vector<std::pair<std::string, Bytes>> pictures;
    gdi::Bitmap8 bitmap;
    // A width that is no multiple of four makes the plain layouts pad their rows: 13 pixels are
    // stored as 16 bytes.
    bitmap.width = 13;
    bitmap.height = 6;
    bitmap.colours = 16;
    for (int i = 0; i < 16; ++i) {
        // Sixteen distinct colours, from {0, 255, 40} to {240, 15, 40}, with both moving parts
        // inside a byte.
        bitmap.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(i * 16),
                                                  static_cast<uint8_t>(255 - i * 16), 40};
    }
    for (int32_t y = 0; y < bitmap.height; ++y) {
        // Row 0 is six pixels of 0, then 10, 1, 8, 15, 6, 13, 4. In the right part neighbours
        // differ by 7 modulo 16, so no run can form there.
        for (int32_t x = 0; x < bitmap.width; ++x) {
            // Runs and single pixels, so the packed form holds both kinds of record.
            bitmap.pixels.push_back(static_cast<uint8_t>(x < 6 ? y : (x * 7 + y) % 16));
        }
    }
    // The order matters: AddPictures picks entries by index, 0 as the picture to be recoloured and
    // 2 as a source of colours. New layouts belong at the end.
    const struct {
        const char* name;
        gdi::BmpWriteOptions options;
    } layouts[] = {
        {"plain_bottom_up.bmp", {gdi::BmpCompression::Rgb, gdi::BmpRowOrder::BottomUp}},
        {"plain_top_down.bmp", {gdi::BmpCompression::Rgb, gdi::BmpRowOrder::TopDown}},
        {"packed_bottom_up.bmp", {gdi::BmpCompression::Rle8, gdi::BmpRowOrder::BottomUp}},
        {"packed_top_down.bmp", {gdi::BmpCompression::Rle8, gdi::BmpRowOrder::TopDown}},
    };
    for (const auto& layout : layouts) {
        if (auto bytes = gdi::EncodeBmp8(bitmap, layout.options)) {
            pictures.emplace_back(layout.name, std::move(*bytes));
        }
    }
    gdi::Bitmap24 colour;
    colour.width = 5;
    colour.height = 3;
    // Fifteen pixels of three bytes for a picture of 5 by 3; a row of 15 bytes again needs padding
    // in the file.
    for (int i = 0; i < 15; ++i) {
        colour.rgb.insert(colour.rgb.end(), {static_cast<uint8_t>(i * 17), 80, 200});
    }
    if (auto bytes = gdi::EncodeBmp24(colour)) pictures.emplace_back("colour.bmp", *bytes);
    // The main program's own 8-bit writer.
    QImage image(9, 4, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 60));
    pictures.emplace_back("model.bmp", model::EncodeBmp8(image));
    return pictures;
}

void AddPictures(SeedFolder& seeds, const stdfs::path& programFolder) {
    // The limit equals the longest input that the target table allows these four picture targets,
    // so no copied picture is over it.
    const std::vector<stdfs::path> assets = SmallPictures(programFolder, 16384);
    const auto written = WrittenPictures();
    for (const char* target : {"crateon", "engine_picture", "model_picture", "bmp"}) {
        for (const stdfs::path& file : assets) seeds.AddFile(target, file);
        for (const auto& [name, bytes] : written) seeds.Add(target, name, bytes);
    }
    // Palette copy: the colour table of "sys\Real.pal" and of a written picture over another.
    const auto pair = [](const Bytes& source, const Bytes& target) {
        // The layout SplitTwoFiles takes apart: a little-endian 16-bit length, the first file,
        // then the second. A source of 1000 bytes starts with E8 03. The length field ends at
        // 65535, so the source must be no longer than that.
        Bytes both{static_cast<uint8_t>(source.size()), static_cast<uint8_t>(source.size() >> 8)};
        both.insert(both.end(), source.begin(), source.end());
        both.insert(both.end(), target.begin(), target.end());
        return both;
    };
    const Bytes realPal = ReadOrEmpty(programFolder / "sys" / "Real.pal");
    if (!written.empty()) {
        // Without "Real.pal" this seed is left out, while the pair of written pictures does not
        // depend on the program folder.
        if (!realPal.empty())
            seeds.Add("palette_copy", "real_pal.bin", pair(realPal, written[0].second));
        // The source is the packed bottom-up picture and the target the plain one, so the two
        // files of the pair differ in layout.
        seeds.Add("palette_copy", "written.bin", pair(written[2].second, written[0].second));
    }
}

// ---- sounds and settings

void AddSounds(SeedFolder& seeds, const stdfs::path& programFolder) {
    std::vector<int16_t> mono, stereo;
    for (int i = 0; i < 64; ++i) {
        // A sawtooth of 16 steps from -16000 to 14000, repeated four times.
        mono.push_back(static_cast<int16_t>((i % 16) * 2000 - 16000));
        // Stereo samples are interleaved, left then right: 64 frames make 128 values. The right
        // channel mirrors the left, and the largest value, 63 * 300 = 18900, fits 16 bits.
        stereo.push_back(static_cast<int16_t>(i * 300));
        stereo.push_back(static_cast<int16_t>(-i * 300));
    }
    seeds.Add("wav", "mono_22050.wav", platform::sound::EncodeWave16(1, 22050, mono));
    seeds.Add("wav", "stereo_44100.wav", platform::sound::EncodeWave16(2, 44100, stereo));
    for (const char* name : {"click.wav", "click2.wav"}) {
        seeds.AddFile("wav", programFolder / "data" / "Se" / name);
    }
}

void AddSettings(SeedFolder& seeds, const stdfs::path& programFolder) {
    seeds.AddFile("parameter_file", programFolder / "sys" / "dudidar.hsn");
    seeds.AddFile("key_file", programFolder / "sys" / "sorbel.hsn");
    // The second key file has the same name in another folder; AddFile's path-based naming stops
    // it from replacing the first.
    seeds.AddFile("key_file", programFolder / "disc" / "sys" / "sorbel.hsn");
}

// The key modes' data files as the asset generator writes them, the two preset files together
// (a little-endian uint16 length, the index, then the key strings), a replay log with a
// composer's string, a bar and the end mark, and the rhythm game's timing tables.
void AddKeyModeData(SeedFolder& seeds, const stdfs::path& programFolder) {
    const stdfs::path data = programFolder / "data";
    seeds.AddFile("key_star_file", data / "keyhoshiA_0.txt");
    const Bytes index = ReadOrEmpty(data / "hindex.txt");
    const Bytes strings = ReadOrEmpty(data / "dsorbel0.txt");
    // The same length prefix as in the palette pairs. With both files missing the seed is just the
    // two bytes 00 00, which splits into two empty files.
    Bytes both{static_cast<uint8_t>(index.size()), static_cast<uint8_t>(index.size() >> 8)};
    both.insert(both.end(), index.begin(), index.end());
    both.insert(both.end(), strings.begin(), strings.end());
    seeds.Add("preset_files", "hindex_dsorbel0.bin", both);
    // The literal is cut after \xff because a hex escape takes in all hex digits that follow:
    // joined, \xff8 would be one escape and not a byte and the character 8. The leading 3 matches
    // the three timed lines at 120, 950 and 2000.
    const std::string replay =
        "3\n120\tI03S4PR2012|\n950\t01\xff@\xff"
        "8\xff\n2000\t\n";
    seeds.Add("replay_log", "replay.txt", Bytes(replay.begin(), replay.end()));
    // Tables 0 to 4; a missing one is skipped.
    for (int p = 0; p < 5; ++p) {
        const std::string name = "mtt" + std::to_string(p) + ".txt";
        seeds.AddFile("timing_table", data / name);
    }
    // The imitation test's models, and a count claiming more sets than the file holds.
    seeds.AddFile("model_file", data / "keytehon0.txt");
    const std::string models = "9\r\n01@4 12@ 012@ 345@6 0@ 8@78 1 2\r\n";
    seeds.Add("model_file", "count_past_sets.txt", Bytes(models.begin(), models.end()));
}

// The registry's own writer: one key of every value kind, and the high-score tables as the key
// modes store them.
void AddRegistry(SeedFolder& seeds) {
    namespace format = platform::registry::format;
    format::Contents contents;
    format::Key key;
    key.path = "Software\\Lumivar\\Test";
    format::Value text;
    text.name = "Name";
    // Characters outside ASCII, a tab and a percent sign give the format's writer more than plain
    // letters to store.
    text.text = "花火\ttab%";
    format::Value dword;
    dword.name = "Count";
    dword.kind = format::Kind::Dword;
    dword.dword = 42;
    format::Value binary;
    binary.name = "Block";
    binary.kind = format::Kind::Binary;
    // The bytes include both ends of the range, 0 and 0xFF, which text could not carry as they
    // are.
    binary.bytes = {0, 1, 0xFE, 0xFF};
    key.values = {text, dword, binary};
    contents.keys.push_back(key);
    const std::string serialised = format::Serialise(contents);
    seeds.Add("registry", "values.txt",
              {reinterpret_cast<const uint8_t*>(serialised.data()), serialised.size()});

    const stdfs::path store = platform::fs::HomeFolder() / "registry.txt";
    std::error_code ec;
    // The store must start out empty, or older keys would end up in the seed. Whatever
    // "registry.txt" the home folder held is lost here, so this belongs in a home folder made for
    // the purpose.
    stdfs::remove(store, ec);
    {
        // The inner block is needed: the tables write themselves back when they are destroyed, so
        // the file may be read after the closing brace and not before.
        showscreens::HighScoreTable tables;
        for (int32_t table = 0; table < showscreens::HighScoreTable::kTableCount; ++table) {
            for (const int32_t score : {120, 75, 75, 3}) {
                // Insert runs first and returns the place of the new score, which SetName then
                // labels. The score 75 comes twice, so ties are stored too. The name is given as
                // Shift-JIS bytes, unlike the UTF-8 literals elsewhere.
                tables.SetName(table, tables.Insert(table, score), "\x89\xd4\x89\xce");  // 花火
            }
        }
    }
    seeds.Add("registry", "high_scores.txt", ReadOrEmpty(store));
    stdfs::remove(store, ec);
}

// ---- the model's files

constexpr double kNow = 45000.25;  // a date-time in 2023

void AddUserRecords(SeedFolder& seeds) {
    // Times are in days, so this user was created 30 days before kNow.
    model::UserRecord record = model::DefaultUserRecord("fuzz", kNow - 30);
    seeds.Add("user_record", "new.dat", model::EncodeUserRecord(record, kNow));
    // The same record is changed after its first form was encoded, so the second seed differs in
    // just these fields. The times lie in the past: two days for the debt, 12 and 36 hours for the
    // two events.
    record.debt = 5000;
    record.debtTime = kNow - 2;
    record.states = {1, 1, 1, 3, 4};
    record.eventTime1 = kNow - 0.5;
    record.eventTime2 = kNow - 1.5;
    record.contestResults = {-1, 80, 0, 0};
    record.fireworksQuality = 2;
    seeds.Add("user_record", "events.dat", model::EncodeUserRecord(record, kNow));
}

// The stars of the default text, or a few made here when the program folder has none.
std::vector<std::unique_ptr<model::TStar>> SeedStars(const stdfs::path& programFolder) {
    auto contents =
        model::ParseDefStarText(ReadOrEmpty(programFolder / "Default" / "DefStar1.dat"));
    std::vector<std::unique_ptr<model::TStar>> stars = std::move(contents.stars);
    int32_t id = 500;
    // These four stars are appended whether or not the default text gave any. The list is
    // therefore never empty, which the shell builders rely on when they take s[0], s.back() and an
    // index modulo s.size(). The ids run from 500 to 503 and are part of the names.
    for (const auto kind : {model::TStarType::STAR_KAKEBOSHI, model::TStarType::STAR_SAKIWARI,
                            model::TStarType::STAR_KOWARI, model::TStarType::STAR_RAI}) {
        auto star = std::make_unique<model::TStar>(id, kind, "星" + std::to_string(id));
        ++id;
        star->SetSize(5);
        // Two layers per star, so the stored form holds a list and not a single item.
        star->layers.push_back(model::TKayakuWork::Create(0, 1));
        star->layers.push_back(model::TKayakuWork::Create(1, 6));
        stars.push_back(std::move(star));
    }
    return stars;
}

void AddStarFiles(SeedFolder& seeds, const stdfs::path& programFolder,
                  const std::vector<std::unique_ptr<model::TStar>>& stars) {
    for (const char* name : {"DefStar0.dat", "DefStar1.dat", "DefStar2.dat"}) {
        seeds.AddFile("defstar_text", programFolder / "Default" / name);
    }
    std::vector<std::unique_ptr<model::TEachStar>> entries;
    std::vector<model::TEachStar*> pointers;
    // Each star gets a different stock count, 1, 2, 3 and so on, so that entries can be told
    // apart.
    int32_t count = 1;
    for (const auto& star : stars) {
        entries.push_back(std::make_unique<model::TEachStar>(*star, count++));
        // The raw pointers stay valid when entries grows, because the vector moves its unique_ptrs
        // and not the objects. Still, entries has to outlive both encode calls.
        pointers.push_back(entries.back().get());
    }
    seeds.Add("star_stock", "stock.str", model::EncodeStarStock(pointers, "fuzz", "stock.str"));
    // Cuts the list to its first two stars. Taking the minimum matters: resizing a shorter list to
    // 2 would add null pointers.
    pointers.resize(std::min<size_t>(pointers.size(), 2));
    seeds.Add("star_stock", "two.str", model::EncodeStarStock(pointers, "fuzz", "two.str"));
}

// A star-list entry counted `count` times, and the shared star its placed stars show.
std::shared_ptr<model::TStar> Enter(model::TSorbelTama& shell, const model::TStar& star,
                                    int32_t count) {
    // The entry is built from the star passed in, and the returned pointer is the entry's own.
    // Stars placed through it share one object with the list.
    shell.stars.push_back(std::make_unique<model::TEachStar>(star, count));
    return shell.stars.back()->star;
}

// Adds a placed star that shares ownership of its star, so the pointer from Enter should be passed
// on and not a fresh copy.
void Place(model::TSlot& ring, const std::shared_ptr<model::TStar>& star, model::TPoint at) {
    ring.stars.push_back(std::make_unique<model::TSorbelStar>(star, 2, at));
}

// A round shell of two layers (the outer with two rings) and a tail star.
std::unique_ptr<model::TSorbelTama> RoundShell(
    const std::vector<std::unique_ptr<model::TStar>>& s) {
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->type = model::TTamaType::Warimono;
    shell->name = "菊";
    shell->size = 8;
    shell->date = kNow;
    shell->direction = 1;
    // The counts match the placements below: star a is placed three times, star b twice. Change
    // both together.
    const auto a = Enter(*shell, *s[0], 3);
    // The modulo falls back to the first star when the list has just one: 1 % 1 is 0. The list
    // must not be empty.
    const auto b = Enter(*shell, *s[1 % s.size()], 2);
    auto inner = std::make_unique<model::TLayer>();
    inner->radius = 40;
    inner->rings.push_back(std::make_unique<model::TSlot>(40, 11, 69, 0));
    Place(*inner->rings[0], a, {40, 0});
    auto outer = std::make_unique<model::TLayer>();
    outer->radius = 100;
    // In these rings the second and third arguments lie 29 below and above the first: 100 gives 71
    // and 129, 87 gives 58 and 116. The points placed below lie at the first argument's distance
    // from the centre.
    outer->rings.push_back(std::make_unique<model::TSlot>(100, 71, 129, 0));
    outer->rings.push_back(std::make_unique<model::TSlot>(87, 58, 116, 50));
    Place(*outer->rings[0], a, {0, -100});
    Place(*outer->rings[0], b, {-100, 0});
    Place(*outer->rings[1], a, {87, 0});
    Place(*outer->rings[1], b, {-87, 0});
    shell->layers.push_back(std::move(inner));
    shell->layers.push_back(std::move(outer));
    // The tail star is a copy of its own, outside the star list, so it is not part of the counts
    // above.
    shell->tailStars.push_back(std::make_unique<model::TStar>(*s.back()));
    return shell;
}

// A flat shell of the type: one layer of one ring.
std::unique_ptr<model::TSorbelTama> FlatShell(model::TTamaType type, const char* name,
                                              const std::vector<std::unique_ptr<model::TStar>>& s) {
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->type = type;
    shell->name = name;
    // The size depends on the type: 5 for Uchidashi, 10 for the others.
    shell->size = type == model::TTamaType::Uchidashi ? 5 : 10;
    shell->angle = 3;
    const auto a = Enter(*shell, *s[2 % s.size()], 4);
    auto layer = std::make_unique<model::TLayer>();
    layer->rings.push_back(std::make_unique<model::TSlot>());
    // Places four stars, matching the count given to Enter, on a slanting line: (-60, 0), (-20,
    // 10), (20, 20) and (60, 30).
    for (int i = 0; i < 4; ++i) Place(*layer->rings[0], a, {-60 + 40 * i, 10 * i});
    shell->layers.push_back(std::move(layer));
    return shell;
}

// A set piece of five vertices: two ignition points, fuses of all three speeds, a vertex the fire
// never reaches, stars on four of them.
std::unique_ptr<model::TShikakeSorbel> SetPiece(
    const std::vector<std::unique_ptr<model::TStar>>& s) {
    auto piece = std::make_unique<model::TShikakeSorbel>();
    piece->name = "滝";
    // Again the counts follow the use: star a sits on vertices 0, 1 and 4, star b on vertex 2.
    const auto a = Enter(*piece, *s[0], 3);
    const auto b = Enter(*piece, *s[1 % s.size()], 1);
    // A reference into the piece, so the calls below build its own graph. Vertices are numbered 0
    // to 4 in the order they are added, and the later calls name them by these numbers, so a
    // vertex put in between would shift them.
    model::TShikakeData& g = piece->Graph();
    (void)g.AddVertex(-1, 100, 100, 1);
    (void)g.AddVertex(0, 200, 120, 2);
    (void)g.AddVertex(1, 320, 300, 3);
    (void)g.AddVertex(-1, 500, 400, 2);
    (void)g.AddVertex(-1, 600, 50, 2);
    (void)g.LinkVertex(2, 0, 1);
    // Vertex 4 hangs on no fuse and gets its own ignition at 150. Vertex 3 gets neither a link nor
    // an ignition, which makes it the one that never burns, and it carries no star.
    g.SetChakkaten(4, 150);
    g.SetVertexStar(0, a);
    g.SetVertexStar(1, a);
    g.SetVertexStar(2, b);
    g.SetVertexStar(4, a);
    return piece;
}

// Saves each object to disk with the program's writer, reads the bytes back and adds them as a
// seed; an object whose save fails adds none. The set piece comes before the programme because the
// programme refers to it.
void AddShellFiles(SeedFolder& seeds, const stdfs::path& out,
                   const std::vector<std::unique_ptr<model::TStar>>& stars) {
    std::vector<std::unique_ptr<model::TSorbelTama>> shells;
    shells.push_back(RoundShell(stars));
    shells.push_back(FlatShell(model::TTamaType::Pokamono, "牡丹", stars));
    shells.push_back(FlatShell(model::TTamaType::Katamono, "星型", stars));
    shells.push_back(FlatShell(model::TTamaType::Uchidashi, "打出", stars));
    // The working folder lies beside the target folders, so it has to be gone at the end or it
    // would look like one of them.
    const stdfs::path work = out / "work";
    std::error_code ec;
    stdfs::create_directories(work, ec);
    for (size_t i = 0; i < shells.size(); ++i) {
        const stdfs::path file = work / ("shell" + std::to_string(i) + ".srb");
        // The value 0x80 is the one FuzzShell passes when it loads, so writer and reader agree.
        if (shells[i]->SaveToFile(file, 0x80) == model::WriteResult::Written) {
            seeds.Add("shell", file.filename().string(), ReadOrEmpty(file));
        }
        model::TSokoSorbel stocked(*shells[i], static_cast<int32_t>(i) + 1);
        if (stocked.SaveToFolder(work) == model::WriteResult::Written) {
            // SaveToFolder chooses the file name itself, from the shell's name, so the path is
            // worked out again to find the file. The four shells need different names for that;
            // the seeds get plain numbered ones.
            const stdfs::path saved = model::PathIn(work, shells[i]->name + ".srb");
            seeds.Add("warehouse_shell", "stock" + std::to_string(i) + ".srb", ReadOrEmpty(saved));
        }
    }

    const auto piece = SetPiece(stars);
    // In the free warehouse, where a programme takes its set pieces from.
    const stdfs::path sks = model::SetPieceFilePath(model::FreeWarehouseFolder, piece->name);
    if (piece->SaveToFile(sks) == model::WriteResult::Written) {
        seeds.Add("set_piece", "piece.sks", ReadOrEmpty(sks));
    }
    const stdfs::path graph = work / "shikake1.tmp";
    if (piece->SaveGraphFile(graph) == model::WriteResult::Written) {
        // One graph file serves both readers, the main program's and the engine's, as they take
        // the same format.
        seeds.Add("model_fuse_graph", "graph.tmp", ReadOrEmpty(graph));
        seeds.Add("engine_fuse_graph", "graph.tmp", ReadOrEmpty(graph));
    }

    model::TProgram programme;
    programme.name = "夏祭り";
    programme.cdTrack = 3;
    int32_t time = 5;
    for (const auto& shell : shells) {
        // An entry owns its shell, so it is given a copy and the shells in the vector stay
        // untouched. The entries start at 5, 15, 25 and 35.
        programme.AddEntry(std::make_unique<model::TProgramSorbel>(
            std::make_unique<model::TSorbelTama>(*shell), -200 + 100 * time, time, QImage()));
        time += 10;
    }
    // The entry holds a plain shell made from the piece, under the same name. The piece itself
    // lies in the free warehouse, so its file must still be there when the programme is saved.
    auto pieceShell = std::make_unique<model::TSorbelTama>(*piece);
    programme.AddEntry(
        std::make_unique<model::TProgramSorbel>(std::move(pieceShell), 0, 90, QImage()));
    const stdfs::path prg = work / "programme.prg";
    if (programme.SaveToFile(prg) == model::WriteResult::Written) {
        seeds.Add("programme", "programme.prg", ReadOrEmpty(prg));
    }
    // The clean-up comes last, after the programme's save has had its use of the set piece's file.
    // Errors are ignored, as the seeds are already written.
    stdfs::remove_all(work, ec);
    stdfs::remove(sks, ec);
}

}  // namespace

// Runs the steps in turn and returns how many seeds were handed to Add. The home folder and the
// model's warehouse folder are used as they stand, so they must be set up before the call.
size_t WriteSeeds(const stdfs::path& programFolder, const stdfs::path& out) {
    SeedFolder seeds(out, programFolder);
    AddPictures(seeds, programFolder);
    AddSounds(seeds, programFolder);
    AddSettings(seeds, programFolder);
    AddKeyModeData(seeds, programFolder);
    AddRegistry(seeds);
    AddUserRecords(seeds);
    // Owns the stars for the two steps that follow; both take them by reference and put copies
    // into their entries.
    const auto stars = SeedStars(programFolder);
    AddStarFiles(seeds, programFolder, stars);
    AddShellFiles(seeds, out, stars);
    return seeds.count();
}

}  // namespace fuzz
