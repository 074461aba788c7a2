/*
 * Paints a line of text once for each height and opaque 8-bit colour, then hands out the kept
 * picture; trimming drops all pictures together once they exceed 300.
 */
#include "platform/render/label_cache.h"

#include <glm/packing.hpp>

#include "platform/render/fonts.h"

namespace tocalune {

const TexturePtr& LabelCache::picture(const std::string& text, int height, Color ink) {
    TexturePtr& picture = pictures_[{text, height, glm::packUnorm4x8({ink.r, ink.g, ink.b, 1})}];
    if (!picture) picture = fonts_.paintLine(text, height, ink.withAlpha(1));
    return picture;
}

void LabelCache::trim() {
    constexpr std::size_t mostKept = 300;
    if (pictures_.size() > mostKept) pictures_.clear();
}

}  // namespace tocalune
