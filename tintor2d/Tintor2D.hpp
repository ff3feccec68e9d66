// The palette-copy library: copies the colour table of one 8-bit bitmap file over the colour
// table of another, in place; the target keeps its headers and pixels.
#pragma once

#include <cstdint>

#define TINTOR2D_API __attribute__((visibility("default")))

// Paths are NUL-terminated, in the system code page (Shift-JIS), Windows style. Returns 1 when
// the target's colour table was rewritten, 0 otherwise; on 0 the target is byte for byte as it
// was (a failed write is undone as far as the file allows). Never creates or truncates the
// target. Ordinal 1.
extern "C" TINTOR2D_API int32_t tintor2(const char* source, const char* target);
