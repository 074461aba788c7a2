#include "support/offscreen_window.h"

#include <dlfcn.h>
#include <link.h>

namespace tocalune {
namespace {

/// Marks every library loaded so far as one that stays loaded.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

OffscreenWindow::OffscreenWindow(glm::ivec2 size) : Window({.size = size, .offscreen = true}) {
    pinLoadedLibraries();
}

}  // namespace tocalune
