/*
 * Lists the loaded shared libraries and reopens each by path so that it stays mapped; without
 * AddressSanitizer the function is empty.
 */
#include "engine/render/sdl/LeakCheckPins.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKED 1
#endif
#endif

#if defined(ENGINE_LEAK_CHECKED)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace engine {

void PinLoadedLibrariesForLeakCheck() {
#if defined(ENGINE_LEAK_CHECKED)
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // An entry without a name, such as the main program's, cannot be opened by path.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &paths);
    // Opening a loaded library again with RTLD_NODELETE marks it never to be unmapped.
    for (const std::string& path : paths) {
        // RTLD_NOLOAD keeps this from loading anything new, and dlclose gives back the extra
        // reference while the mark stays.
        if (void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
#endif
}

}  // namespace engine
