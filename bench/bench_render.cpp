// The busiest frame the game draws, through our SdlRenderer and, as the floor, the same primitives
// drawn straight with SDL calls prepared beforehand; on the software renderer and, where SDL can open
// one (a display, or SDL_VIDEODRIVER=offscreen with EGL), the accelerated one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using engine::AffineTransform;
using engine::BlendMode;
using engine::Color4;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The values index kTextureSizes, Images::byTexture and PlainSdlFrame::m_textures, so a new
// texture goes before TextureCount and needs its size in the same place below.
enum Texture { Background, SpriteSheet, SkeletonAtlas, Spark, LabelText, TextureCount };
constexpr int kTextureSizes[TextureCount][2] = {{1024, 768}, {128, 128}, {512, 512}, {32, 32}, {320, 64}};

// One thing on screen, in design space: a rectangle of a texture centred at `centre`.
struct Primitive {
    Texture texture;
    engine::Vec2 centre;
    engine::Size size;
    float rotation = 0;
    float shear = 0;  // x shift per unit of y; non-zero makes a skeleton's skewed quad
    BlendMode blend = BlendMode::Normal;
    Color4 color;
    engine::Rect source;
};

// Small, fixed pseudo-random numbers so every run draws the same frame.
class Dice {
public:
    float between(float low, float high) {
        // The unsigned product wraps at 64 bits, which is what keeps the sequence going.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves the top 24 bits, which a float holds exactly; dividing by 2^24 gives a
        // fraction from 0 to just under 1. A fraction of 0.5 turns between(60, 964) into 512.
        return low + (high - low) * static_cast<float>(m_state >> 40) / static_cast<float>(1ull << 24);
    }

private:
    uint64_t m_state = 42;
};

engine::Rect wholeOf(Texture texture) {
    return {0, 0, static_cast<float>(kTextureSizes[texture][0]),
            static_cast<float>(kTextureSizes[texture][1])};
}

// A full-screen background, 40 sprites (a dozen turned), five skeletons of 15 skewed quads, 300 additive
// sparks and 4 labels, all in a layer scaled 0.8 about the screen's centre.
std::vector<Primitive> busiestFrame() {
    // A new Dice for each call gives runOurs and runFloor the same primitives. Braced lists are
    // evaluated left to right, so the order of the draws is fixed; adding one changes every number
    // after it.
    Dice dice;
    std::vector<Primitive> frame;
    frame.push_back({Background, {512, 384}, {1024, 768}, 0, 0, BlendMode::Normal, {}, wholeOf(Background)});
    for (int i = 0; i < 40; ++i) {
        // True for 0, 1 and 2 in each ten, which makes 12 of the 40. The others draw no number for
        // their angle.
        const float rotation = i % 10 < 3 ? dice.between(-40, 40) : 0;
        frame.push_back({SpriteSheet,
                         {dice.between(60, 964), dice.between(60, 708)},
                         {dice.between(60, 180), dice.between(60, 180)},
                         rotation,
                         0,
                         BlendMode::Normal,
                         {},
                         wholeOf(SpriteSheet)});
    }
    for (int skeleton = 0; skeleton < 5; ++skeleton) {
        const engine::Vec2 root{150.0f + 180 * skeleton, 300};
        for (int part = 0; part < 15; ++part) {
            // The parts fill a grid of 128-pixel cells, four to a row: part 6 is column 2, row 1,
            // so its region starts at (256, 128). The last, part 14, ends at y 504, inside the 512
            // atlas.
            const engine::Rect region{static_cast<float>(part % 4) * 128, static_cast<float>(part / 4) * 128,
                                      120, 120};
            // The shear is drawn from 0.1 to 0.4 and so is not zero, which sends these parts
            // through addSkewed in the floor.
            frame.push_back({SkeletonAtlas,
                             root + engine::Vec2{dice.between(-60, 60), dice.between(-20, 260)},
                             {dice.between(40, 110), dice.between(40, 110)},
                             dice.between(-90, 90),
                             dice.between(0.1f, 0.4f),
                             BlendMode::Normal,
                             {},
                             region});
        }
    }
    for (int i = 0; i < 300; ++i) {
        // Odd sparks belong to the burst around (300, 300), even ones to the burst around (700,
        // 500).
        const engine::Vec2 burst = i % 2 ? engine::Vec2{300, 300} : engine::Vec2{700, 500};
        const float size = dice.between(16, 40);
        const auto alpha = static_cast<uint8_t>(dice.between(90, 255));
        frame.push_back({Spark,
                         burst + engine::Vec2{dice.between(-160, 160), dice.between(-160, 160)},
                         {size, size},
                         dice.between(0, 360),
                         0,
                         BlendMode::Additive,
                         {255, 190, 90, alpha},
                         wholeOf(Spark)});
    }
    for (int i = 0; i < 4; ++i)
        frame.push_back(
            {LabelText, {512, 120.0f + 160 * i}, {320, 64}, 0, 0, BlendMode::Normal, {}, wholeOf(LabelText)});
    return frame;
}

