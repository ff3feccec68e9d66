// A user "太郎" in free mode, programmes of plain shells, and a stand-in set-piece store that
// keeps each set piece as its name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/common/CommonUtilities.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/programmes/ProgramTables.hpp"
#include "tests/support/ModelTestFolder.hpp"

// A set piece in a programme file is its name (a short string of 20) and the int32 0x5E7; its
// working copy holds the same bytes.
class NameOnlySetPieces : public model::TSetPieceStore {
  public:
    // Reads the name and the mark, then makes the working copy that loading a programme has to
    // leave behind. The mark is read before ok() is asked, so one test covers both reads, and a
    // short or wrong piece gives null before any file is made.
    std::unique_ptr<model::TSorbelTama> ReadSetPiece(platform::binio::Reader& in) override {
        const std::string name = in.PStr(20);
        if (in.I32() != 0x5E7 || !in.ok()) return nullptr;
        WriteFile(model::SetPieceWorkingCopy(name), name);
        auto shell = std::make_unique<model::TSorbelTama>();
        shell->SetType(model::TTamaType::Shikake);
        shell->name = name;
        return shell;
    }
    // Takes the same bytes as ReadSetPiece, so the reader stands at the next field afterwards, but
    // writes no file.
    bool SkipSetPiece(platform::binio::Reader& in) override {
        (void)in.PStr(20);
        return in.I32() == 0x5E7 && in.ok();
    }
    bool WriteSetPiece(const std::string& name, platform::binio::Writer& out) override {
        // Checked before the first byte goes out, so a missing working copy leaves the stream
        // untouched.
        if (!std::filesystem::exists(model::SetPieceWorkingCopy(name))) return false;
        out.PStr(name, 20);
        out.I32(0x5E7);
        return true;
    }
    bool MakeWorkingCopy(const std::string& name, const std::filesystem::path& sks) override {
        if (!std::filesystem::exists(sks)) return false;
        WriteFile(model::SetPieceWorkingCopy(name), name);
        return true;
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the next step reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
};

class ProgramTest : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("太郎");
        model::SetGameMode(model::TGameMode::Free);
        // The flag is a global that loading and saving change, so a value left by an earlier test
        // must not carry over.
        model::FileFormatFlag = 1;
    }
    void TearDown() override {
        // Clears the globals a test may have set before the base class tears down its own part.
        model::SetSetPieceStore(nullptr);
        model::ProgramSokoGlobal.reset();
        model::SetGameMode(model::TGameMode::Unloaded);
        for (const auto& name : workingCopies_) {
            std::error_code ec;
            // With an error code a failed removal does not throw, and a copy the test already
            // removed is no error.
            std::filesystem::remove(model::SetPieceWorkingCopy(name), ec);
        }
        ModelFolderTest::TearDown();
    }

  public:
    // Public and static, like the helpers below, so that free functions in the test files can call
    // it without a fixture object.
    static std::unique_ptr<model::TSorbelTama> Shell(const std::string& name,
                                                     model::TTamaType type) {
        auto shell = std::make_unique<model::TSorbelTama>();
        shell->SetType(type);
        shell->SetSize(8);
        shell->name = name;
        return shell;
    }
    static std::unique_ptr<model::TProgramSorbel> Launch(const std::string& name,
                                                         model::TTamaType type, int32_t x,
                                                         int32_t time) {
        auto entry = std::make_unique<model::TProgramSorbel>();
        entry->shell = Shell(name, type);
        entry->x = x;
        entry->time = time;
        return entry;
    }
    static std::vector<uint8_t> Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // The empty braces are the end-of-stream iterator. A file that cannot be opened gives an
        // empty vector.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

  protected:
    // A set piece whose working copy exists, removed again after the test.
    void WorkingCopy(const std::string& name) {
        workingCopies_.push_back(name);
        NameOnlySetPieces::WriteFile(model::SetPieceWorkingCopy(name), name);
    }
    // For copies that the model makes during the test.
    void ForgetWorkingCopyAfterwards(const std::string& name) { workingCopies_.push_back(name); }

    std::vector<std::string> workingCopies_;
};
