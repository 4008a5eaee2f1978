#include "engine/services/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "AtomicFile.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColorTypeRgba = 6;
const uint8_t kFilterNone = 0;
// What deflateInit() writes before the stream for the fastest level: a 32 KB window, no dictionary.
constexpr std::array<uint8_t, 2> kZlibHeader = {0x78, 0x01};
constexpr int kMemoryLevel = 8;  // deflateInit()'s
constexpr size_t kFirstOutput = 64 * 1024;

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
        if (stream.avail_in == 0 && stream.avail_out > 0 && flush != Z_FINISH)
            return true;
    }
}

// Rows of the picture deflated on their own, at the fastest level, straight from the rows (each after its
// filter byte), so no filtered copy of the frame is made. Pictures are taken while the game runs: speed
// beats size here. A band before the last ends on a byte boundary, with no final block, so the bands
// joined are one stream.
struct Band {
    size_t firstRow = 0;
    size_t rows = 0;
    bool last = true;
    std::vector<uint8_t> deflated;
    uLong adler = adler32(0L, Z_NULL, 0);  // of what the band deflated
    bool fine = false;

    void deflateRows(const uint8_t* rgba, size_t rowBytes) {
        z_stream stream{};
        if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            return;
        // Grown as it fills: the bound is the size of the raw rows, and a frame deflates to a few per cent.
        deflated.resize(kFirstOutput + (rowBytes + 1) * rows / 32);
        stream.next_out = deflated.data();
        stream.avail_out = static_cast<uInt>(deflated.size());
        fine = true;
        for (size_t row = firstRow; fine && row < firstRow + rows; ++row) {
            const uint8_t* pixels = rgba + row * rowBytes;
            fine = deflateInto(stream, deflated, &kFilterNone, 1, Z_NO_FLUSH) &&
                   deflateInto(stream, deflated, pixels, rowBytes, Z_NO_FLUSH);
            adler = adler32(adler32(adler, &kFilterNone, 1), pixels, static_cast<uInt>(rowBytes));
        }
        fine = fine && deflateInto(stream, deflated, nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH);
        deflated.resize(stream.total_out);
        deflateEnd(&stream);
    }
};

// Band i of count, the later ones a row longer where the rows do not share out evenly.
Band bandOf(size_t i, size_t count, size_t height) {
    Band band;
    band.firstRow = height * i / count;
    band.rows = height * (i + 1) / count - band.firstRow;
    band.last = i + 1 == count;
    return band;
}

// The bands after the first on threads of their own, the first on this one; with no thread to be had
// (a browser page has none), one after the other here.
void deflateBands(std::vector<Band>& bands, const uint8_t* rgba, size_t rowBytes) {
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < bands.size(); ++i) {
        try {
            helpers.emplace_back([&band = bands[i], rgba, rowBytes] { band.deflateRows(rgba, rowBytes); });
        } catch (const std::system_error&) {
            bands[i].deflateRows(rgba, rowBytes);
        }
    }
    bands.front().deflateRows(rgba, rowBytes);
    for (std::thread& helper : helpers)
        helper.join();
}

// The IDAT chunk: the zlib stream of the bands joined, between zlib's header and the Adler-32 of all.
bool appendImageData(std::vector<uint8_t>& out, int width, int height, const uint8_t* rgba,
                     unsigned threads) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t count = std::clamp<size_t>(threads, 1, static_cast<size_t>(height));
    std::vector<Band> bands;
    for (size_t i = 0; i < count; ++i)
        bands.push_back(bandOf(i, count, static_cast<size_t>(height)));
    deflateBands(bands, rgba, rowBytes);
    std::vector<uint8_t> data(kZlibHeader.begin(), kZlibHeader.end());
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Band& band : bands) {
        if (!band.fine)
            return false;
        data.insert(data.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>((rowBytes + 1) * band.rows));
    }
    appendBigEndian(data, static_cast<uint32_t>(adler));
    appendChunk(out, "IDAT", data);
    return true;
}

bool encodeInto(std::vector<uint8_t>& png, int width, int height, const std::vector<uint8_t>& rgba,
                unsigned threads) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    png.assign(kSignature.begin(), kSignature.end());
    appendChunk(png, "IHDR", header(width, height));
    if (!appendImageData(png, width, height, rgba.data(), threads))
        return false;
    appendChunk(png, "IEND", {});
    return true;
}

}  // namespace

bool PngWriter::savePngAtomically(const std::string& path, int width, int height,
                                  const std::vector<uint8_t>& rgba, std::string& error, PngSaving saving) {
    // One buffer a thread, kept between pictures: a frame's PNG is megabytes.
    thread_local std::vector<uint8_t> png;
    if (!encodeInto(png, width, height, rgba, saving.threads)) {
        error =
            "there is no picture of " + std::to_string(width) + " x " + std::to_string(height) + " to save";
        return false;
    }
    return writeFileAtomically(path, png, error, saving.durability);
}

std::vector<uint8_t> PngWriter::encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    if (!encodeInto(png, width, height, rgba, 1))
        return {};
    return png;
}

bool PngWriter::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                    std::string& error, Durability durability) {
    return AtomicFile::write(path, bytes, error, durability);
}

}  // namespace engine
