#include "engine/scene/ParticleSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string_view>

#include "ExternalExports.h"
#include "engine/core/RandomSource.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TempAssets.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PropertyList.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The fixed step lets frame counts stand for time: 30 frames are half a second, 60 are one second.
constexpr float kFrame = 1.0f / 60;
// File names are appended to this by plain concatenation, so it has to end with a separator.
const std::string kDuelyst = external::folder("particles-duelyst");

// Counts how often the game's random source is asked.
class CountingRandom : public RandomSource {
public:
    // Keeps a reference to the caller's counter, which must therefore outlive the engine that owns
    // this source.
    explicit CountingRandom(int& calls) : m_calls(calls) {}
    // The numbers are simply 1, 2, 3 and so on; what matters is that each request leaves a trace
    // in the counter.
    uint32_t next() override { return static_cast<uint32_t>(++m_calls); }

private:
    int& m_calls;
};

// A config that emits straight particles with no spread: easy to predict.
ParticleConfig plainConfig(int maxParticles, float lifespan) {
    // With no lifespan variance the rate is maxParticles / lifespan, so (60, 1), (120, 2) and
    // (600, 10) each emit 60 a second, exactly one per frame. Everything not set here keeps the
    // config's defaults.
    ParticleConfig config;
    config.maxParticles = maxParticles;
    config.lifespan = {lifespan, 0};
    config.startSize = {10, 0};
    return config;
}

// Calls draw directly with the system's own world transform, so the quads come out in world
// coordinates even when the system sits under a moved parent. std::get throws on a command of
// another kind, which fails the test.
std::vector<TexturedQuad> drawnQuads(ParticleSystem& system) {
    DrawList list;
    system.draw(list, system.nodeToWorldTransform());
    std::vector<TexturedQuad> quads;
    for (const DrawCommand& command : list.commands())
        quads.push_back(std::get<TexturedQuad>(command));
    return quads;
}

// The centre of a particle's quad in design space.
Vec2 centreOf(const TexturedQuad& quad) {
    // The quad's local origin is its corner, so half its size is its middle; the transform then
    // carries that point into the world, rotation included.
    return quad.transform.apply({quad.size.width / 2, quad.size.height / 2});
}

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Encodes three bytes at a time into four characters. A line break follows every 19 groups, that
// is 57 bytes or 76 characters, because i reaches 54 at the start of the nineteenth group; the
// decoder under test has to skip such breaks.
std::string base64(const std::vector<uint8_t>& bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        // Missing bytes of a short last group count as zero, so the shifts below stay the same for
        // every group.
        for (size_t k = 0; k < 3; ++k)
            chunk = (chunk << 8) | (k < n ? bytes[i + k] : 0u);
        // n bytes fill n + 1 characters and the rest is padding: the single byte 1 gives the chunk
        // 0x010000 and the text "AQ==".
        for (size_t k = 0; k < 4; ++k)
            text += k <= n ? alphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
        // Line breaks, as editors write them.
        if (i % 57 == 54)
            text += "\n\t";
    }
    return text;
}

