// Run-time loading of the program's own libraries, asked for by their Windows names.
// "Gradex.dll" or "Gradex" opens <program folder>/Gradex.so; exports resolve by name or through
// the ordinal table of Ordinals.hpp. A missing library or export is a null result, never a message.
#pragma once

#include <string_view>

namespace platform::library {

class Library {
  public:
    Library() = default;
    ~Library();
    Library(Library&& other) noexcept;
    Library& operator=(Library&& other) noexcept;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // A bare file name; a ".dll" extension (any case) is dropped and ".so" added. The file is
    // looked for in the program folder, matching its name case-insensitively. Names holding a
    // path separator are refused (not loaded).
    [[nodiscard]] static Library Load(std::string_view windowsName);

    [[nodiscard]] bool loaded() const { return handle_ != nullptr; }

    // Only exports of this library itself, not of the libraries it depends on; null when missing.
    [[nodiscard]] void* Symbol(const char* name) const;
    // The export listed under `ordinal` in the library's ordinal table; null when missing.
    [[nodiscard]] void* Ordinal(int ordinal) const;

    // Closes the library (dlclose); loaded() is false afterwards. Safe to call twice.
    void Unload();

  private:
    explicit Library(void* handle) : handle_(handle) {}
    void* handle_ = nullptr;
};

}  // namespace platform::library
