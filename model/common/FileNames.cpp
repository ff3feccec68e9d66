/*
 * Works on path texts by searching back from the end for a dot or separator. Functions taking a
 * non-const string change it in place and return a copy as well; the others only read.
 */
#include "model/common/FileNames.hpp"

namespace model {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string StripExt(std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos) path.resize(dot);
    return path;
}

std::string ChangeExt(std::string& path, std::string ext) {
    // An empty ext becomes a lone dot, so "a.prg" turns into "a.".
    if (ext.empty() || ext.front() != '.') ext.insert(ext.begin(), '.');
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos) path.resize(dot);
    path += ext;
    return path;
}

std::string ExtractExt(const std::string& path) {
    // UTF-8 text: a "." or separator byte is never part of a longer character.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return {};
    // A separator after the dot means the dot belongs to a folder name: "a.b/c" has no extension.
    for (size_t i = dot + 1; i < path.size(); ++i) {
        if (IsSeparator(path[i]) || path[i] == ':') return {};
    }
    return path.substr(dot);
}

std::string FileNameOf(const std::string& path) {
    if (path.size() < 2) return {};
    // The first index tested is size - 2, so a closing separator is skipped: "a/b/" gives "b/".
    for (size_t i = path.size() - 1; i-- > 0;) {
        if (IsSeparator(path[i])) return path.substr(i + 1);
    }
    return {};
}

std::string ReplaceFolder(std::string& path, const std::string& folder) {
    std::string result = folder;
    if (result.empty() || !IsSeparator(result.back())) result += '/';
    result += FileNameOf(path);
    path = result;
    return path;
}

}  // namespace model
