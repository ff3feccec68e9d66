/*
 * Holds the process's single state and generator, handed out by reference.
 */
#include "opening/OpeningState.hpp"

namespace opening {
namespace {

OpeningState g_state;
OpeningRandom g_random;

}  // namespace

OpeningState& State() { return g_state; }
OpeningRandom& Random() { return g_random; }

}  // namespace opening
