/*
 * Builds one text line of key=value fields from the engine's state and appends it to a trace file.
 * Opening can fail, which gives a null pointer the caller has to test; Write then refills one line
 * buffer per call with the engine's fields, the caller's extra fields and a newline.
 */
#include "engine/core/FrameTrace.hpp"

#include <charconv>
#include <cstdlib>

#include "engine/core/EngineGlobals.hpp"

namespace engine {

std::unique_ptr<FrameTrace> FrameTrace::FromEnvironment() {
    const char* file = std::getenv("LUMIVAR_TRACE");
    if (file == nullptr || *file == '\0') return nullptr;
    return Open(file);
}

// Append mode keeps the lines of earlier runs.
std::unique_ptr<FrameTrace> FrameTrace::Open(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (f == nullptr) return nullptr;
    return std::unique_ptr<FrameTrace>(new FrameTrace(f));
}

// The space goes in only when the line already holds text, so "frame=7" opens a line and "
// scene=100" follows it.
void AppendTraceField(std::string& line, const char* key, int64_t value) {
    if (!line.empty()) line += ' ';
    line += key;
    line += '=';
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error == std::errc()) line.append(digits, end);
}

void AppendFrameTraceFields(const Engine& e, uint64_t frame, std::string& line) {
    const EngineValues& v = Values();
    AppendTraceField(line, "frame", static_cast<int64_t>(frame));
    AppendTraceField(line, "showFrame", e.framesInShow);
    const uint32_t now = EngineElapsed();
    AppendTraceField(line, "ms", now);
    AppendTraceField(line, "scene", e.scene);
    AppendTraceField(line, "prev", e.previousScene);
    AppendTraceField(line, "sceneFrames", e.framesInScene);
    // Cutting the difference to 32 bits keeps it right across a clock wrap: a start of 0xFFFFFFF0
    // and a now of 0x10 give 32.
    AppendTraceField(line, "sceneMs", static_cast<uint32_t>(now - e.sceneStartTime));
    AppendTraceField(line, "showEnded", e.showEnded);
    AppendTraceField(line, "runMode", v.RunMode);
    AppendTraceField(line, "showKind", v.ShowKind);
    AppendTraceField(line, "sky", v.SkyLevel);
    AppendTraceField(line, "background", v.BackgroundIndex);
    AppendTraceField(line, "FrameNum", e.FrameNum);
}

// Once a failed write has dropped the file, later calls return at the first test.
void FrameTrace::Write(const Engine& e, TraceFieldsFn extraFields) {
    if (!file_) return;
    const uint64_t frame = e.display ? e.display->presentedFrames() : 0;
    line_.clear();
    AppendFrameTraceFields(e, frame, line_);
    if (extraFields != nullptr) extraFields(e, line_);
    line_ += '\n';
    // Flushed every frame, so a show that crashes or is cut off still leaves its frames.
    if (std::fwrite(line_.data(), 1, line_.size(), file_.get()) != line_.size() ||
        std::fflush(file_.get()) != 0) {
        file_.reset();  // a full disk or a vanished file ends the trace, never the show
    }
}

}  // namespace engine