// Read from right to left: the screen's centre goes to the origin, the scale is applied, and the
// centre goes back. The corner (0, 0) becomes (-512, -384), then (-409.6, -307.2), and ends at
// (102.4, 76.8).
AffineTransform layerTransform() {
    return AffineTransform::translation(512, 384) * AffineTransform::scaling(0.8f, 0.8f) *
           AffineTransform::translation(-512, -384);
}

// Maps a quad whose corners run from (0, 0) to its size. The half-size shift applies first, so
// that shear and rotation work about the quad's centre; with a shear of 0.2 a point 50 above the
// centre moves 10 along x.
AffineTransform localToDesign(const Primitive& p) {
    const AffineTransform shear{1, 0, p.shear, 1, 0, 0};
    return layerTransform() * AffineTransform::translation(p.centre.x, p.centre.y) *
           AffineTransform::rotation(p.rotation) * shear *
           AffineTransform::translation(-p.size.width / 2, -p.size.height / 2);
}

std::vector<uint8_t> noisePixels(Texture texture) {
    const int w = kTextureSizes[texture][0], h = kTextureSizes[texture][1];
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(i * 7);
        rgba[i + 1] = static_cast<uint8_t>(i / 5);
        rgba[i + 2] = static_cast<uint8_t>(i / 11);
        // Only the background is opaque. In the other textures alpha climbs from 128 to 255 and
        // starts again every 128 pixels, so blending has partly transparent pixels to work on.
        rgba[i + 3] = texture == Background ? 255 : static_cast<uint8_t>(128 + (i / 4) % 128);
    }
    return rgba;
}

// Owns the pixels for both ways of drawing. The draw list keeps bare pointers to these images, so
// an Images must outlive every list made from it.
struct Images {
    std::vector<std::unique_ptr<engine::Image>> byTexture;
    Images() {
        for (int t = 0; t < TextureCount; ++t)
            byTexture.push_back(std::make_unique<engine::Image>(
                "bench", kTextureSizes[t][0], kTextureSizes[t][1], noisePixels(static_cast<Texture>(t))));
    }
};

engine::DrawList drawListOf(const std::vector<Primitive>& frame, const Images& images) {
    engine::DrawList list;
    for (const Primitive& p : frame) {
        engine::TexturedQuad quad;
        quad.image = images.byTexture[p.texture].get();
        quad.source = p.source;
        quad.size = p.size;
        quad.transform = localToDesign(p);
        quad.color = p.color;
        quad.blend = p.blend;
        list.add(quad);
    }
    return list;
}

// The floor: every SDL call the frame needs, with rectangles, angles and vertices worked out beforehand.
class PlainSdlFrame {
public:
    // Turns the primitives into ready steps in their drawing order. The textures and m_view must
    // be there first, since add works out output coordinates from m_view.
    PlainSdlFrame(SDL_Renderer* renderer, const std::vector<Primitive>& frame, const Images& images)
        : m_renderer(renderer) {
        for (int t = 0; t < TextureCount; ++t)
            m_textures.push_back(uploaded(*images.byTexture[t]));
        int outputW = 0, outputH = 0;
        SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
        // Design space has y going up and SDL has it going down, hence the negative scale and the
        // shift by the output height. On a 1024 by 768 output the design point (0, 768) lands on
        // (0, 0).
        m_view = {static_cast<float>(outputW) / kWidth,   0, 0,
                  -static_cast<float>(outputH) / kHeight, 0, static_cast<float>(outputH)};
        for (const Primitive& p : frame)
            add(p);
        // Skewed quads wait in m_geometry until something else follows; a frame that ended with
        // them would lose them without this call.
        flushGeometry();
    }
    // The textures belong to the renderer, so this object must go before the renderer does;
    // runFloor sees to that by keeping it local.
    ~PlainSdlFrame() {
        for (SDL_Texture* texture : m_textures)
            SDL_DestroyTexture(texture);
    }

