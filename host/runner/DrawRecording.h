#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace runner {

// The draw calls of a window run as --record-draws writes them (DrawRecorder), for a plain SDL program to
// replay (bench/draw-replay.cpp): each texture's pixels once, then every stepped frame's triangles in
// drawing order, as the engine hands them to its renderer: nothing left out, nothing merged. Positions
// are in the list's design space (y up), texture coordinates 0..1 across the texture.
// The file: kMagic, then records, each a tag byte and its fields, numbers in this machine's byte order.
struct DrawRecording {
    static constexpr char kMagic[] = "pyjama-party draws 1\n";
    // Sides of a texture or picture above this are refused: no GL takes them.
    static constexpr uint32_t kLargestSide = 16384;
    enum Tag : uint8_t {
        kTexture = 'T',    // width, height, packed size, packed pixels: the next texture's index
        kStep = 'S',       // the game stepped a frame
        kScreen = 'D',     // a list drawn on the screen (design size, then draws)
        kOffscreen = 'O',  // a list drawn into a transparent picture of its design size
        kRead = 'R',       // the off-screen picture read back
        kPicture = 'P',    // what the screen showed after the last list: width, height, packed pixels
    };
    static constexpr int32_t kNoTexture = -1;  // a solid fill by its vertices' colours

    // Laid out as SDL_Vertex, so a replay hands them to SDL_RenderGeometry as they are once placed.
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    struct Draw {
        int32_t texture = kNoTexture;
        uint8_t blend = 0;  // an engine::BlendMode
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;  // triangles
    };
    struct List {
        float width = 0, height = 0;  // design space, (0,0) bottom left
        std::vector<Draw> draws;
    };
    // RGBA pixels, rows top to bottom, deflated with zlib.
    struct Packed {
        uint32_t width = 0, height = 0;
        std::vector<uint8_t> deflated;
    };
    struct OffscreenWork {
        bool read = false;  // false: list is drawn
        List list;
    };
    // What one turn of the window loop asked for, in order: off-screen work during the step, the step,
    // then the screen's list.
    struct Frame {
        std::vector<OffscreenWork> offscreen;
        bool stepped = false;  // false only for the first frame, shown before any step
        std::optional<List> screen;
        std::optional<Packed> picture;
    };

    std::vector<Packed> textures;
    std::vector<Frame> frames;

    // Empty, with error naming the file and what is wrong where, when it is not a whole recording.
    static std::optional<DrawRecording> read(const std::string& file, std::string& error);
    static std::optional<DrawRecording> parse(std::span<const uint8_t> bytes, std::string& error);
    static Packed pack(uint32_t width, uint32_t height, std::span<const uint8_t> rgba);
    // Empty, with error, when the packed bytes do not inflate to width x height pixels.
    static std::vector<uint8_t> unpack(const Packed& packed, std::string& error);
};

}  // namespace runner
