// A child process writes one file over and over, alternating between two versions, and is killed
// (SIGKILL) after a random delay; the file must then read back whole as one of the two versions.
// Repeated for the user record, a shell, the star stock, a programme, a set piece and the
// registry. What an interrupted write may leave beside the file is its unfinished temporary
// (".part"), which no reader lists.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "model/assets/Asset.hpp"
#include "model/assets/StarStockFile.hpp"
#include "model/programmes/Program.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserRecord.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/RegistryFormat.hpp"
#include "tests/support/ModelTestFolder.hpp"

namespace {
namespace stdfs = std::filesystem;

// Kills per writer.
constexpr int kKills = 30;
constexpr double kNow = 45000.5;  // a date-time in 2023

// One kind of file under test. The two functions must agree on the version number: what write
// stores for 0 or 1, read has to recover from the file as that same number.
struct WriterCase {
    std::string name;
    stdfs::path file;
    std::function<bool(int version)> write;
    // The version the file holds, or nullopt when it does not read back whole.
    std::function<std::optional<int>()> read;
};

model::TStar Star(int32_t id) {
    model::TStar star(id, model::TStarType::STAR_KAKEBOSHI, "星" + std::to_string(id));
    star.SetSize(5);
    star.layers.push_back(model::TKayakuWork::Create(0, 1));
    return star;
}

// A flat shell of one star counted 100 + version times and placed 300 times: a file of some
// kilobytes, so a write takes a while.
std::unique_ptr<model::TSorbelTama> Shell(int version) {
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->type = model::TTamaType::Pokamono;
    shell->name = "牡丹";
    shell->size = 10;
    // The two versions differ here alone, 300 stars against 301; the reader takes 300 off the
    // total to get the version back.
    shell->stars.push_back(std::make_unique<model::TEachStar>(Star(7), 300 + version));
    auto layer = std::make_unique<model::TLayer>();
    layer->rings.push_back(std::make_unique<model::TSlot>());
    // Lays the stars out 40 to a row, so star 85 sits at column 5 of row 2.
    for (int i = 0; i < 300; ++i) {
        layer->rings[0]->stars.push_back(std::make_unique<model::TSorbelStar>(
            shell->stars[0]->star, 2, model::TPoint{i % 40, i / 40}));
    }
    shell->layers.push_back(std::move(layer));
    return shell;
}

// Supplies a user and the free game mode for the writers, and the kill loop they all share.
// Teardown leaves the mode before the base class cleans up, the reverse of the set-up order.
class SaveInterruption : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("太郎");
        model::SetGameMode(model::TGameMode::Free);
    }
    void TearDown() override {
        model::SetGameMode(model::TGameMode::Unloaded);
        ModelFolderTest::TearDown();
    }

    // Every file beside the target that starts with its name is the target or a temporary.
    static void ExpectOnlyTargetAndTemporaries(const stdfs::path& file) {
        const std::string stem = file.filename().string();
        for (const auto& entry : stdfs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            // Skips the target and files of other names. Any other name that begins with the
            // target's must end in .part, so a set-aside registry copy would fail the test.
            if (name.rfind(stem, 0) != 0 || name == stem) continue;
            EXPECT_TRUE(name.size() > 5 && name.ends_with(".part")) << name;
        }
    }

    // First proves that both versions survive a normal write and read, and times the writes. It
    // then repeatedly forks a writer, kills it and reads the file. The file may hold either
    // version, but it must always be readable.
    void KillWhileWriting(const WriterCase& c) {
        SCOPED_TRACE(c.name);
        // Both versions write and read back, and the file starts as version 0.
        const auto start = std::chrono::steady_clock::now();
        // Writing 1 and then 0 gives two writes to time and leaves version 0 in place for the
        // first check.
        ASSERT_TRUE(c.write(1));
        ASSERT_TRUE(c.write(0));
        // Half of the time for both writes is the average for one, which scales the kill delays to
        // the speed of the machine.
        const auto writeTime = (std::chrono::steady_clock::now() - start) / 2;
        ASSERT_EQ(c.read(), 0);
        ASSERT_TRUE(c.write(1));
        ASSERT_EQ(c.read(), 1);
        ASSERT_TRUE(c.write(0));

        // Kills fall anywhere in the child's first three writes: while it encodes, writes the
        // temporary file, flushes it or renames it.
        const auto span = std::chrono::duration_cast<std::chrono::microseconds>(writeTime * 3);
        // A fixed seed keeps the random sequence the same between runs; the delays still vary with
        // the measured write time.
        std::mt19937 random(20240611);
        // The upper bound is at least 1000 microseconds, so very quick writes still leave a useful
        // range: a span of 120 gives delays from 0 to 1000.
        std::uniform_int_distribution<int64_t> delay(0, std::max<int64_t>(span.count(), 1000));
        for (int k = 0; k < kKills; ++k) {
            // The child works on its own copy of the memory, so the changes its writer makes to
            // captured objects do not reach the parent. They share just the files on disk.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The loop has no exit, so the child cannot return into the test framework and run
                // the remaining tests a second time. It starts with version 1 and then alternates.
                for (int i = 1;; ++i) (void)c.write(i % 2);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            // Waiting collects the killed child and guarantees that it has stopped writing before
            // the file is read.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const std::optional<int> version = c.read();
            // No version means the file was missing, unreadable or incomplete. The assertion stops
            // at the first such kill, leaving the file as it was found.
            ASSERT_TRUE(version.has_value()) << "a torn file after kill " << k;
            EXPECT_TRUE(*version == 0 || *version == 1) << *version;
        }
        ExpectOnlyTargetAndTemporaries(c.file);
        // Whatever was left behind, the next write replaces the file.
        ASSERT_TRUE(c.write(1));
        EXPECT_EQ(c.read(), 1);
    }
};