// windowBits picks the wrapper as zlib defines it: 15 writes a zlib header, 15 + 16 a gzip one.
std::vector<uint8_t> compressed(const std::vector<uint8_t>& bytes, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size for this stream's settings, so it must follow the
    // init call. With that much room a single deflate call with Z_FINISH reaches the end of the
    // stream.
    std::vector<uint8_t> out(deflateBound(&stream, bytes.size()));
    // zlib may declare its input pointer non-const, but deflate only reads from it.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the worst-case buffer down to the bytes written; total_out is read before deflateEnd
    // releases the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A width x height PNG of one colour, in memory.
std::vector<uint8_t> pngOf(int width, int height, Color4 color) {
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    // The memory stream cannot grow, so this is the upper limit for the encoded PNG; the few
    // pixels used here stay far below it.
    std::vector<uint8_t> buffer(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open, because its position is still needed to learn the length of
    // the PNG.
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << IMG_GetError();
    buffer.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

// A fresh engine on a temporary asset pack, a parent node for systems, and the engine's log lines.
class ParticleSystemTest : public testing::TempAssets {
protected:
    // Keeps the file's name, so tests load it from the pack by the name it has in the external
    // folder.
    void copyExternal(const std::string& name) { copyFile(kDuelyst + name, name); }
    // Adds the system under the test's parent node.
    ParticleSystem* adopt(ParticleSystem* system) const {
        // With a parent in place a test can tell from parent() whether the system has removed
        // itself.
        m_parent->addChild(system);
        return system;
    }
    // Calls update directly, so neither a director nor a scene has to run and nothing else
    // advances the system between steps.
    static void step(ParticleSystem& system, int frames) {
        for (int i = 0; i < frames; ++i)
            system.update(kFrame);
    }
    // One frame of one particle a frame, then no more.
    static void emitOne(ParticleSystem& system) {
        // Needs a config that emits 60 a second; another rate would not give exactly one particle
        // in the first frame. The newborn does not age in the frame that emits it, so n further
        // steps make it n frames old.
        step(system, 1);
        system.stopSystem();
        ASSERT_EQ(system.particleCount(), 1u);
    }

    // Held by the fixture for the whole test and never put into a running scene, so its children
    // move only when a test steps them.
    RefPtr<Node> m_parent = Node::create();
};

// Covers fractional values, negative accelerations and a source position that has to survive
// parsing exactly, hence the comparison without tolerance.
TEST_F(ParticleSystemTest, ReadsAGravityConfigWithNormalBlending) {
    SKIP_WITHOUT_EXTERNAL(kDuelyst);
    copyExternal("manaswirl.plist");
    const ParticleConfig c = ParticleConfig::fromPlist(PropertyList::readFile("manaswirl.plist"));
    EXPECT_EQ(c.emitterMode, ParticleConfig::EmitterMode::Gravity);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_EQ(c.duration, ParticleConfig::kForever);
    EXPECT_FLOAT_EQ(c.lifespan.base, 3.75f);
    EXPECT_FLOAT_EQ(c.angle.base, 45);
    EXPECT_FLOAT_EQ(c.speed.base, 30);
    EXPECT_FLOAT_EQ(c.radialAcceleration.base, -50);
    EXPECT_FLOAT_EQ(c.tangentialAcceleration.base, 50);
    EXPECT_EQ(c.sourcePosition, Vec2(116.40234375f, 309.16912841796875f));
    EXPECT_EQ(c.sourcePositionVariance, Vec2(20, 20));
    EXPECT_FLOAT_EQ(c.startColor.base.r, 0.18999999761581421f);
    EXPECT_FLOAT_EQ(c.finishColor.base.a, 0);
    EXPECT_FLOAT_EQ(c.finishSize.base, 30);
    EXPECT_EQ(c.blendSource, 1);
    // The destination factor decides the blend mode here: 771 reads as Normal, while the 1 in the
    // next test reads as Additive.
    EXPECT_EQ(c.blendDestination, 771);
    EXPECT_EQ(c.blendMode(), BlendMode::Normal);
    EXPECT_EQ(c.textureFileName, "manaswirl.png");
    // The rate is what keeps the system full: 40 particles living 3.75 s each need about 10.7 new
    // ones a second.
    EXPECT_FLOAT_EQ(c.emissionRate(), 40 / 3.75f);
}

TEST_F(ParticleSystemTest, ReadsIntegerValuedConfigWithAdditiveBlending) {
    SKIP_WITHOUT_EXTERNAL(kDuelyst);
    copyExternal("fireexplosion.plist");
    // Goes through create rather than fromPlist, so it also shows that the system keeps the file
    // name and is active before its first update.
    ParticleSystem* system = ParticleSystem::create("fireexplosion.plist");
    const ParticleConfig& c = system->config();
    EXPECT_EQ(c.maxParticles, 200);
    EXPECT_FLOAT_EQ(c.duration, 0.2f);
    EXPECT_FLOAT_EQ(c.lifespan.variance, 0.5f);
    EXPECT_FLOAT_EQ(c.angle.variance, 360);
    EXPECT_FLOAT_EQ(c.speed.base, 100);
    EXPECT_FLOAT_EQ(c.speed.variance, 30);
    EXPECT_FLOAT_EQ(c.startSize.base, 30);
    EXPECT_FLOAT_EQ(c.startSize.variance, 10);
    EXPECT_FLOAT_EQ(c.finishSize.base, 0);
    EXPECT_FLOAT_EQ(c.startColor.base.g, 0.5f);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_EQ(c.blendMode(), BlendMode::Additive);
    EXPECT_EQ(system->file(), "fireexplosion.plist");
    EXPECT_TRUE(system->isActive());
    // Its image is not in the pack and it embeds none: it draws soft discs.
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_GT(system->texture()->width(), 0);
}

TEST_F(ParticleSystemTest, ANewSystemSitsAtTheSourcePositionOfItsFile) {
    SKIP_WITHOUT_EXTERNAL(kDuelyst);
    copyExternal("manaswirl.plist");
    // Creation copies the config's source position to the node, so a later setPosition replaces
    // it.
    EXPECT_EQ(ParticleSystem::create("manaswirl.plist")->position(),
              Vec2(116.40234375f, 309.16912841796875f));
}

TEST_F(ParticleSystemTest, AnUnreadableFileGivesAnEmptySystemThatFinishesAtOnce) {
    // The stream is a temporary that closes at the end of the statement, so the broken file is
    // fully written before a system reads it.
    std::ofstream(fs::path(m_folder) / "corrupt.plist")
        << "<plist><dict><key>maxParticles</key><integer>50</int";
    for (const char* name : {"absent.plist", "corrupt.plist"}) {
        SCOPED_TRACE(name);
        // Both records are cleared for each file, or the second round would count what the first
        // one left.
        m_logLines = 0;
        m_missing.clear();
        ParticleSystem* system = adopt(ParticleSystem::create(name));
        ASSERT_NE(system, nullptr);
        system->setAutoRemoveOnFinish(true);
        EXPECT_FALSE(system->isActive());
        // Only the absent file is reported as missing. The corrupt one exists, so it shows up in
        // the log alone.
        EXPECT_EQ(m_missing.size(), std::string(name) == "absent.plist" ? 1u : 0u);
        EXPECT_GE(m_logLines, 1);
        // An empty system is already finished, so auto-removal takes it out of its parent during
        // these steps. The pointer is used afterwards, so something besides the parent must still
        // hold the system.
        step(*system, 60);
        EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_TRUE(drawnQuads(*system).empty());
        EXPECT_EQ(system->parent(), nullptr);
        // Resetting must not bring an empty config to life: there is nothing to emit.
        system->resetSystem();
        step(*system, 2);
        EXPECT_EQ(system->particleCount(), 0u);
    }
}

// One run: the config's two inputs, the number of frames to step and the particles alive after the
// last one.
struct EmissionCase {
    int maxParticles;
    float lifespan;
    int frames;
    size_t expected;
};

TEST_F(ParticleSystemTest, EmitsMaxParticlesPerLifespanAndNeverMore) {
    // Fractions of a particle carry over between frames: 30 a second gives one every other frame,
    // so 15 after 30 frames, and 10 per 0.5 s gives one every third, so 3 after 9. The runs of 100
    // frames and more pass the lifespan, where deaths and births balance at maxParticles.
    const std::vector<EmissionCase> cases = {
        {60, 1, 1, 1},    {60, 1, 30, 30}, {60, 1, 60, 60},    {60, 1, 240, 60}, {30, 1, 30, 15},
        {30, 1, 200, 30}, {10, 0.5, 9, 3}, {10, 0.5, 100, 10}, {120, 1, 10, 20},
    };
    for (const EmissionCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.maxParticles << " per " << c.lifespan << " s, frame " << c.frames);
        ParticleSystem* system = ParticleSystem::createWithConfig(plainConfig(c.maxParticles, c.lifespan));
        size_t most = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            system->update(kFrame);
            // Follows the peak on every frame, since the final count alone would hide a brief
            // overshoot.
            most = std::max(most, system->particleCount());
        }
        EXPECT_EQ(system->particleCount(), c.expected);
        EXPECT_LE(most, static_cast<size_t>(c.maxParticles));
    }
}

// A file asking for billions would fill the memory in its first frame.
TEST_F(ParticleSystemTest, AFileAskingForMoreParticlesThanASystemMayHoldGetsTheMost) {
    // The count is too large even for 64 bits, so reading it has to limit the value rather than
    // wrap it. At a lifespan of 0.001 s a single frame is due over 16 times the maximum, which
    // fills the system in one update.
    const std::string plist =
        "<plist><dict><key>maxParticles</key><integer>28000000000000000000000</integer>"
        "<key>particleLifespan</key><real>0.001</real></dict></plist>";
    const ParticleConfig config = ParticleConfig::fromPlist(PropertyList::parse(plist));
    EXPECT_EQ(config.maxParticles, ParticleConfig::kMostParticles);
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->update(kFrame);
    EXPECT_EQ(system->particleCount(), static_cast<size_t>(ParticleConfig::kMostParticles));
}

// Found by the particle-configuration fuzzer: 320 particles of 3000 took a minute to draw in software.
TEST_F(ParticleSystemTest, AFileAskingForParticlesWiderThanTheScreenGetsTheLargestSize) {
    // Start and finish size both exceed the limit, and the finish size by so much that blending
    // between them unlimited would swamp the result. The start variance must not show either, as
    // every quad is compared exactly.
    const std::string plist =
        "<plist><dict><key>maxParticles</key><integer>50</integer>"
        "<key>particleLifespan</key><real>2</real>"
        "<key>startParticleSize</key><real>3000</real><key>startParticleSizeVariance</key><real>10</real>"
        "<key>finishParticleSize</key><real>1e30</real></dict></plist>";
    ParticleSystem* system =
        ParticleSystem::createWithConfig(ParticleConfig::fromPlist(PropertyList::parse(plist)));
    for (int frame = 0; frame < 30; ++frame)
        system->update(kFrame);
    const std::vector<TexturedQuad> quads = drawnQuads(*system);
    // Without a quad the loop below would check nothing and still pass.
    ASSERT_FALSE(quads.empty());
    for (const TexturedQuad& quad : quads)
        EXPECT_EQ(quad.size.width, ParticleConfig::kLargestSize);
}

TEST_F(ParticleSystemTest, AVanishinglyShortLifespanFillsTheSystemAtOnce) {
    ParticleConfig config = plainConfig(10, 1);
    // Ten particles per 1e-30 s is a rate of 1e31 a second, far beyond any integer type even for
    // one frame. The number due has to be limited to the free places before it becomes a count.
    config.lifespan = {1e-30f, 10};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->update(kFrame);
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_LE(system->particleCount(), 10u);
}

TEST_F(ParticleSystemTest, ALifespanOfZeroWithAVarianceEmitsWithTheDrawnLifespans) {
    ParticleConfig config = plainConfig(20, 0);
    // Zero lifespan and zero variance leave no particle any time to live, so the system is
    // inactive from the start.
    ParticleSystem* still = ParticleSystem::createWithConfig(config);
    EXPECT_FALSE(still->isActive());
    // Now the lifespans come from the variance alone. They are random, so each frame is checked
    // against a range instead of an exact count.
    config.lifespan = {0, 1};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    for (int frame = 0; frame < 30; ++frame) {
        system->update(kFrame);
        EXPECT_GT(system->particleCount(), 0u);
        EXPECT_LE(system->particleCount(), 20u);
    }
    // None was drawn a lifespan past the variance.
    system->stopSystem();
    // 60 frames are one second, the longest lifespan the variance allows, so even the youngest
    // particle must be gone.
    step(*system, 60);
    EXPECT_EQ(system->particleCount(), 0u);
}

// Holds a fragment of plist keys that the test wraps in a dictionary, with the mode and blending
// it should lead to.
struct OlderKeysCase {
    const char* keys;
    ParticleConfig::EmitterMode mode;
    BlendMode blend;
};

TEST_F(ParticleSystemTest, ReadsTheKeysOlderEditorsWrote) {
    // The first two cases use the older keys alone, written as integer, boolean or real. In the
    // last two a newer key disagrees and wins: emitterType 0 beats particleType 1, and a
    // destination factor of 771 beats blendAdditive.
    const std::vector<OlderKeysCase> cases = {
        {"<key>particleType</key><integer>1</integer><key>blendAdditive</key><true/>",
         ParticleConfig::EmitterMode::Radius, BlendMode::Additive},
        {"<key>particleType</key><real>0</real><key>blendAdditive</key><real>1</real>",
         ParticleConfig::EmitterMode::Gravity, BlendMode::Additive},
        {"<key>particleType</key><integer>1</integer><key>emitterType</key><integer>0</integer>"
         "<key>blendAdditive</key><false/>",
         ParticleConfig::EmitterMode::Gravity, BlendMode::Normal},
        {"<key>blendAdditive</key><true/><key>blendFuncDestination</key><integer>771</integer>",
         ParticleConfig::EmitterMode::Gravity, BlendMode::Normal},
    };
    for (const OlderKeysCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const ParticleConfig config = ParticleConfig::fromPlist(
            PropertyList::parse(std::string("<plist><dict>") + c.keys + "</dict></plist>"));
        EXPECT_EQ(config.emitterMode, c.mode);
        EXPECT_EQ(config.blendMode(), c.blend);
    }
}

// At one particle a frame, 0.5 s of emission gives 30. Each lives 60 frames: the first, born in
// frame 1, dies in frame 61, and the last, born in frame 30, dies in frame 90.
TEST_F(ParticleSystemTest, StopsEmittingAfterItsDurationAndRemovesItselfWhenEmpty) {
    ParticleConfig config = plainConfig(60, 1);
    config.duration = 0.5f;
    for (const bool autoRemove : {false, true}) {
        SCOPED_TRACE(autoRemove);
        ParticleSystem* system = adopt(ParticleSystem::createWithConfig(config));
        system->setAutoRemoveOnFinish(autoRemove);
        step(*system, 29);
        EXPECT_TRUE(system->isActive());
        step(*system, 1);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->particleCount(), 30u);
        // This is frame 89, so only the last particle is left and the system still has its parent,
        // although it stopped emitting long ago.
        step(*system, 59);
        EXPECT_EQ(system->particleCount(), 1u);
        EXPECT_EQ(system->parent(), m_parent.get());
        // The last particle dies in this step, and auto-removal has to follow in the same update
        // rather than one frame later.
        step(*system, 1);
        EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_EQ(system->parent(), autoRemove ? nullptr : m_parent.get());
    }
}

