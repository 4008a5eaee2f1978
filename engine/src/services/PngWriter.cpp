#include "engine/services/PngWriter.h"

#include <zlib.h>

#include <array>
#include <string_view>

#include "services/AtomicFile.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColorTypeRgba = 6;
constexpr uint8_t kFilterNone = 0;

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data, and the CRC of type and data.
void appendChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    appendBigEndian(out, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> header(int width, int height) {
    std::vector<uint8_t> data;
    appendBigEndian(data, static_cast<uint32_t>(width));
    appendBigEndian(data, static_cast<uint32_t>(height));
    data.insert(data.end(), {kBitDepth, kColorTypeRgba, 0, 0, 0});  // deflate, adaptive filters, no interlace
    return data;
}

// Each row prefixed by its filter byte, then deflated in one zlib stream.
std::vector<uint8_t> compressedRows(int width, int height, const std::vector<uint8_t>& rgba) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> filtered;
    filtered.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        filtered.push_back(kFilterNone);
        const auto start = rgba.begin() + static_cast<ptrdiff_t>(row * rowBytes);
        filtered.insert(filtered.end(), start, start + static_cast<ptrdiff_t>(rowBytes));
    }
    uLongf size = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> compressed(size);
    if (compress(compressed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size())) != Z_OK)
        return {};
    compressed.resize(size);
    return compressed;
}

}  // namespace

bool PngWriter::savePngAtomically(const std::string& path, int width, int height,
                                  const std::vector<uint8_t>& rgba) {
    const std::vector<uint8_t> png = encodePng(width, height, rgba);
    return !png.empty() && writeFileAtomically(path, png);
}

std::vector<uint8_t> PngWriter::encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return {};
    const std::vector<uint8_t> rows = compressedRows(width, height, rgba);
    if (rows.empty())
        return {};
    std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
    appendChunk(png, "IHDR", header(width, height));
    appendChunk(png, "IDAT", rows);
    appendChunk(png, "IEND", {});
    return png;
}

bool PngWriter::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string ignoredReason;
    return AtomicFile::write(path, bytes, ignoredReason);
}

}  // namespace engine
