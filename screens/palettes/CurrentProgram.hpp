// The programme being edited in the programme workshop (null while none is), which the
// programme-info palette describes.
#pragma once

#include <memory>

#include "model/programmes/Program.hpp"

namespace screens {

extern std::unique_ptr<model::TProgram> CurrentProgram;

}  // namespace screens
