// Forced release of an engine-owned object (off-screen surfaces and the like).
#pragma once

namespace engine {

// Empties an owning reference (std::unique_ptr or any owner with reset()), destroying the object;
// nothing happens when it is already empty. Engine objects are never shared - each has exactly
// one owner - so a single release destroys the object, which is what a release repeated until
// the count reaches zero comes to.
template <class Owner>
void ReleaseComObject(Owner& reference) {
    if (reference) reference.reset();
}

}  // namespace engine
