// A user "太郎" in free mode, and the asset's globals reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/assets/Asset.hpp"
#include "model/assets/MarketList.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "platform/core/Text.hpp"
#include "tests/support/ModelTestFolder.hpp"

// Base for the stock and warehouse tests. It puts the model's process-wide state into a known
// form, and its static helpers build stars and stock entries and move raw bytes in and out of
// files.
class AssetTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("太郎");
        model::SetGameMode(model::TGameMode::Free);
    }
    // These globals outlive a test, so what one test leaves in them would leak into the next.
    void TearDown() override {
        model::SetGameMode(model::TGameMode::Unloaded);
        for (auto& list : model::StarViewLists) list.clear();
        // Tests install lambdas that capture their locals by reference, which are gone once the
        // test body returns.
        model::StarStockViewsChanged = nullptr;
        model::MarketList.reset();
        model::ProgramSokoGlobal.reset();
        // A TAsset installs itself as this link, and the tests keep theirs on the stack.
        model::SetShellAssetLink(nullptr);
        ModelFolderTest::TearDown();
    }

  public:
    // A star of a kind with one layer per stored layer slot of the kind.
    static std::unique_ptr<model::TStar> Star(int32_t id, model::TStarType kind, int32_t size,
                                              const std::string& name, int32_t colour = 4) {
        auto star = std::make_unique<model::TStar>(id, kind, name);
        star->SetSize(size);
        auto layer = model::TKayakuWork::Create(0, colour);
        layer.SetBlink(2);
        star->layers.push_back(layer);
        return star;
    }
    static std::unique_ptr<model::TEachStar> Entry(const model::TStar& star, int32_t count) {
        return std::make_unique<model::TEachStar>(star, count);
    }

    // Returns the whole file unchanged; a file that cannot be opened gives an empty vector.
    static std::vector<uint8_t> Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Creates missing parent folders and replaces existing content. The stream is a temporary that
    // closes at the end of its statement, so the file is complete on return.
    static void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // UTF-8 text written as Shift-JIS.
    static void WriteText(const std::filesystem::path& path, const std::string& utf8) {
        const std::string cp932 = platform::text::ToCp932(utf8);
        Write(path, {cp932.begin(), cp932.end()});
    }
};