TEST_F(ParticleSystemTest, StopKeepsTheLivingParticlesAndResetStartsAgain) {
    ParticleSystem* system = ParticleSystem::createWithConfig(plainConfig(60, 1));
    step(*system, 10);
    system->stopSystem();
    // These frames would have added ten more had the system gone on emitting; at 20 frames none of
    // the first ten has reached its one second.
    step(*system, 10);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 10u);
    // Reset clears the living particles at once, before any update, and emission then starts from
    // zero.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
    step(*system, 5);
    EXPECT_EQ(system->particleCount(), 5u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    // The two-second lifespan keeps the single particle alive through all the steps that follow.
    ParticleConfig config = plainConfig(120, 2);
    config.gravity = {0, -100};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setPosition(500, 400);
    emitOne(*system);
    step(*system, 30);
    // Half a second of g = 100 points/s² is 12.5 points, give or take a frame's worth of stepping.
    expectNear(centreOf(drawnQuads(*system).at(0)), {500, 400 - 12.5f}, 0.5f);
}

TEST_F(ParticleSystemTest, SpeedAndAngleSetTheDirection) {
    ParticleConfig config = plainConfig(120, 2);
    // Angles are in degrees counted from the x axis towards positive y, so 90 sends the particle
    // straight up: 60 points in one second from an emitter at the origin.
    config.speed = {60, 0};
    config.angle = {90, 0};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    emitOne(*system);
    step(*system, 60);
    expectNear(centreOf(drawnQuads(*system).at(0)), {0, 60}, 1e-2f);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmitterWhileTheRadiusShrinks) {
    ParticleConfig config = plainConfig(120, 2);
    config.emitterMode = ParticleConfig::EmitterMode::Radius;
    // The distance runs from maxRadius at birth to minRadius at death. The first check finds the
    // newborn the full 100 points to the right of (300, 300).
    config.maxRadius = {100, 0};
    config.minRadius = {0, 0};
    config.rotatePerSecond = {90, 0};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setPosition(300, 300);
    emitOne(*system);
    expectNear(centreOf(drawnQuads(*system).at(0)), {400, 300});
    step(*system, 60);
    // A quarter turn in one second, half way from the outer to the inner radius.
    expectNear(centreOf(drawnQuads(*system).at(0)), {300, 350}, 1e-2f);
}

