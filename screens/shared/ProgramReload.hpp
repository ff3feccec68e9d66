// Reading a programme whole before it is launched or opened in the workshop.
#pragma once

#include "model/programmes/Program.hpp"

namespace screens {

// TProgram::Reload; when the programme's file is gone or damaged the player is told by the
// programme's name (a file that is gone by its full path too) and false comes back, the
// programme unchanged.
[[nodiscard]] bool ReloadProgram(model::TProgram& program);

}  // namespace screens
