#include "platform/media/AlsaQuiet.hpp"

#include <dlfcn.h>

namespace platform::media {
namespace {

// snd_lib_error_handler_t
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietenAlsa() {
    // Only a libasound that is already loaded: this never loads one.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (alsa == nullptr) return;
    if (auto set =
            reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        (void)set(&Silent);
    }
    dlclose(alsa);
}

}  // namespace platform::media
