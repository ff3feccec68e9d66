// A host of the engine library that is not the main program, as a script or another front end
// would be: it opens "Sorb_Dll.so" with dlopen itself, calls the exports and then either unloads
// the library or returns from main with it still loaded. Each way must end cleanly (exit 0, no
// sanitizer report).
//
//   sorb_dll_host <mode>
//     exit             SetConfiguration, then exit without unloading
//     show-exit        one show, then exit without unloading
//     unload           one show, then unload, then exit
//     two-shows        two shows in one load, then unload
//     two-shows-exit   two shows in one load, then exit without unloading
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "model/records/ShowRecords.hpp"

namespace {

using SorbelMainFn = int32_t (*)(int32_t);
using SetConfigurationFn = int32_t (*)(int32_t, int32_t, int32_t);
using SetProgramFn = int32_t (*)(ShowRequest*);

struct Mode {
    const char* name;
    int shows;
    bool unload;
};

constexpr Mode kModes[] = {
    {"exit", 0, false},     {"show-exit", 1, false},      {"unload", 1, true},
    {"two-shows", 2, true}, {"two-shows-exit", 2, false},
};

const Mode* FindMode(const char* name) {
    for (const Mode& m : kModes) {
        if (std::strcmp(m.name, name) == 0) return &m;
    }
    return nullptr;
}

template <typename Fn>
Fn Export(void* library, const char* name) {
    return reinterpret_cast<Fn>(dlsym(library, name));
}

}  // namespace

int main(int argc, char** argv) {
    const Mode* mode = argc == 2 ? FindMode(argv[1]) : nullptr;
    const char* folder = std::getenv("LUMIVAR_PROGRAM_DIR");
    if (mode == nullptr || folder == nullptr) {
        std::fprintf(stderr, "usage: LUMIVAR_PROGRAM_DIR=<folder> sorb_dll_host <mode>\n");
        return 2;
    }
    if (chdir(folder) != 0) return 2;

    // Every show closes its window after a few frames.
    const char* home = std::getenv("LUMIVAR_HOME");
    const std::string script =
        std::string(home != nullptr ? home : "/tmp") + "/host_input_" + mode->name + ".txt";
    std::ofstream(script) << "frame 3 close\n";
    setenv("LUMIVAR_INPUT_SCRIPT", script.c_str(), 1);
    setenv("LUMIVAR_VIRTUAL_CLOCK", "1", 1);

    void* library = dlopen((std::string(folder) + "/Sorb_Dll.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const auto setConfiguration = Export<SetConfigurationFn>(library, "SetConfiguration");
    const auto setProgram = Export<SetProgramFn>(library, "SetProgram");
    const auto sorbelMain = Export<SorbelMainFn>(library, "SorbelMain");
    if (setConfiguration == nullptr || setProgram == nullptr || sorbelMain == nullptr) return 1;

    setConfiguration(1, 1, 0);
    ShowRequest request;
    request.kind = 9;
    for (int i = 0; i < mode->shows; ++i) {
        setProgram(&request);
        if (sorbelMain(0) != 0) return 1;
    }
    if (mode->unload && dlclose(library) != 0) return 1;
    return 0;
}