TEST_F(SaveInterruption, UserRecord) {
    model::UserRecord record = model::DefaultUserRecord("太郎", kNow);
    KillWhileWriting({"user record", model::UserDataPath,
                      [&](int v) {
                          // The version travels in the money field: 1001 in the file reads back as
                          // version 1.
                          record.money = 1000 + v;
                          return model::SaveUserRecord(record, kNow) == model::WriteResult::Written;
                      },
                      []() -> std::optional<int> {
                          const auto bytes = platform::fs::ReadFile(model::UserDataPath);
                          if (!bytes) return std::nullopt;
                          const auto read = model::DecodeUserRecord(*bytes, kNow);
                          if (!read) return std::nullopt;
                          return read->money - 1000;
                      }});
}

TEST_F(SaveInterruption, Shell) {
    const stdfs::path file = model::FreeWarehouseFolder / "牡丹.srb";
    // Both shells are built beforehand, so the child's loop spends its time on saving and the
    // kills are more likely to land there.
    const std::unique_ptr<model::TSorbelTama> shells[] = {Shell(0), Shell(1)};
    KillWhileWriting(
        {"shell", file,
         [&](int v) { return shells[v]->SaveToFile(file, 0x80) == model::WriteResult::Written; },
         [&]() -> std::optional<int> {
             model::TSorbelTama shell;
             if (!shell.LoadByName(file, 0x80)) return std::nullopt;
             return shell.TotalStarCount() - 300;
         }});
}

TEST_F(SaveInterruption, StarStock) {
    model::TAsset asset(kNow);
    for (int32_t id = 1; id <= 40; ++id) {
        (void)asset.AddEachStar(std::make_unique<model::TEachStar>(Star(id), 5));
    }
    // Points at an entry held by the stock, so the writer below changes the stock itself. The
    // pointer relies on the stock outliving the writer and on no entries being removed.
    model::TEachStar* first = asset.Entries().front();
    KillWhileWriting({"star stock", model::FreeStarPath,
                      [&](int v) {
                          // Replaces the count of 5 given above; the first entry alone carries the
                          // version, 10 or 11, while the other 39 stay the same.
                          first->count = 10 + v;
                          return asset.SaveStarFile(model::FreeStarPath) ==
                                 model::WriteResult::Written;
                      },
                      []() -> std::optional<int> {
                          const auto read = model::ReadStarStockFile(model::FreeStarPath);
                          // Getting some entries back is not enough: a stock that reports itself
                          // incomplete or holds fewer than 40 entries counts as torn.
                          if (!read || !read->complete() || read->entries.size() != 40) {
                              return std::nullopt;
                          }
                          return read->entries.front()->count - 10;
                      }});
}

