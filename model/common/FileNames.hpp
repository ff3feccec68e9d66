// File-name helpers over path texts (UTF-8). Both "\" and "/" separate folders.
#pragma once

#include <string>

namespace model {

// Cuts the path at its last "."; `path` holds the result too.
std::string StripExt(std::string& path);
// Replaces the text from the last "." with ext (a leading "." added when missing), or appends
// it; `path` holds the result too.
std::string ChangeExt(std::string& path, std::string ext);
// The text from the last "." on, dot included; empty when there is none or a separator or ":"
// follows it.
[[nodiscard]] std::string ExtractExt(const std::string& path);
// The text after the last separator that is not the final character; empty when there is none.
[[nodiscard]] std::string FileNameOf(const std::string& path);
// folder (with a separator added when it has none at its end) + FileNameOf(path); `path` holds
// the result too.
std::string ReplaceFolder(std::string& path, const std::string& folder);

}  // namespace model
