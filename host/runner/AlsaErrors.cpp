#include "runner/AlsaErrors.h"

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace runner {

#ifdef __linux__
namespace {

// snd_lib_error_handler_t, as alsa/error.h declares it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void dropError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Loaded rather than linked, so a machine without ALSA (or an SDL without it) runs as well. The library
// stays loaded: SDL uses the same copy, with this handler in it.
void AlsaErrors::silence() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&dropError);
}
#else
void AlsaErrors::silence() {}
#endif

}  // namespace runner