// The expected particle centre after the emitter has moved by 100 points, and again after its
// parent has moved by 50.
struct PositionTypeCase {
    ParticleSystem::PositionType type;
    Vec2 afterEmitterMoves;
    Vec2 afterParentMoves;
};

TEST_F(ParticleSystemTest, ThePositionTypeDecidesWhatLivingParticlesFollow) {
    const std::vector<PositionTypeCase> cases = {
        {ParticleSystem::PositionType::Free, {100, 100}, {100, 100}},
        {ParticleSystem::PositionType::Relative, {100, 100}, {150, 100}},
        {ParticleSystem::PositionType::Grouped, {200, 100}, {250, 100}},
    };
    for (const PositionTypeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new parent for each case, because the case moves it.
        RefPtr<Node> holder = Node::create();
        ParticleSystem* system = ParticleSystem::createWithConfig(plainConfig(600, 10));
        holder->addChild(system);
        system->setPositionType(c.type);
        system->setPosition(100, 100);
        emitOne(*system);
        // No update runs after this move or the next, so the particle's place has to come out
        // right from drawing alone. Free stays at 100 throughout, Relative follows only the parent
        // to 150, and Grouped follows both to 200 and then 250.
        system->setPosition(200, 100);
        expectNear(centreOf(drawnQuads(*system).at(0)), c.afterEmitterMoves);
        holder->setPosition(50, 0);
        expectNear(centreOf(drawnQuads(*system).at(0)), c.afterParentMoves);
    }
}

