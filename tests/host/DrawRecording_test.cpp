#include "runner/DrawRecording.h"

#include <gtest/gtest.h>

#include <cstring>

#include "TempFolder.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "runner/DrawRecorder.h"

namespace runner {
namespace {

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

template <typename Value>
void append(std::vector<uint8_t>& bytes, Value value) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// A recording of what a game's frames asked for, read back: the first frame before any step, then a step
// with a picture taken off screen and read, then a step drawn.
class DrawRecordingTest : public ::testing::Test {
protected:
    DrawRecording recordAndRead() {
        std::string error;
        const std::string file = m_folder.path("round.draws");
        {
            std::unique_ptr<DrawRecorder> recorder =
                DrawRecorder::open(file, {1024, 768}, std::make_unique<engine::NullRenderer>(), error);
            EXPECT_TRUE(recorder) << error;
            recorder->drawFrame(m_list);
            recorder->drawOffscreen(m_list, 64, 32);
            (void)recorder->readOffscreen();
            recorder->endFrame();
            recorder->drawFrame(m_list);
        }
        std::optional<DrawRecording> recording = DrawRecording::read(file, error);
        EXPECT_TRUE(recording) << error;
        return recording ? *recording : DrawRecording{};
    }

    testing::TempFolder m_folder;
    engine::Image m_image{"two.png", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    engine::DrawList m_list;
};

TEST_F(DrawRecordingTest, KeepsEachTextureOnceAndEveryDrawAsTrianglesInDesignSpace) {
    engine::TexturedQuad quad;
    quad.image = &m_image;
    quad.source = {1, 0, 1, 1};  // the right pixel
    quad.size = {10, 20};
    quad.transform = engine::AffineTransform::translation(100, 200);
    quad.color = {9, 8, 7, 6};
    quad.blend = engine::BlendMode::Additive;
    quad.flipX = true;
    m_list.add(quad);
    // Its middle vertex reaches past the texture: cut to it, as the backend must.
    engine::TriangleMesh mesh;
    mesh.image = &m_image;
    mesh.vertices = {{{0, 0}, {0, 0}, {}}, {{20, 0}, {2, 0}, {}}, {{0, 10}, {0, 1}, {}}};
    mesh.indices = {0, 1, 2, 0, 1, 7};  // the second triangle names no vertex: left out
    m_list.add(mesh);
    engine::TexturedQuad veil;
    veil.size = {1024, 768};
    m_list.add(veil);

    const DrawRecording recording = recordAndRead();

    ASSERT_EQ(recording.textures.size(), 1u);
    std::string error;
    EXPECT_EQ(DrawRecording::unpack(recording.textures[0], error), m_image.pixels());
    ASSERT_EQ(recording.frames.size(), 2u);
    const DrawRecording::Frame& first = recording.frames[0];
    EXPECT_FALSE(first.stepped);
    ASSERT_TRUE(first.screen);
    ASSERT_EQ(first.screen->draws.size(), 3u);
    const DrawRecording::Draw& drawnQuad = first.screen->draws[0];
    EXPECT_EQ(drawnQuad.texture, 0);
    EXPECT_EQ(drawnQuad.blend, static_cast<uint8_t>(engine::BlendMode::Additive));
    ASSERT_EQ(drawnQuad.vertices.size(), 4u);
    const DrawRecording::Vertex& topLeft = drawnQuad.vertices[0];
    EXPECT_EQ(std::make_tuple(topLeft.x, topLeft.y, topLeft.u, topLeft.v, topLeft.a),
              std::make_tuple(100.0f, 220.0f, 1.0f, 0.0f, uint8_t{6}));  // flipped: the source's right edge
    EXPECT_EQ(drawnQuad.indices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    for (const DrawRecording::Vertex& v : first.screen->draws[1].vertices)
        EXPECT_TRUE(v.u >= 0 && v.u <= 1 && v.x <= 10.0f) << v.u << " at " << v.x;
    EXPECT_EQ(first.screen->draws[1].indices.size() % 3, 0u);
    EXPECT_FALSE(first.screen->draws[1].indices.empty());
    EXPECT_EQ(first.screen->draws[2].texture, DrawRecording::kNoTexture);

    const DrawRecording::Frame& stepped = recording.frames[1];
    EXPECT_TRUE(stepped.stepped);
    ASSERT_EQ(stepped.offscreen.size(), 2u);
    EXPECT_FALSE(stepped.offscreen[0].read);
    EXPECT_EQ(stepped.offscreen[0].list.width, 64);
    EXPECT_TRUE(stepped.offscreen[1].read);
    ASSERT_TRUE(stepped.screen);
    EXPECT_EQ(stepped.screen->draws.size(), 3u);
}

TEST_F(DrawRecordingTest, LeavesOutAnImageNeverSeenWithPixels) {
    const engine::Image coming("coming.png", 4, 4);
    engine::TexturedQuad quad;
    quad.image = &coming;
    quad.size = {4, 4};
    m_list.add(quad);

    const DrawRecording recording = recordAndRead();

    EXPECT_TRUE(recording.textures.empty());
    ASSERT_TRUE(recording.frames[0].screen);
    EXPECT_TRUE(recording.frames[0].screen->draws.empty());
}

struct BadRecording {
    const char* name;
    std::vector<uint8_t> bytes;  // after the magic, unless it starts otherwise
    std::string error;
    bool withMagic = true;
};

std::vector<uint8_t> screen(int32_t texture, uint8_t blend, uint32_t vertices, std::vector<uint32_t> indices,
                            uint32_t draws = 1) {
    std::vector<uint8_t> bytes{DrawRecording::kScreen};
    append(bytes, 1024.0f);
    append(bytes, 768.0f);
    append(bytes, draws);
    append(bytes, texture);
    append(bytes, blend);
    append(bytes, vertices);
    bytes.resize(bytes.size() + vertices * sizeof(DrawRecording::Vertex));
    append(bytes, static_cast<uint32_t>(indices.size()));
    for (uint32_t index : indices)
        append(bytes, index);
    return bytes;
}

std::vector<uint8_t> texture(uint32_t width, uint32_t height, std::vector<uint8_t> deflated) {
    std::vector<uint8_t> bytes{DrawRecording::kTexture};
    append(bytes, width);
    append(bytes, height);
    append(bytes, static_cast<uint32_t>(deflated.size()));
    bytes.insert(bytes.end(), deflated.begin(), deflated.end());
    return bytes;
}

std::vector<uint8_t> joined(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class DrawRecordingRefuses : public ::testing::TestWithParam<BadRecording> {};

TEST_P(DrawRecordingRefuses, WithWhatIsWrongAndWhere) {
    std::vector<uint8_t> bytes =
        GetParam().withMagic ? bytesOf(DrawRecording::kMagic) : std::vector<uint8_t>{};
    bytes = joined(bytes, GetParam().bytes);
    std::string error;
    EXPECT_FALSE(DrawRecording::parse(bytes, error));
    EXPECT_EQ(error, GetParam().error);
}

void PrintTo(const BadRecording& recording, std::ostream* out) {
    *out << recording.name;
}

constexpr size_t kAfterMagic = sizeof DrawRecording::kMagic - 1;

std::string at(size_t offset, const std::string& what) {
    return "at byte " + std::to_string(kAfterMagic + offset) + ": " + what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DrawRecordingRefuses,
    ::testing::Values(
        BadRecording{"another file", bytesOf("\x89PNG\r\n"), "not a draw recording (it starts otherwise)",
                     false},
        BadRecording{"an empty file", {}, "not a draw recording (it starts otherwise)", false},
        BadRecording{"an unknown record", {'S', 'X'}, at(2, "unknown record '88'")},
        BadRecording{"cut inside a list", {'D', 0, 0}, at(1, "the file ends inside a record")},
        BadRecording{"a huge count of draws", screen(-1, 0, 0, {}, 0xFFFFFFFF),
                     at(13, "a count of 4294967295 runs past the end")},
        BadRecording{"a texture not written", screen(0, 0, 3, {0, 1, 2}), at(98, "texture 0 of 0")},
        BadRecording{"a blend mode past the last", screen(-1, 4, 3, {0, 1, 2}), at(98, "blend mode 4")},
        BadRecording{"a vertex past the draw's", screen(-1, 0, 3, {0, 1, 3}), at(98, "vertex 3 of 3")},
        BadRecording{"half a triangle", screen(-1, 0, 3, {0, 1}), at(94, "2 indices: not whole triangles")},
        BadRecording{"a texture of no size", texture(0, 4, {}), at(13, "a picture of 0x4")},
        BadRecording{"a picture before any screen", {'P'}, at(1, "a picture before any screen")}));

TEST(DrawRecordingPixels, ThatDoNotInflateToTheirSizeAreRefused) {
    const std::vector<uint8_t> rgba(16, 200);
    DrawRecording::Packed packed = DrawRecording::pack(2, 2, rgba);
    std::string error;
    EXPECT_EQ(DrawRecording::unpack(packed, error), rgba);
    packed.height = 3;
    EXPECT_TRUE(DrawRecording::unpack(packed, error).empty());
    EXPECT_EQ(error, "pixels of a 2x3 picture do not inflate to its size");
    packed.deflated.resize(packed.deflated.size() / 2);
    packed.height = 2;
    EXPECT_TRUE(DrawRecording::unpack(packed, error).empty());
}

TEST(DrawRecordingFile, ThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(DrawRecording::read("/no/such/round.draws", error));
    EXPECT_EQ(error, "cannot read the draw recording /no/such/round.draws");
}

}  // namespace
}  // namespace runner