TEST_F(SaveInterruption, Programme) {
    const stdfs::path file = model::FreeProgramFolder / "夏祭り.prg";
    model::TProgram programmes[2];
    for (int v = 0; v < 2; ++v) {
        programmes[v].name = "夏祭り";
        // Version 0 has three entries and version 1 has four, so here the versions differ in
        // length, and the reader gets the version by subtracting 3 from the entry count.
        for (int i = 0; i < 3 + v; ++i) {
            programmes[v].AddEntry(
                std::make_unique<model::TProgramSorbel>(Shell(0), 10 * i, 5 * i, QImage()));
        }
    }
    KillWhileWriting(
        {"programme", file,
         [&](int v) { return programmes[v].SaveToFile(file) == model::WriteResult::Written; },
         [&]() -> std::optional<int> {
             model::TProgram read;
             if (!read.Load(file)) return std::nullopt;
             return static_cast<int>(read.entries.size()) - 3;
         }});
}

TEST_F(SaveInterruption, SetPiece) {
    const stdfs::path file = model::SetPieceFilePath(model::FreeWarehouseFolder, "滝");
    model::TShikakeSorbel pieces[2];
    for (int v = 0; v < 2; ++v) {
        pieces[v].name = "滝";
        pieces[v].stars.push_back(std::make_unique<model::TEachStar>(Star(9), 20 + v));
        model::TShikakeData& graph = pieces[v].Graph();
        (void)graph.AddVertex(-1, 20, 20, 2);
        // Builds a chain in which each vertex names the one before it, starting from the vertex
        // added with -1. Vertex 10 lies at 50, 47. The 200 vertices give the file some bulk.
        for (int i = 1; i < 200; ++i) (void)graph.AddVertex(i - 1, 20 + 3 * i, 20 + (i % 7) * 9, 2);
        // Every fourth vertex takes the star, from 0 to 196, which makes 50 of them.
        for (int i = 0; i < 200; i += 4) graph.SetVertexStar(i, pieces[v].stars[0]->star);
    }
    KillWhileWriting(
        {"set piece", file,
         [&](int v) { return pieces[v].SaveToFile(file) == model::WriteResult::Written; },
         [&]() -> std::optional<int> {
             model::TShikakeSorbel read;
             // The check for an empty list must come before the first star is used below; a piece
             // without stars counts as not read back.
             if (!read.LoadByName(file) || read.stars.empty()) return std::nullopt;
             return read.stars[0]->count - 20;
         }});
}

TEST_F(SaveInterruption, Registry) {
    namespace registry = platform::registry;
    const stdfs::path file = platform::fs::HomeFolder() / "registry.txt";
    const std::string key = "Software\\Lumivar\\Interruption";
    // The block is the same in both versions; it is there to make each registry write larger.
    const std::vector<uint8_t> block(4096, 0x5A);
    KillWhileWriting({"registry", file,
                      [&](int v) {
                          // These are two separate writes of the store, with the version last. A
                          // kill between them leaves the previous version number beside an
                          // identical block, which still reads as a whole file.
                          return registry::SetBinary(key, "Block", block) &&
                                 registry::SetDword(key, "Version", static_cast<uint32_t>(v));
                      },
                      [&]() -> std::optional<int> {
                          // Read without the store, which would set an unreadable file aside.
                          const auto bytes = platform::fs::ReadFile(file);
                          if (!bytes) return std::nullopt;
                          const auto contents = registry::format::Parse(std::string_view(
                              reinterpret_cast<const char*>(bytes->data()), bytes->size()));
                          if (!contents) return std::nullopt;
                          for (const auto& k : contents->keys) {
                              for (const auto& value : k.values) {
                                  // Matches by value name in whichever key comes first. The parent
                                  // has stored a version before the first kill, so finding none
                                  // means that data was lost.
                                  if (value.name == "Version") return static_cast<int>(value.dword);
                              }
                          }
                          return std::nullopt;
                      }});
}

}  // namespace