    void draw() const {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        for (const Step& step : m_steps) {
            SDL_Texture* texture = m_textures[step.texture];
            if (!step.vertices.empty()) {
                // SDL keeps colour, alpha and blend mode on the texture from call to call, so each
                // step sets all three rather than inherit what the last one left.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                // Without indices SDL takes the vertices three at a time as triangles. The
                // skeletons follow one another on one atlas, so their 75 quads make a single call
                // of 450 vertices.
                SDL_RenderGeometry(m_renderer, texture, step.vertices.data(),
                                   static_cast<int>(step.vertices.size()), nullptr, 0);
                continue;
            }
            SDL_SetTextureBlendMode(texture, step.blend);
            SDL_SetTextureColorMod(texture, step.color.r, step.color.g, step.color.b);
            SDL_SetTextureAlphaMod(texture, step.color.a);
            SDL_RenderCopyExF(m_renderer, texture, &step.source, &step.destination, step.angle, nullptr,
                              SDL_FLIP_NONE);
        }
    }

private:
    // Either one rectangle copy or a batch of triangles: draw treats a step with vertices as
    // geometry and then ignores source, destination, angle, blend and color.
    struct Step {
        Texture texture;
        SDL_Rect source;
        SDL_FRect destination;
        // In degrees, clockwise, as SDL_RenderCopyExF takes it.
        double angle = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color;
        std::vector<SDL_Vertex> vertices;  // geometry steps only
    };

