#include "ParticleTexture.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/scene/ParticleShare.h"
#include "engine/scene/SceneContext.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ImageCache.h"

namespace engine {

namespace {

// A particle texture is a few kilobytes; anything past this is not one.
constexpr size_t kMaxInflatedBytes = 64u << 20;
constexpr int kDiscSize = 32;

// A new Image starts with its creator's reference; the RefPtr takes that one over.
RefPtr<Image> adopt(Image* image) {
    RefPtr<Image> held(image);
    image->release();
    return held;
}

// Accepts gzip and zlib streams alike; false when bytes are neither.
bool inflateBytes(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out) {
    z_stream stream{};
    constexpr int kDetectGzipOrZlib = 15 + 32;
    if (inflateInit2(&stream, kDetectGzipOrZlib) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    out.assign(std::max<size_t>(bytes.size() * 4, 1024), 0);
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out == out.size()) {
            if (out.size() >= kMaxInflatedBytes)
                break;
            out.resize(out.size() * 2);
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

RefPtr<Image> makeSoftDisc() {
    std::vector<uint8_t> pixels(kDiscSize * kDiscSize * 4, 255);
    const float radius = kDiscSize / 2.0f;
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            const float alpha = std::clamp(1 - distance * distance, 0.0f, 1.0f);
            pixels[(y * kDiscSize + x) * 4 + 3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return adopt(new Image("soft particle disc", kDiscSize, kDiscSize, std::move(pixels)));
}

}  // namespace

RefPtr<Image> ParticleTexture::resolve(const ParticleConfig& config, SceneContext& engine) {
    ImageCache& images = engine.images();
    const std::string& name = config.textureFileName;
    // A file name beside an embedded image usually names no file of the pack: that is no miss to report.
    // The name comes from the file, so it names nothing outside the pack.
    const bool embeddedOnly =
        !config.textureImageData.empty() && engine.files().dataNamedPath("", name).empty();
    if (!name.empty())
        if (Image* found = embeddedOnly ? images.cached(name) : images.dataNamedImage("", name))
            return found;
    if (config.textureImageData.empty())
        return softDisc(engine);
    std::string error;
    RefPtr<Image> embedded = decodeEmbedded(config.textureImageData, name, images, error);
    if (!embedded) {
        engine.log().warning("particle texture %s: the embedded image does not decode: %s", name.c_str(),
                             error.c_str());
        return softDisc(engine);
    }
    // Under its file name, later systems of the same file find it without decoding it again.
    if (!name.empty())
        images.addImage(name, embedded.get());
    return embedded;
}

RefPtr<Image> ParticleTexture::decodeEmbedded(const std::string& base64, const std::string& name,
                                              ImageCache& images, std::string& error) {
    const std::vector<uint8_t> compressed = Base64::decode(base64);
    std::vector<uint8_t> picture;
    return images.decode(inflateBytes(compressed, picture) ? picture : compressed, name, error);
}

RefPtr<Image> ParticleTexture::softDisc(SceneContext& engine) {
    RefPtr<Image>& disc = engine.particleShare().softDisc;
    if (!disc)
        disc = makeSoftDisc();
    return disc;
}

}  // namespace engine
