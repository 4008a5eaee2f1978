#include "engine/services/PngWriter.h"

#include <zlib.h>

#include <array>
#include <string>
#include <string_view>

#include "AtomicFile.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColorTypeRgba = 6;
const uint8_t kFilterNone = 0;

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The CRC of everything from typeStart (a chunk's type and data) to the end.
void appendCrc(std::vector<uint8_t>& out, size_t typeStart) {
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    appendBigEndian(out, static_cast<uint32_t>(crc));
}

// Appends length, type and data, then the CRC of type and data.
void appendChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendCrc(out, typeStart);
}

std::vector<uint8_t> header(int width, int height) {
    std::vector<uint8_t> data;
    appendBigEndian(data, static_cast<uint32_t>(width));
    appendBigEndian(data, static_cast<uint32_t>(height));
    data.insert(data.end(), {kBitDepth, kColorTypeRgba, 0, 0, 0});  // deflate, adaptive filters, no interlace
    return data;
}

// Feeds input to the stream, growing out whenever it is full; false on a zlib error.
bool deflateInto(z_stream& stream, std::vector<uint8_t>& out, const uint8_t* input, size_t size, int flush) {
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(size);
    for (;;) {
        if (stream.avail_out == 0) {
            const size_t used = out.size();
            out.resize(used + used / 2 + 4096);
            stream.next_out = out.data() + used;
            stream.avail_out = static_cast<uInt>(out.size() - used);
        }
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_END)
            return true;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        if (stream.avail_in == 0 && stream.avail_out > 0 && flush == Z_NO_FLUSH)
            return true;
    }
}

// The IDAT chunk, deflated at the fastest level straight from the rows (each after its filter byte), so
// no filtered copy of the frame is made. Pictures are taken while the game runs: speed beats size here.
bool appendImageData(std::vector<uint8_t>& out, int width, int height, const uint8_t* rgba) {
    const size_t lengthAt = out.size();
    appendBigEndian(out, 0);
    const size_t typeStart = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    const size_t dataStart = out.size();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return false;
    out.resize(dataStart +
               deflateBound(&stream, static_cast<uLong>((rowBytes + 1) * static_cast<size_t>(height))));
    stream.next_out = out.data() + dataStart;
    stream.avail_out = static_cast<uInt>(out.size() - dataStart);
    bool fine = true;
    for (size_t row = 0; fine && row < static_cast<size_t>(height); ++row)
        fine = deflateInto(stream, out, &kFilterNone, 1, Z_NO_FLUSH) &&
               deflateInto(stream, out, rgba + row * rowBytes, rowBytes, Z_NO_FLUSH);
    fine = fine && deflateInto(stream, out, nullptr, 0, Z_FINISH);
    const size_t dataSize = stream.total_out;
    deflateEnd(&stream);
    if (!fine)
        return false;
    out.resize(dataStart + dataSize);
    for (int i = 0; i < 4; ++i)
        out[lengthAt + static_cast<size_t>(i)] = static_cast<uint8_t>(dataSize >> (24 - 8 * i));
    appendCrc(out, typeStart);
    return true;
}

bool encodeInto(std::vector<uint8_t>& png, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    png.assign(kSignature.begin(), kSignature.end());
    appendChunk(png, "IHDR", header(width, height));
    if (!appendImageData(png, width, height, rgba.data()))
        return false;
    appendChunk(png, "IEND", {});
    return true;
}

}  // namespace

bool PngWriter::savePngAtomically(const std::string& path, int width, int height,
                                  const std::vector<uint8_t>& rgba, std::string& error,
                                  Durability durability) {
    // One buffer a thread, kept between pictures: a frame's PNG is megabytes.
    thread_local std::vector<uint8_t> png;
    if (!encodeInto(png, width, height, rgba)) {
        error =
            "there is no picture of " + std::to_string(width) + " x " + std::to_string(height) + " to save";
        return false;
    }
    return writeFileAtomically(path, png, error, durability);
}

std::vector<uint8_t> PngWriter::encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    if (!encodeInto(png, width, height, rgba))
        return {};
    return png;
}

bool PngWriter::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                    std::string& error, Durability durability) {
    return AtomicFile::write(path, bytes, error, durability);
}

}  // namespace engine