TEST_F(ParticleSystemTest, DrawsOneQuadPerParticleWithItsSizeColourSpinAndBlend) {
    ParticleConfig config = plainConfig(60, 1);
    config.startSize = {20, 0};
    config.finishSize = {40, 0};
    config.startRotation = {0, 0};
    config.finishRotation = {90, 0};
    config.startColor.base = {1, 0, 0, 1};
    config.finishColor.base = {0, 0, 1, 0};
    config.blendDestination = ParticleConfig::kBlendOne;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setOpacity(128);
    emitOne(*system);
    // 15 of 60 frames is a quarter of the lifespan, and size, colour and rotation are all blended
    // by that quarter.
    step(*system, 15);
    const std::vector<TexturedQuad> quads = drawnQuads(*system);
    ASSERT_EQ(quads.size(), 1u);
    const TexturedQuad& quad = quads[0];
    EXPECT_EQ(quad.image, system->texture());
    EXPECT_EQ(quad.source,
              Rect(0, 0, static_cast<float>(quad.image->width()), static_cast<float>(quad.image->height())));
    EXPECT_EQ(quad.blend, BlendMode::Additive);
    // A quarter through its life.
    EXPECT_NEAR(quad.size.width, 25, 1e-3);
    EXPECT_NEAR(quad.size.height, 25, 1e-3);
    // Red is 0.75 x 255 = 191.25 and blue 0.25 x 255 = 63.75, rounded to the nearest. Alpha is
    // 0.75 of the node's opacity of 128, which is 96.
    EXPECT_EQ(quad.color, (Color4{191, 0, 64, 96}));
    // Turned 22.5 degrees clockwise.
    EXPECT_NEAR(quad.transform.a, std::cos(std::numbers::pi / 8), 1e-4);
    EXPECT_NEAR(quad.transform.b, -std::sin(std::numbers::pi / 8), 1e-4);
}

