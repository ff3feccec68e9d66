// Storing the programme of the programme workshop through the hub's save dialog.
#pragma once

#include <string>
#include <string_view>

namespace screens {

class THubLink;

// Longest programme name in Shift-JIS bytes.
inline constexpr size_t kProgramNameMaxBytes = 20;

// The programme name a save dialog's file name gives: cut before its first "." and to the
// longest programme name, never inside a double-byte character; empty when nothing is left.
[[nodiscard]] std::string ProgramSaveName(std::string_view fileName);

// The save dialog "プログラムの保存" for CurrentProgram in the programme folder (the folder chosen
// becomes the programme folder). A name longer than a programme keeps is said first (No goes
// back to the dialog); a file of that name in the chosen folder is written over only when the
// player agrees, and no other file is touched. The programme is written as name + ".PRG",
// sorted, with its length; the workshop lets it go and the shell warehouse is written. False
// when cancelled, when the name is empty or unusable, when the player does not want the file
// replaced, or when the file could not be written — then nothing is stored.
bool SaveProgramWork(THubLink& hub);

}  // namespace screens
