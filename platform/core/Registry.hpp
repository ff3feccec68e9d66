// The settings store that stands in for the registry under HKEY_LOCAL_MACHINE.
//
// Keys are paths with "\" between components ("Software\\TESSAVANT\\..."); key paths and value
// names are UTF-8 and compare case-insensitively (ASCII letters). A key exists once it or a key
// below it was created. Values are strings (UTF-8), 32-bit DWORDs or binary blocks.
//
// Buffer sizes count bytes as the callers' buffers do: a string needs its Shift-JIS
// (CP932) length plus the terminating NUL (a character CP932 lacks counts as one byte, the '?'
// it would become).
//
// Storage: one text file, HomeFolder()/registry.txt, read on every call and rewritten atomically
// on every change (the format is described in RegistryFormat.hpp). A file that cannot be read as a
// registry is moved aside to registry.txt.corrupt-<n> and the registry reads as empty.
// Thread-safe within the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

enum class Status {
    Ok,
    NoKey,           // the key does not exist
    NoValue,         // the key exists, the value does not
    BufferTooSmall,  // the value is larger than the caller's buffer; the output is untouched
    WrongType,       // the value is of another kind
    Failed,          // the store could not be read
};

// Outputs are changed only when the result is Ok.
[[nodiscard]] Status QueryString(std::string_view key, std::string_view name, std::string& out,
                                 size_t bufferSize);
[[nodiscard]] Status QueryDword(std::string_view key, std::string_view name, uint32_t& out);
[[nodiscard]] Status QueryBinary(std::string_view key, std::string_view name,
                                 std::vector<uint8_t>& out, size_t bufferSize);
// The number of bytes a query of the value needs, of any kind (string: CP932 length + 1).
[[nodiscard]] Status QuerySize(std::string_view key, std::string_view name, size_t& size);

[[nodiscard]] bool KeyExists(std::string_view key);

// The file the store lives in; every change replaces it (see fs::StampOf).
[[nodiscard]] std::filesystem::path StoreFile();

// Writers create the key (and its parents) when needed; false when the store cannot be written
// or the key path is empty. A value keeps the spelling of its first write.
bool CreateKey(std::string_view key);
bool SetString(std::string_view key, std::string_view name, std::string_view value);
bool SetDword(std::string_view key, std::string_view name, uint32_t value);
bool SetBinary(std::string_view key, std::string_view name, std::span<const uint8_t> value);
// False when the value did not exist or the store cannot be written.
bool DeleteValue(std::string_view key, std::string_view name);

}  // namespace platform::registry