TEST_F(ParticleSystemTest, ThreeHundredParticlesDrawAsThreeHundredQuads) {
    ParticleConfig config = plainConfig(300, 1);
    config.angle = {0, 180};
    config.speed = {50, 50};
    config.startSize = {8, 4};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    // Two full lifespans at five particles a frame, so the count is checked while old particles
    // are being replaced, not just after the first filling.
    step(*system, 120);
    EXPECT_EQ(system->particleCount(), 300u);
    EXPECT_EQ(drawnQuads(*system).size(), 300u);
}

struct EmbeddedCase {
    const char* what;
    int windowBits;  // 0: not compressed
    bool decodes;
};

TEST_F(ParticleSystemTest, DecodesAnEmbeddedCompressedTexture) {
    // The odd size of 3 x 2 and the distinct channel values tell this image apart from a fallback.
    const std::vector<uint8_t> png = pngOf(3, 2, {10, 200, 30, 255});
    const std::vector<EmbeddedCase> cases = {
        {"gzip", 15 + 16, true},
        {"zlib", 15, true},
        {"plain", 0, true},
    };
    for (const EmbeddedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleConfig config = plainConfig(1, 1);
        config.textureFileName = "not-in-the-pack.png";
        // A windowBits of 0 skips compression, so the base64 text then holds the PNG itself.
        config.textureImageData = base64(c.windowBits ? compressed(png, c.windowBits) : png);
        const Image* texture = ParticleSystem::createWithConfig(config)->texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 3);
        EXPECT_EQ(texture->height(), 2);
        // The first four bytes are the first pixel; they would differ if red and blue were swapped
        // while decoding.
        EXPECT_EQ(std::vector<uint8_t>(texture->pixels().begin(), texture->pixels().begin() + 4),
                  (std::vector<uint8_t>{10, 200, 30, 255}));
    }
}

