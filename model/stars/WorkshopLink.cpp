/*
 * Defines the shared size of the open shell, initially none.
 */
#include "model/stars/WorkshopLink.hpp"

namespace model {

std::optional<int32_t> WorkTamaSize;

}  // namespace model
