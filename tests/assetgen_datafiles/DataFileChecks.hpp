// One check for each family of generated data file: the file is handed to the reader the game
// uses on it, and whatever the reader rejected, dropped or left unread is described. An empty
// answer means the game reads the whole file.
#pragma once

#include <string>
#include <string_view>

namespace datafiles {

// "Default\DefStar*.dat": ParseDefStarText; every line belongs to a star read, there is one
// star of each kind 1-12, and "Default\GameStar" holds a picture of each layered star only.
[[nodiscard]] std::string CheckDefStarText(std::string_view file);
// "sys\dudidar.hsn": EngineSettings; every setting line holds its value after the load.
[[nodiscard]] std::string CheckParameterFile(std::string_view file);
// "sys\sorbel.hsn": every key line is what a lookup of its key finds.
[[nodiscard]] std::string CheckKeyFile(std::string_view file);
// "sys\Real.pal": the colour table the thumbnails take, 256 entries.
[[nodiscard]] std::string CheckRealPalette(std::string_view file);
// The films' palette: exactly the 256 four-byte entries the control panel reads.
[[nodiscard]] std::string CheckFilmPalette(std::string_view file);
// A film's list: ParseStreamList; every group line read and its picture present.
[[nodiscard]] std::string CheckStreamList(std::string_view file);
// "Default\t0.srb": the owner header and TSorbelTama::LoadFromStream, to the last byte.
[[nodiscard]] std::string CheckShellFile(std::string_view file);
// "data\keyhoshiA_0.txt": ParseKeyStarFile keeps every star and uses every field.
[[nodiscard]] std::string CheckKeyStarFile(std::string_view file);
// "data\hindex.txt" with "data\dsorbel0.txt": every set's row and every preset's key string.
[[nodiscard]] std::string CheckPresetFiles(std::string_view indexFile);
// "data\keytehon0.txt": ReadModelSet reads every set whole.
[[nodiscard]] std::string CheckModelFile(std::string_view file);
// "data\mtt*.txt": MusicTimingTable reads every window.
[[nodiscard]] std::string CheckTimingTable(std::string_view file);

}  // namespace datafiles
