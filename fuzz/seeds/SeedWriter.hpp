// The seed inputs of every fuzz target, made by the project's own writers (shells, set pieces,
// programmes, star files, the user record, the registry, pictures and sounds) and taken from the
// files the asset generator put into the program folder.
#pragma once

#include <filesystem>

namespace fuzz {

// Writes each target's seeds into out/<target name>/ (folders created as needed). Call after
// fuzz::Prepare(): the model's writers use the user and folders it set up. Picture, sound,
// settings and default-star seeds come from `programFolder` (those missing are skipped). Returns
// the number of files written.
size_t WriteSeeds(const std::filesystem::path& programFolder, const std::filesystem::path& out);

}  // namespace fuzz
