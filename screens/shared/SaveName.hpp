// The name a save dialog gives a work, and the questions a save asks before it writes: a name cut
// to what the work keeps, and files the save would write over or remove, each named by its full
// path.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/FileDialogs.hpp"

namespace screens {

// A save dialog's file name (UTF-8, without folder) before its first ".".
[[nodiscard]] std::string_view SaveStemOf(std::string_view fileName);

// The work's name from a save dialog's file name: SaveStemOf cut to `maxBytes` Shift-JIS bytes,
// never inside a double-byte character; empty when nothing is left.
[[nodiscard]] std::string SaveNameOf(std::string_view fileName, size_t maxBytes);

// When the `typed` name is longer than the `kept` name it gave, asks before anything is written
// (caption "名前の長さ", Yes/No): the typed name, the longest name the work keeps, and the name
// it will be saved under. True to save under `kept` (also when nothing was cut); false to go
// back to the save dialog.
[[nodiscard]] bool AcceptKeptName(std::string_view typed, const std::string& kept, size_t maxBytes);

// A save dialog as a screen shows it; nullopt when cancelled.
using AskSavePathFn =
    std::function<std::optional<std::filesystem::path>(const platform::forms::FileDialogRequest&)>;

class THubLink;

// The hub's save dialog, the tool windows lowered below it while it is open.
[[nodiscard]] AskSavePathFn HubSaveDialog(THubLink& hub);

// The name typed for a chosen file: its file name before the first ".".
[[nodiscard]] std::string TypedStemOf(const std::filesystem::path& file);

// Shows the save dialog until the player takes the name it gives: `typedName` gives the name
// typed for a chosen file, `name` becomes it cut to `maxBytes`, and a cut name is asked about
// (AcceptKeptName); No shows the dialog again in the chosen folder with the file name typed.
// The chosen file, or nullopt when the dialog was cancelled.
[[nodiscard]] std::optional<std::filesystem::path> AskSaveName(
    platform::forms::FileDialogRequest request, const AskSavePathFn& ask,
    const std::function<std::string(const std::filesystem::path&)>& typedName, size_t maxBytes,
    std::string& name);

// Asks (caption "上書きの確認", Yes/No, warning icon) before a save writes over `target` (when
// `overwrite`) and removes the files `removed`, each named by its full path. True, without a
// question, when there is nothing to write over or remove; else true only for Yes.
[[nodiscard]] bool AgreeToReplace(const std::string& name, const std::filesystem::path& target,
                                  bool overwrite,
                                  const std::vector<std::filesystem::path>& removed = {});

}  // namespace screens
