/*
 * Passes a link on to launch() only if it starts with a listed scheme and has no spaces or control
 * characters.
 */
#include "engine/services/device.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace tocalune {

void Device::openLink(const std::string& link) {
    if (link.empty()) return;
    constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    const bool known =
        std::ranges::any_of(schemes, [&link](std::string_view scheme) { return link.starts_with(scheme); });
    // Taken as unsigned, the bytes of non-ASCII letters do not turn negative and count as control
    // characters.
    const bool plain = std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    if (known && plain) {
        launch(link);
    } else {
        logWarning("Refused to open a link that is not a plain http, https or market link");
    }
}

}  // namespace tocalune