// Both sources are present and differ in size, 4 x 4 in the pack against 3 x 2 embedded, so the
// width shows which one was taken.
TEST_F(ParticleSystemTest, TheImageOfTheTextureFileComesFirst) {
    writeImage("spark.png", 4, 4);
    ParticleConfig config = plainConfig(1, 1);
    config.textureFileName = "spark.png";
    config.textureImageData = base64(compressed(pngOf(3, 2, {}), 15 + 16));
    const Image* texture = ParticleSystem::createWithConfig(config)->texture();
    EXPECT_EQ(texture, m_engine->images().image("spark.png"));
    EXPECT_EQ(texture->width(), 4);
    EXPECT_TRUE(m_missing.empty());
}

// The texture's name comes from the particle file: one that leads out of the pack is missing, and the
// system draws its soft discs.
TEST_F(ParticleSystemTest, ATextureNamedOutsideThePackIsMissing) {
    writeImage("outside/x.png", 4, 4);
    m_engine->files().setSearchPaths({m_folder + "/pack"});
    const Image* plain = ParticleSystem::createWithConfig(plainConfig(1, 1))->texture();
    for (const std::string& name : {std::string("../outside/x.png"), m_folder + "/outside/x.png"}) {
        SCOPED_TRACE(name);
        m_missing.clear();
        ParticleConfig config = plainConfig(1, 1);
        config.textureFileName = name;
        EXPECT_EQ(ParticleSystem::createWithConfig(config)->texture(), plain);
        ASSERT_EQ(m_missing.size(), 1u);
        EXPECT_EQ(std::get<std::string>(*m_missing[0].field("file")), name);
    }
}

