// The per-frame trace for tests (LUMIVAR_TRACE=<file>): after every frame step the engine appends
// one line of `key=value` fields, separated by single spaces, describing the state the frame left:
//
//     frame=<presents so far> showFrame=<frames in the show> ms=<engine clock>
//     scene=<scene> prev=<previous scene> sceneFrames=<frames in the scene>
//     sceneMs=<ms since the scene started> showEnded=<0|1> runMode=<n> showKind=<n>
//     sky=<sky level> background=<index> FrameNum=<n>
//
// followed by the fields the engine library adds from the simulation and the engine's own screens
// (see Engine::traceFields). The file is opened for appending when the run starts and closed when
// it ends; a path that cannot be written is ignored, and writing stops quietly at the first
// failure: the trace never changes or ends a show. Without the variable no trace exists and a
// frame pays one pointer test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Appends the library's own fields (" key=value" each, with the leading space) to a trace line.
using TraceFieldsFn = void (*)(const Engine& engine, std::string& line);

class FrameTrace {
  public:
    // The trace LUMIVAR_TRACE names; null when the variable is unset or empty, or the file cannot
    // be opened for appending.
    [[nodiscard]] static std::unique_ptr<FrameTrace> FromEnvironment();
    // Appends to `file`; null when it cannot be opened.
    [[nodiscard]] static std::unique_ptr<FrameTrace> Open(const std::filesystem::path& file);

    // Writes the line of the frame that just ended.
    void Write(const Engine& engine, TraceFieldsFn extraFields);

  private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    explicit FrameTrace(std::FILE* file) : file_(file) {}

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string line_;  // reused, so a traced frame seldom allocates
};

// Appends the engine's own fields of the trace line (no newline); `frame` is the presents so far.
void AppendFrameTraceFields(const Engine& engine, uint64_t frame, std::string& line);

// Appends " key=value".
void AppendTraceField(std::string& line, const char* key, int64_t value);

}  // namespace engine
