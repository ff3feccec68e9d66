// The record tree of one show: the request, its one entry, the launch array and a shell record
// per launch, with the entry's texts in Shift-JIS. Everything stays at its address until the tree
// is destroyed, which frees it all; the engine and the evaluation library only borrow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/bridge/ShellRecord.hpp"
#include "model/records/ShowRecords.hpp"

namespace model {
class TSorbelTama;
}

namespace model::bridge {

class ShowTree {
  public:
    // One entry of `launchCount` zeroed launches; the request names that entry.
    ShowTree(ShowKind kind, size_t launchCount);
    ShowTree(const ShowTree&) = delete;
    ShowTree& operator=(const ShowTree&) = delete;

    [[nodiscard]] ShowRequest* Request() { return &request_; }
    [[nodiscard]] ShowEntry& Entry() { return entry_; }
    [[nodiscard]] size_t LaunchCount() const { return launchCount_; }
    [[nodiscard]] tagSorbel& Launch(size_t i) { return launches_[i]; }

    void SetMusic(int32_t track) { entry_.music = track; }
    // NUL-terminated Shift-JIS copies of UTF-8 texts, held by the tree.
    void SetAuthor(std::string_view utf8);
    void SetTitle(std::string_view utf8);

    // Builds the record of the shell into launch i (pTama). False, with pTama left 0, for no
    // shell or a shell without stars.
    bool SetShell(size_t i, TSorbelTama* shell);

  private:
    ShowRequest request_;
    ShowEntry entry_;
    size_t launchCount_ = 0;
    std::unique_ptr<tagSorbel[]> launches_;
    std::vector<std::unique_ptr<ShellRecord>> shells_;
    std::vector<char> author_;
    std::vector<char> title_;
};

}  // namespace model::bridge