// The decoded image is kept in the engine's image cache under the texture file name. That is why
// both systems share one pointer and the cache can answer for a name the pack does not have.
TEST_F(ParticleSystemTest, AnEmbeddedTextureIsDecodedOnceForItsFileName) {
    ParticleConfig config = plainConfig(1, 1);
    config.textureFileName = "only-embedded.png";
    config.textureImageData = base64(compressed(pngOf(3, 2, {}), 15 + 16));
    const Image* first = ParticleSystem::createWithConfig(config)->texture();
    const Image* second = ParticleSystem::createWithConfig(config)->texture();
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_engine->images().image("only-embedded.png"), first);
    // The pack need not hold a file the plist's image is embedded for.
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(ParticleSystemTest, AnEmbeddedTextureThatDoesNotDecodeFallsBackToSoftDiscs) {
    ParticleConfig config = plainConfig(1, 1);
    // The gzip wrapper is valid and unpacks, but the five bytes inside are no image, so it is the
    // image decoding that fails.
    config.textureImageData = base64(compressed({1, 2, 3, 4, 5}, 15 + 16));
    const Image* broken = ParticleSystem::createWithConfig(config)->texture();
    const Image* plain = ParticleSystem::createWithConfig(plainConfig(1, 1))->texture();
    ASSERT_NE(broken, nullptr);
    // The same pointer, not merely a similar picture: systems without a usable texture share one
    // fallback image.
    EXPECT_EQ(broken, plain);
    EXPECT_GE(m_logLines, 1);
}

TEST_F(ParticleSystemTest, RunsByItselfInTheRunningSceneAndLeavesItWhenDone) {
    ParticleConfig config = plainConfig(60, 0.5f);
    // Emission lasts 0.25 s and the last particles live 0.5 s longer, so all is over after about
    // 45 frames, well within the 60 stepped below.
    config.duration = 0.25f;
    Scene* scene = Scene::create();
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    m_engine->director().runWithScene(scene);
    m_engine->director().step(kFrame);
    // 60 particles per 0.5 s are 120 a second, two in the first frame. This is the last use of the
    // pointer: afterwards only the scene is asked, since removal may destroy the system.
    EXPECT_EQ(system->particleCount(), 2u);
    // Once the pool has drained the scene holds the only reference: the sanitizers watch the removal.
    for (int frame = 0; frame < 60; ++frame)
        m_engine->director().step(kFrame);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ParticleSystemTest, SpreadsItsParticlesWithItsOwnRandomness) {
    // Declared before the engine, so it is still there when the engine and its random source are
    // destroyed.
    int gameRandomCalls = 0;
    EngineOptions options;
    options.random = std::make_unique<CountingRandom>(gameRandomCalls);
    const Engine engine(std::move(options));
    ParticleConfig config = plainConfig(100, 1);
    config.angle = {0, 180};
    config.speed = {100, 50};
    config.sourcePositionVariance = {10, 10};
    config.startColor.variance = {0.5f, 0.5f, 0.5f, 0.5f};
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    step(*system, 30);
    const std::vector<TexturedQuad> quads = drawnQuads(*system);
    // Half a second at 100 a second, and none has reached its one-second lifespan yet.
    ASSERT_EQ(quads.size(), 50u);
    float lowest = 1e9f, highest = -1e9f;
    for (const TexturedQuad& quad : quads) {
        lowest = std::min(lowest, centreOf(quad).y);
        highest = std::max(highest, centreOf(quad).y);
    }
    // Start positions vary by 10 points at most, so going beyond 10 both ways shows that
    // directions and speeds are spread as well.
    EXPECT_LT(lowest, -10);
    EXPECT_GT(highest, 10);
    EXPECT_EQ(gameRandomCalls, 0);
}

// Each engine counts its own systems: its first spreads its particles as another engine's first did,
// whatever the other made after it.
TEST_F(ParticleSystemTest, AnEnginesFirstSystemSpreadsItsParticlesAsAnotherEnginesFirstDid) {
    ParticleConfig config = plainConfig(100, 1);
    config.angle = {0, 180};
    config.speed = {100, 50};
    const auto spread = [&config] {
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        step(*system, 30);
        std::vector<Vec2> centres;
        for (const TexturedQuad& quad : drawnQuads(*system))
            centres.push_back(centreOf(quad));
        return centres;
    };
    const auto inTheFolder = [this] {
        EngineOptions options;
        options.resourcesDir = options.writableDir = m_folder;
        return options;
    };
    std::vector<Vec2> first;
    {
        const Engine one(inTheFolder());
        first = spread();
        EXPECT_NE(spread(), first);
    }
    const Engine another(inTheFolder());
    EXPECT_EQ(spread(), first);
}

}  // namespace
}  // namespace engine
