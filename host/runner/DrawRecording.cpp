#include "runner/DrawRecording.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace runner {

namespace {

constexpr uint8_t kBlendModes = 4;  // engine::BlendMode's
constexpr size_t kBytesPerPixel = 4;

static_assert(sizeof(DrawRecording::Vertex) == 20, "laid out as SDL_Vertex");

// Reads fields off the bytes; the first failure is kept, with the offset it happened at.
class Cursor {
public:
    Cursor(std::span<const uint8_t> bytes, size_t at) : m_bytes(bytes), m_at(at) {}

    template <typename Value>
    Value next() {
        Value value{};
        take(&value, sizeof value);
        return value;
    }
    // count values, when that many fit in what is left.
    template <typename Value>
    std::vector<Value> nextArray(uint32_t count) {
        if (count > left() / sizeof(Value)) {
            fail("a count of " + std::to_string(count) + " runs past the end");
            return {};
        }
        std::vector<Value> values(count);
        take(values.data(), count * sizeof(Value));
        return values;
    }
    void fail(const std::string& what) {
        if (m_error.empty())
            m_error = "at byte " + std::to_string(m_at) + ": " + what;
    }
    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] bool atEnd() const { return m_at == m_bytes.size(); }
    [[nodiscard]] size_t left() const { return m_bytes.size() - m_at; }
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    void take(void* into, size_t size) {
        if (!ok())
            return;
        if (size > left()) {
            fail("the file ends inside a record");
            return;
        }
        std::memcpy(into, m_bytes.data() + m_at, size);
        m_at += size;
    }

    std::span<const uint8_t> m_bytes;
    size_t m_at;
    std::string m_error;
};

DrawRecording::Packed readPacked(Cursor& in) {
    DrawRecording::Packed packed;
    packed.width = in.next<uint32_t>();
    packed.height = in.next<uint32_t>();
    const auto size = in.next<uint32_t>();
    if (packed.width == 0 || packed.height == 0 || packed.width > DrawRecording::kLargestSide ||
        packed.height > DrawRecording::kLargestSide)
        in.fail("a picture of " + std::to_string(packed.width) + "x" + std::to_string(packed.height));
    packed.deflated = in.nextArray<uint8_t>(size);
    return packed;
}

DrawRecording::Draw readDraw(Cursor& in, size_t textures) {
    DrawRecording::Draw draw;
    draw.texture = in.next<int32_t>();
    draw.blend = in.next<uint8_t>();
    draw.vertices = in.nextArray<DrawRecording::Vertex>(in.next<uint32_t>());
    draw.indices = in.nextArray<uint32_t>(in.next<uint32_t>());
    if (draw.texture < DrawRecording::kNoTexture || draw.texture >= static_cast<int64_t>(textures))
        in.fail("texture " + std::to_string(draw.texture) + " of " + std::to_string(textures));
    if (draw.blend >= kBlendModes)
        in.fail("blend mode " + std::to_string(draw.blend));
    for (uint32_t index : draw.indices)
        if (index >= draw.vertices.size()) {
            in.fail("vertex " + std::to_string(index) + " of " + std::to_string(draw.vertices.size()));
            break;
        }
    if (draw.indices.size() % 3 != 0)
        in.fail(std::to_string(draw.indices.size()) + " indices: not whole triangles");
    return draw;
}

DrawRecording::List readList(Cursor& in, size_t textures) {
    DrawRecording::List list;
    list.width = in.next<float>();
    list.height = in.next<float>();
    if (!(list.width > 0 && list.height > 0 && list.width <= DrawRecording::kLargestSide &&
          list.height <= DrawRecording::kLargestSide))
        in.fail("a design space of " + std::to_string(list.width) + "x" + std::to_string(list.height));
    const auto count = in.next<uint32_t>();
    // Every draw takes more than a byte: a count past what is left is a broken file, not a huge list.
    if (count > in.left())
        in.fail("a count of " + std::to_string(count) + " runs past the end");
    for (uint32_t i = 0; i < count && in.ok(); ++i)
        list.draws.push_back(readDraw(in, textures));
    return list;
}

// The frame that takes what comes next: a new one when the last has gone past where it would go (a screen
// ends a frame; a step ends its off-screen work).
DrawRecording::Frame& frameFor(DrawRecording& recording, bool isScreen) {
    std::vector<DrawRecording::Frame>& frames = recording.frames;
    const bool full = !frames.empty() && (frames.back().screen || (!isScreen && frames.back().stepped));
    if (full || frames.empty())
        frames.emplace_back();
    return frames.back();
}

void readRecord(Cursor& in, DrawRecording& recording) {
    const auto tag = in.next<uint8_t>();
    switch (tag) {
        case DrawRecording::kTexture:
            recording.textures.push_back(readPacked(in));
            return;
        case DrawRecording::kStep:
            frameFor(recording, false).stepped = true;
            return;
        case DrawRecording::kScreen:
            frameFor(recording, true).screen = readList(in, recording.textures.size());
            return;
        case DrawRecording::kOffscreen:
            frameFor(recording, false).offscreen.push_back({false, readList(in, recording.textures.size())});
            return;
        case DrawRecording::kRead:
            frameFor(recording, false).offscreen.push_back({true, {}});
            return;
        case DrawRecording::kPicture:
            if (recording.frames.empty() || !recording.frames.back().screen)
                in.fail("a picture before any screen");
            else
                recording.frames.back().picture = readPacked(in);
            return;
        default:
            in.fail("unknown record '" + std::to_string(tag) + "'");
    }
}

}  // namespace

std::optional<DrawRecording> DrawRecording::read(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the draw recording " + file;
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<DrawRecording> recording = parse(bytes, error);
    if (!recording)
        error = file + ": " + error;
    return recording;
}

std::optional<DrawRecording> DrawRecording::parse(std::span<const uint8_t> bytes, std::string& error) {
    constexpr size_t kMagicSize = sizeof kMagic - 1;
    if (bytes.size() < kMagicSize || std::memcmp(bytes.data(), kMagic, kMagicSize) != 0) {
        error = "not a draw recording (it starts otherwise)";
        return std::nullopt;
    }
    Cursor in(bytes, kMagicSize);
    DrawRecording recording;
    while (in.ok() && !in.atEnd())
        readRecord(in, recording);
    if (!in.ok()) {
        error = in.error();
        return std::nullopt;
    }
    return recording;
}

DrawRecording::Packed DrawRecording::pack(uint32_t width, uint32_t height, std::span<const uint8_t> rgba) {
    Packed packed{width, height, std::vector<uint8_t>(compressBound(rgba.size()))};
    uLongf size = packed.deflated.size();
    // The quickest level: a recording is written while the game plays.
    if (compress2(packed.deflated.data(), &size, rgba.data(), rgba.size(), 1) != Z_OK)
        size = 0;
    packed.deflated.resize(size);
    return packed;
}

std::vector<uint8_t> DrawRecording::unpack(const Packed& packed, std::string& error) {
    std::vector<uint8_t> rgba(size_t{packed.width} * packed.height * kBytesPerPixel);
    uLongf size = rgba.size();
    if (uncompress(rgba.data(), &size, packed.deflated.data(), packed.deflated.size()) != Z_OK ||
        size != rgba.size()) {
        error = "pixels of a " + std::to_string(packed.width) + "x" + std::to_string(packed.height) +
                " picture do not inflate to its size";
        return {};
    }
    return rgba;
}

}  // namespace runner
