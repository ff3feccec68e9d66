// The programme model's side of the bridge: a TProgram read as the bridge's programme view.
#include <vector>

#include "model/bridge/EngineBridge.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSorbel.hpp"

namespace model::bridge {

ShowOutcome LaunchProgram(const TProgram& programme, ShowKind kind) {
    std::vector<ProgramLaunch> entries;
    entries.reserve(programme.entries.size());
    for (const auto& entry : programme.entries) {
        if (entry == nullptr) {
            entries.push_back({});
        } else {
            entries.push_back({entry->shell.get(), entry->x, entry->time});
        }
    }
    return LaunchProgram(ProgramShow{programme.name, programme.cdTrack, entries}, kind);
}

}  // namespace model::bridge
