/*
 * Defines the single owning pointer to the edited programme, initially null.
 */
#include "screens/palettes/CurrentProgram.hpp"

namespace screens {

std::unique_ptr<model::TProgram> CurrentProgram;

}  // namespace screens
