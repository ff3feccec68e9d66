/*
 * Picks the renderer by fixed precedence: headless, then a forced setting, then the X11 checks,
 * with accelerated as the fallback.
 */
#include "platform/media/RendererChoice.hpp"

namespace platform::media {

bool IsRemoteXDisplay(std::string_view displayName) {
    const size_t colon = displayName.rfind(':');
    if (colon == std::string_view::npos) return false;
    // Cut at the last colon: "localhost:10.0" leaves "localhost", so remote, while ":0" leaves an
    // empty host, so local.
    const std::string_view host = displayName.substr(0, colon);
    return !host.empty() && host != "unix" && host.front() != '/';
}

RendererKind ChooseRenderer(const RendererFacts& facts) {
    if (facts.headless) return RendererKind::Software;
    if (facts.setting == "software") return RendererKind::Software;
    if (facts.setting == "accelerated") return RendererKind::Accelerated;
    if (facts.videoDriver == "x11" &&
        (IsRemoteXDisplay(facts.displayName) || !facts.directRendering))
        return RendererKind::Software;
    return RendererKind::Accelerated;
}

}  // namespace platform::media
