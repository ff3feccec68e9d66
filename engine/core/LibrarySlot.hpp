// The owner of one of the engine library's global objects. The library's load hook makes the
// object and its unload hook destroys it, in the order those hooks give. The slot itself is
// trivially destructible on purpose: the C++ runtime never destroys the object behind the
// hooks' back at process exit, when the objects it refers to (in this library or in the
// libraries it uses) may already be gone.
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <typename T>
class LibrarySlot {
  public:
    constexpr LibrarySlot() = default;
    LibrarySlot(const LibrarySlot&) = delete;
    LibrarySlot& operator=(const LibrarySlot&) = delete;

    // Destroys the object held (if any) and holds `next`.
    void Reset(std::unique_ptr<T> next = nullptr) {
        std::unique_ptr<T> old(std::exchange(object_, next.release()));
    }
    [[nodiscard]] T* get() const { return object_; }
    [[nodiscard]] explicit operator bool() const { return object_ != nullptr; }
    [[nodiscard]] T& operator*() const { return *object_; }
    [[nodiscard]] T* operator->() const { return object_; }

  private:
    T* object_ = nullptr;
};

}  // namespace engine
