// Settings: the engine's parameter file ("sys\dudidar.hsn") and key file ("sys\sorbel.hsn"), and
// the registry file with the high-score tables that the key modes keep in it.
#include <string>
#include <string_view>

#include "engine/settings/DataPaths.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/settings/SettingKeys.hpp"
#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/RegistryFormat.hpp"
#include "showscreens/highscore/HighScoreTable.hpp"

namespace fuzz {
namespace stdfs = std::filesystem;

void FuzzParameterFile(std::span<const uint8_t> data) {
    InputScope scope;
    settings::EngineSettings engineSettings;
    engineSettings.LoadParameterBytes(data);
    // Every key the engine asks for, at its first and last slot.
    for (const settings::IndexedKey& key : settings::IndexedIntKeys()) {
        (void)engineSettings.Int(key.name, 0);
        (void)engineSettings.Int(key.name, key.slots - 1);
    }
    for (const settings::IndexedKey& key : settings::IndexedFileKeys()) {
        (void)engineSettings.File(key.name, 0);
        (void)engineSettings.File(key.name, key.slots - 1);
    }
    (void)settings::StarPictureName(engineSettings.File("hoshi", 0), 3);
}

void FuzzKeyFile(std::span<const uint8_t> data) {
    InputScope scope;
    for (const char* key : {"fn2_MouseCursor0", "fn2_MouseCursor1", "fn2_MouseCursor9", ""}) {
        (void)settings::LookupSettingKeyIn(data, key);
    }
}

void FuzzRegistry(std::span<const uint8_t> data) {
    InputScope scope;
    namespace registry = platform::registry;
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    const auto contents = registry::format::Parse(text);
    if (!contents) return;  // the store would set it aside and read nothing
    (void)registry::format::Parse(registry::format::Serialise(*contents));

    // The same bytes as the store's file, read through the store by the high-score tables.
    const stdfs::path home = platform::fs::HomeFolder();
    (void)WriteScratch("registry.txt", data);
    std::error_code ec;
    stdfs::rename(ScratchFolder() / "registry.txt", home / "registry.txt", ec);
    // Built once: the tables write themselves back when they go, at the end of the run.
    static showscreens::HighScoreTable tables;
    tables.Read();
    uint32_t dword = 0;
    (void)registry::QueryDword(settings::kProductKey, "HighScore0", dword);

    // An unreadable file was moved aside; neither it nor the file stays for the next input.
    for (stdfs::directory_iterator it(home, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("registry.txt", 0) == 0) {
            std::error_code ignored;
            stdfs::remove(it->path(), ignored);
        }
    }
}

}  // namespace fuzz
