#include <gtest/gtest.h>

#include "platform/media/RendererChoice.hpp"

namespace platform::media {
namespace {

TEST(RendererChoice, SoftwareWhereOpenGlWouldRunWithoutHardware) {
    using enum RendererKind;
    struct Case {
        RendererFacts facts;
        RendererKind expected;
    };
    const Case cases[] = {
        // A local X server with direct rendering: OpenGL.
        {{"", false, "x11", ":0", true}, Accelerated},
        {{"", false, "x11", "unix:0.0", true}, Accelerated},
        // Xvfb and other virtual servers offer no direct rendering.
        {{"", false, "x11", ":109", false}, Software},
        // Remote and ssh-forwarded displays go over the wire.
        {{"", false, "x11", "workstation:0", true}, Software},
        {{"", false, "x11", "localhost:10.0", true}, Software},
        // Other video drivers keep SDL's own choice.
        {{"", false, "wayland", "", false}, Accelerated},
        // Our setting forces either; headless is always software.
        {{"software", false, "x11", ":0", true}, Software},
        {{"accelerated", false, "x11", ":109", false}, Accelerated},
        {{"accelerated", true, "offscreen", "", false}, Software},
        {{"", true, "offscreen", "", false}, Software},
        // An unknown setting is no setting.
        {{"fast", false, "x11", ":109", false}, Software},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseRenderer(c.facts), c.expected)
            << "setting '" << c.facts.setting << "' driver " << c.facts.videoDriver << " display '"
            << c.facts.displayName << "' dri " << c.facts.directRendering;
    }
}

TEST(RendererChoice, RemoteDisplayNames) {
    for (const char* local : {":0", ":109.0", "unix:0", "/tmp/.X11-unix/X0:0", ""}) {
        EXPECT_FALSE(IsRemoteXDisplay(local)) << local;
    }
    for (const char* remote : {"host:0", "localhost:10.0", "10.0.0.2:0.0", "[::1]:1"}) {
        EXPECT_TRUE(IsRemoteXDisplay(remote)) << remote;
    }
}

}  // namespace
}  // namespace platform::media
