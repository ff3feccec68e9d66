/*
 * Checks the Library class against a real plugin next to the test program: which names load it,
 * how exports resolve by name and ordinal, and when it is unmapped. Exports come back as untyped
 * addresses that Call casts and runs. PluginMapped asks the dynamic loader itself, so the unload
 * cases do not rely on what Library reports, and the plugin's counter reveals whether a load began
 * from fresh state.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"

using platform::library::Library;

namespace {

using IntFunction = int (*)();

// Whether the plugin is mapped in this process at all (RTLD_NOLOAD never loads it).
bool PluginMapped() {
    const std::string path = (platform::fs::ProgramFolder() / "LibTestPlugin.so").string();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    // A successful dlopen adds a reference even with RTLD_NOLOAD, so without this the probe itself
    // would keep the plugin mapped.
    dlclose(handle);
    return true;
}

// The address must be non-null and belong to a function that takes nothing and returns int;
// neither is checked here.
int Call(void* function) { return reinterpret_cast<IntFunction>(function)(); }

}  // namespace

TEST(Library, WindowsNamesFindTheLibraryInTheProgramFolder) {
    // The .dll ending is optional and letter case is ignored. Each library is released at the end
    // of its pass, so every name does its own load.
    for (const char* name :
         {"LibTestPlugin.dll", "LibTestPlugin", "libtestplugin.DLL", "LIBTESTPLUGIN"}) {
        const Library library = Library::Load(name);
        EXPECT_TRUE(library.loaded()) << name;
    }
    // Names with a folder part are refused, as are empty names and the native .so ending.
    for (const char* name : {"NoSuchLibrary.dll", "", ".dll", "..\\Lumivar\\LibTestPlugin.dll",
                             "./LibTestPlugin.dll", "LibTestPlugin.so"}) {
        const Library library = Library::Load(name);
        EXPECT_FALSE(library.loaded()) << name;
        // An empty Library answers lookups with null, so callers may look up first and test the
        // result.
        EXPECT_EQ(library.Symbol("LibTestAnswer"), nullptr) << name;
        EXPECT_EQ(library.Ordinal(1), nullptr) << name;
    }
}

TEST(Library, ResolvesExportsByNameAndOrdinal) {
    const Library library = Library::Load("LibTestPlugin.dll");
    ASSERT_TRUE(library.loaded());

    void* answer = library.Symbol("LibTestAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(Call(answer), 42);
    EXPECT_EQ(library.Ordinal(1), answer);
    EXPECT_EQ(library.Ordinal(7), library.Symbol("LibTestBump"));

    EXPECT_EQ(library.Symbol("NoSuchExport"), nullptr);
    EXPECT_EQ(library.Ordinal(2), nullptr);        // not in the table
    EXPECT_EQ(library.Ordinal(9), nullptr);        // in the table, but not exported
    EXPECT_EQ(library.Symbol("malloc"), nullptr);  // an export of a dependency, not of the library
}

TEST(Library, LibraryWithoutOrdinalTableHasNoOrdinals) {
    const Library platform = Library::Load("lumivar_platform.dll");
    ASSERT_TRUE(platform.loaded());
    EXPECT_EQ(platform.Ordinal(1), nullptr);
}

TEST(Library, UnloadReallyUnloadsAndTheNextLoadStartsFresh) {
    // The checks below mean something only if no earlier test left the plugin mapped.
    ASSERT_FALSE(PluginMapped());
    {
        Library library = Library::Load("LibTestPlugin.dll");
        ASSERT_TRUE(library.loaded());
        auto bump = reinterpret_cast<IntFunction>(library.Symbol("LibTestBump"));
        ASSERT_NE(bump, nullptr);
        // The plugin's constructor sets the counter to 100, and each call adds one before
        // returning it.
        EXPECT_EQ(bump(), 101);
        EXPECT_EQ(bump(), 102);
        library.Unload();
        EXPECT_FALSE(library.loaded());
        EXPECT_EQ(library.Symbol("LibTestBump"), nullptr);
        library.Unload();  // twice is harmless
        EXPECT_FALSE(PluginMapped());
    }
    {
        const Library library = Library::Load("LibTestPlugin.dll");
        ASSERT_TRUE(library.loaded());
        // 101 and not 103: the counter was constructed again, so the first mapping was really
        // gone.
        EXPECT_EQ(Call(library.Symbol("LibTestBump")), 101);
    }
    EXPECT_FALSE(PluginMapped());  // the destructor unloads
}

TEST(Library, MovingHandsOverTheHandle) {
    Library first = Library::Load("LibTestPlugin");
    ASSERT_TRUE(first.loaded());
    Library second = std::move(first);
    EXPECT_FALSE(first.loaded());  // NOLINT(bugprone-use-after-move): moved-from is empty
    ASSERT_TRUE(second.loaded());
    EXPECT_EQ(Call(second.Symbol("LibTestAnswer")), 42);

    Library third;
    third = std::move(second);
    EXPECT_TRUE(third.loaded());
    // The plugin stayed mapped through both moves, because a move passes on the handle without
    // reloading it.
    EXPECT_TRUE(PluginMapped());
    third = Library();  // assigning over a loaded library unloads it
    EXPECT_FALSE(PluginMapped());
}
