// The engine's globals of one load: the configuration the library's caller sets, their load-time
// state when they are made again, and the scene switch.
#include <gtest/gtest.h>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineProbe.hpp"
#include "engine/core/EngineRun.hpp"

namespace engine {
namespace {

// Each test starts on freshly made globals and drops them afterwards, so a configuration or scene
// set by one test does not carry over into the next.
class EngineGlobalsTest : public ::testing::Test {
  protected:
    void SetUp() override { CreateEngineGlobals(); }
    void TearDown() override { DestroyEngineGlobals(); }
};

TEST_F(EngineGlobalsTest, SetConfigurationKeepsLowBitsAndDiscKind) {
    EXPECT_EQ(ProbeEngine(EngineProbe::FireworksQuality), 0);
    EXPECT_EQ(ProbeEngine(EngineProbe::SoundQuality), 1);
    // 65537 is 65536 + 1 and 65538 is 65536 + 2, so the qualities read back as 1 and 2 once the
    // bits from 16 up are dropped. The third argument decides the disc kind: 0 reads back as 32,
    // and -1 below as 1.
    EXPECT_EQ(SetConfiguration(65537, 65538, 0), 0);
    EXPECT_EQ(ProbeEngine(EngineProbe::FireworksQuality), 1);
    EXPECT_EQ(ProbeEngine(EngineProbe::SoundQuality), 2);
    EXPECT_EQ(ProbeEngine(EngineProbe::DiscKind), 32);
    EXPECT_EQ(SetConfiguration(5, 7, -1), 0);
    EXPECT_EQ(ProbeEngine(EngineProbe::FireworksQuality), 5);
    EXPECT_EQ(ProbeEngine(EngineProbe::SoundQuality), 7);
    EXPECT_EQ(ProbeEngine(EngineProbe::DiscKind), 1);
}

TEST_F(EngineGlobalsTest, RecreatingTheGlobalsRestoresLoadTimeState) {
    (void)SetConfiguration(3, 3, 1);
    (void)ProbeEngine(EngineProbe::RandomDraw);
    TheEngine().ChangeScene(110);
    CreateEngineGlobals();
    EXPECT_EQ(ProbeEngine(EngineProbe::FireworksQuality), 0);
    EXPECT_EQ(ProbeEngine(EngineProbe::SoundQuality), 1);
    EXPECT_EQ(ProbeEngine(EngineProbe::Scene), 0);
    // The draw discarded above moved the generator on, so 41 here means that making the globals
    // again also restarts the random sequence.
    EXPECT_EQ(ProbeEngine(EngineProbe::RandomDraw), 41);
}

TEST_F(EngineGlobalsTest, ChangeSceneKeepsThePreviousScene) {
    Engine& e = TheEngine();
    e.ChangeScene(100);
    e.ChangeScene(110);
    EXPECT_EQ(e.CurrentScene(), 110);
    EXPECT_EQ(e.previousScene, 100);
    // bProgram follows the scene: 0 while scene 110 is open, 1 again after the return to 100.
    EXPECT_EQ(Settings().Int("bProgram"), 0);
    e.ReturnToPreviousScene();
    EXPECT_EQ(e.CurrentScene(), 100);
    EXPECT_EQ(Settings().Int("bProgram"), 1);
}

}  // namespace
}  // namespace engine
