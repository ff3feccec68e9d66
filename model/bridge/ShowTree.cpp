/*
 * Fills the request, entry and launch records of one show and links them by pointers into the
 * tree's own members. Shell records and converted texts are kept in the tree for as long as those
 * pointers are used.
 */
#include "model/bridge/ShowTree.hpp"

#include "platform/core/Text.hpp"

namespace model::bridge {

namespace {

void StoreText(std::vector<char>& store, std::string_view utf8) {
    const std::string cp932 = platform::text::ToCp932(utf8);
    // Replacing the text may move the buffer, so the setters take its address again after each
    // call.
    store.assign(cp932.begin(), cp932.end());
    store.push_back('\0');
}

}  // namespace

ShowTree::ShowTree(ShowKind kind, size_t launchCount) : launchCount_(launchCount) {
    if (launchCount > 0) launches_ = std::make_unique<tagSorbel[]>(launchCount);
    entry_.numberLaunch = static_cast<int32_t>(launchCount);
    entry_.pLaunch = launches_.get();
    request_.numberEntry = 1;
    request_.pEntry = &entry_;
    request_.reserved = 0;
    request_.kind = static_cast<int32_t>(kind);
}

void ShowTree::SetAuthor(std::string_view utf8) {
    StoreText(author_, utf8);
    entry_.author = author_.data();
}

void ShowTree::SetTitle(std::string_view utf8) {
    StoreText(title_, utf8);
    entry_.title = title_.data();
}

bool ShowTree::SetShell(size_t i, TSorbelTama* shell) {
    if (i >= launchCount_) return false;
    std::unique_ptr<ShellRecord> record = BuildShellRecord(shell);
    if (record == nullptr) return false;
    launches_[i].pTama = record->get();
    // Moving the unique_ptr leaves the record where it is, so pTama stays valid.
    shells_.push_back(std::move(record));
    return true;
}

}  // namespace model::bridge