    // Converts the RGBA bytes to the texture's ARGB8888 layout before the timed loop starts. Both
    // formats take four bytes a pixel, so one buffer size and a row length of width * 4 serve
    // both.
    SDL_Texture* uploaded(const engine::Image& image) const {
        SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        std::vector<uint8_t> native(image.pixels().size());
        SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                          image.width() * 4, SDL_PIXELFORMAT_ARGB8888, native.data(), image.width() * 4);
        SDL_UpdateTexture(texture, nullptr, native.data(), image.width() * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    void add(const Primitive& p) {
        if (p.shear != 0) {
            addSkewed(p);
            return;
        }
        // Steps are drawn in list order, so the waiting skewed quads must be stored before this
        // rectangle, or they would come out on top of it.
        flushGeometry();
        // The layer scales about the screen centre; SDL turns the rectangle about its own centre.
        const engine::Vec2 centre = (m_view * layerTransform()).apply(p.centre);
        // The 0.8 repeats the scale in layerTransform and must change with it. m_view.d is
        // negative because of the flip, so its sign is turned to get a positive height: on a 1024
        // by 768 output, 100 by 60 becomes 80 by 48.
        const float w = p.size.width * 0.8f * m_view.a, h = p.size.height * 0.8f * -m_view.d;
        m_steps.push_back({p.texture,
                           {static_cast<int>(p.source.minX()), static_cast<int>(p.source.minY()),
                            static_cast<int>(p.source.size.width), static_cast<int>(p.source.size.height)},
                           {centre.x - w / 2, centre.y - h / 2, w, h},
                           p.rotation,
                           p.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                           {p.color.r, p.color.g, p.color.b, p.color.a},
                           {}});
    }

    void addSkewed(const Primitive& p) {
        // A geometry call uses one texture, so a change of texture closes the batch.
        if (!m_geometry.vertices.empty() && m_geometry.texture != p.texture)
            flushGeometry();
        m_geometry.texture = p.texture;
        const AffineTransform toOutput = m_view * localToDesign(p);
        const float tw = static_cast<float>(kTextureSizes[p.texture][0]),
                    th = static_cast<float>(kTextureSizes[p.texture][1]);
        // SDL wants texture coordinates from 0 to 1: a region starting at x 256 and 120 wide in a
        // 512 atlas runs from u 0.5 to 376 / 512, about 0.734.
        const float u0 = p.source.minX() / tw, u1 = p.source.maxX() / tw, v0 = p.source.minY() / th,
                    v1 = p.source.maxY() / th;
        const auto vertex = [&](float x, float y, float u, float v) {
            const engine::Vec2 at = toOutput.apply({x, y});
            return SDL_Vertex{{at.x, at.y}, {255, 255, 255, 255}, {u, v}};
        };
        // The top edge is at y = height because design space goes up, yet it takes v0, since rows
        // of the image count from the top.
        const SDL_Vertex topLeft = vertex(0, p.size.height, u0, v0),
                         topRight = vertex(p.size.width, p.size.height, u1, v0);
        const SDL_Vertex bottomLeft = vertex(0, 0, u0, v1), bottomRight = vertex(p.size.width, 0, u1, v1);
        m_geometry.vertices.insert(m_geometry.vertices.end(),
                                   {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
    }

    void flushGeometry() {
        if (m_geometry.vertices.empty())
            return;
        m_steps.push_back(std::move(m_geometry));
        // A moved-from vector has no guaranteed contents, so the batch is reset by hand before the
        // next quads arrive.
        m_geometry = {};
    }

    // Borrowed from the caller, which must keep it alive as long as this frame.
    SDL_Renderer* m_renderer;
    std::vector<SDL_Texture*> m_textures;
    AffineTransform m_view;
    std::vector<Step> m_steps;
    Step m_geometry{};
};

// Waits until the renderer has really drawn: reading one pixel back finishes the queued work.
void finish(SDL_Renderer* renderer) {
    SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// The accelerated renderer on a hidden window, opened once; null where there is none.
engine::SdlRenderer* acceleratedRenderer() {
    // The lambda runs on the first call only, and a null result is kept as well, so the second
    // accelerated benchmark does not try again.
    static std::unique_ptr<engine::SdlRenderer> renderer = [] {
        std::unique_ptr<engine::SdlRenderer> made;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return made;
        SDL_Window* window =
            SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window)
            return made;
        // With vsync on, the times would show the display's refresh rate instead of the cost of
        // drawing.
        made = engine::SdlRenderer::forWindow(window, {.vsync = false});
        // SDL may give a software renderer for the window; dropping it keeps software times out of
        // the accelerated results.
        if (made && !made->isAccelerated())
            made.reset();
        return made;
    }();
    return renderer.get();
}

// The list is built before the loop, so only drawing and the read-back are timed. images is
// declared first and therefore destroyed after the list that points into it.
void runOurs(benchmark::State& state, engine::SdlRenderer& renderer) {
    const Images images;
    const engine::DrawList list = drawListOf(busiestFrame(), images);
    for (auto _ : state) {
        renderer.drawFrame(list);
        finish(renderer.sdlRenderer());
    }
}

// Uploads and vertex work happen in the constructor, outside the timing. The loop ends in the same
// finish as runOurs, so both sides carry the cost of the read-back.
void runFloor(benchmark::State& state, SDL_Renderer* renderer) {
    const Images images;
    const PlainSdlFrame frame(renderer, busiestFrame(), images);
    for (auto _ : state) {
        frame.draw();
        finish(renderer);
    }
}

void softwareOurs(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::headless(kWidth, kHeight);
    runOurs(state, *renderer);
}

void softwareFloor(benchmark::State& state) {
    // Held here until runFloor returns, because the textures made there need it alive.
    auto renderer = engine::SdlRenderer::headless(kWidth, kHeight);
    runFloor(state, renderer->sdlRenderer());
}

void acceleratedOurs(benchmark::State& state) {
    if (engine::SdlRenderer* renderer = acceleratedRenderer())
        runOurs(state, *renderer);
    else
        state.SkipWithError("no accelerated renderer here");
}

void acceleratedFloor(benchmark::State& state) {
    if (engine::SdlRenderer* renderer = acceleratedRenderer())
        runFloor(state, renderer->sdlRenderer());
    else
        state.SkipWithError("no accelerated renderer here");
}

void configure(benchmark::internal::Benchmark* b) {
    // Random interleaving shuffles repetitions, so it needs more than one of them. The 15 runs of
    // at least 0.2 s each are reported only as aggregates such as mean and median.
    b->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true)->MinTime(0.2);
}

}  // namespace

BENCHMARK(softwareOurs)->Apply(configure);
BENCHMARK(softwareFloor)->Apply(configure);
BENCHMARK(acceleratedOurs)->Apply(configure);
BENCHMARK(acceleratedFloor)->Apply(configure);

// Ours and the floor take turns, so a busy machine slows both alike.
int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Goes right after the program name and so before the user's own flags; the same flag given on
    // the command line is read later and wins.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    // Takes the flags it recognises out of args and lowers count to match.
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
