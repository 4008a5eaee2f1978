#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/render/ConvexClipper.h"
#include "engine/render/Image.h"
#include "engine/render/Unpremultiply.h"
#include "engine/sdl/Backdrop.h"

#include "PixelOrder.h"

namespace engine {

namespace {

// Relative tolerance under which a quad's edges count as perpendicular, and so it is drawn as a rectangle.
constexpr float kSkewTolerance = 1e-3f;
constexpr int kBytesPerPixel = 4;
// Rows of an image converted for its texture at once.
constexpr int kUploadBandRows = 64;
// Output pixels within which a copy counts as on whole pixels and unscaled: under the 1/256 of a texel
// that a GL sampler weighs by.
constexpr float kEdgeTolerance = 1e-3f;

struct Corners {
    SDL_FPoint topLeft, topRight, bottomLeft, bottomRight;
};

SDL_FPoint toPoint(Vec2 p) {
    return {p.x, p.y};
}
SDL_FPoint minus(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}
float length(SDL_FPoint v) {
    return std::hypot(v.x, v.y);
}
float dot(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise of a as seen on the output, where y grows downwards: (1, 0) and
// (0, 1) give 1.
float cross(SDL_FPoint a, SDL_FPoint b) {
    return a.x * b.y - a.y * b.x;
}

// The image's top edge is the local rectangle's upper edge (local y up).
Corners cornersOf(const AffineTransform& toOutput, Size size) {
    // For a quad 10 wide and 20 high under {1, 0, 0, -1, 0, 100}, the top-left corner lands on (0,
    // 80) and the bottom-left on (0, 100).
    return {toPoint(toOutput.apply({0, size.height})), toPoint(toOutput.apply({size.width, size.height})),
            toPoint(toOutput.apply({0, 0})), toPoint(toOutput.apply({size.width, 0}))};
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Normal:
            break;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
            // SDL has no ready-made screen mode, so it is composed: source + destination * (1 -
            // source), where 0.5 over 0.5 gives 0.75. A renderer may refuse a composed mode, which
            // useBlend handles.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

// In the order of BlendMode.
constexpr const char* kBlendNames[] = {"normal", "additive", "multiply", "screen"};

SDL_Color sdlColor(Color4 c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Vertex sdlVertex(const MeshVertex& v, const AffineTransform& view) {
    return {toPoint(view.apply(v.position)), sdlColor(v.color), {v.uv.x, v.uv.y}};
}

constexpr Vec2 kWholeTexture[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

bool onTexture(Vec2 uv) {
    return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

// An empty source stands for the whole image.
Rect sourceOf(const TexturedQuad& quad) {
    if (quad.source.size.width > 0 && quad.source.size.height > 0)
        return quad.source;
    return {0, 0, static_cast<float>(quad.image->width()), static_cast<float>(quad.image->height())};
}

SDL_Rect roundedRect(const Rect& r) {
    return {static_cast<int>(std::lround(r.minX())), static_cast<int>(std::lround(r.minY())),
            static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
}

size_t bytesOf(int width, int height) {
    // Widened before multiplying, so that the product is not computed in int.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
}

size_t bytesOf(const Image& image) {
    return bytesOf(image.width(), image.height());
}

bool isWholePixel(SDL_FPoint p) {
    return std::abs(p.x - std::round(p.x)) < kEdgeTolerance &&
           std::abs(p.y - std::round(p.y)) < kEdgeTolerance;
}

// What the allocator keeps of the memory freed, where it can give it back (glibc): the pages of its free
// chunks.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool isOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t alpha = 3; alpha < rgba.size(); alpha += kBytesPerPixel)
        if (rgba[alpha] != 255)
            return false;
    return true;
}

}  // namespace

struct SdlRenderer::GeometryBatch {
    CachedTexture* texture = nullptr;  // in m_textures, which keeps what a frame draws
    BlendMode blend = BlendMode::Normal;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    [[nodiscard]] bool accepts(const CachedTexture* t, BlendMode b) const {
        return vertices.empty() || (t == texture && b == blend);
    }
};

// The axis-aligned box around a quad on the output.
struct SdlRenderer::Bounds {
    float minX, minY, maxX, maxY;

    [[nodiscard]] bool missesOutput(Size output) const {
        return maxX <= 0 || maxY <= 0 || minX >= output.width || minY >= output.height;
    }
};

// Where a quad lands on the output: its corners and the edges from its top-left corner.
struct SdlRenderer::QuadShape {
    Corners corners;
    SDL_FPoint across;  // top-left to top-right
    SDL_FPoint down;    // top-left to bottom-left
    float width;
    float height;

    static QuadShape of(const AffineTransform& toOutput, Size size) {
        const Corners c = cornersOf(toOutput, size);
        const SDL_FPoint across = minus(c.topRight, c.topLeft), down = minus(c.bottomLeft, c.topLeft);
        return {c, across, down, length(across), length(down)};
    }
    [[nodiscard]] bool isDegenerate() const { return width < 1e-4f || height < 1e-4f; }
    [[nodiscard]] bool isSkewed() const {
        return std::abs(dot(across, down)) > kSkewTolerance * width * height;
    }
    [[nodiscard]] bool isAxisAligned() const {
        return std::abs(across.y) < kSkewTolerance * width && std::abs(down.x) < kSkewTolerance * height;
    }
    [[nodiscard]] bool isMirrored() const { return cross(across, down) < 0; }
    [[nodiscard]] Bounds bounds() const {
        const auto [minX, maxX] =
            std::minmax({corners.topLeft.x, corners.topRight.x, corners.bottomLeft.x, corners.bottomRight.x});
        const auto [minY, maxY] =
            std::minmax({corners.topLeft.y, corners.topRight.y, corners.bottomLeft.y, corners.bottomRight.y});
        return {minX, minY, maxX, maxY};
    }
};

// Tries the accelerated renderer if preferred, then the software one, which is made without vsync.
// Both are asked for render targets, which off-screen pictures need. The null surface passed on is
// what later marks this renderer as having a window.
std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, SdlRendererOptions options) {
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    if (options.preferAccelerated)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, options));
}

std::unique_ptr<SdlRenderer> SdlRenderer::headless(int width, int height, SdlRendererOptions options) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // No renderer took the surface over, so it must be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, options));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SdlRendererOptions options)
    : m_renderer(renderer),
      m_surface(surface),
      m_options(options),
      m_batch(std::make_unique<GeometryBatch>()),
      m_backdrop(std::make_unique<Backdrop>(renderer)),
      m_textureFormat(SDL_PIXELFORMAT_ARGB8888) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return;
    m_accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    const std::string_view name = info.name ? info.name : "";
    if (name == "opengl")
        m_attachToFramebuffer = SDL_GL_GetProcAddress("glFramebufferTexture2DEXT");
    else if (name == "opengles2")
        m_attachToFramebuffer = SDL_GL_GetProcAddress("glFramebufferTexture2D");
    // A GPU renderer takes the image's own byte order, so no pixel is converted on the main thread; the
    // software one blits far faster from its surface's layout.
    const std::span<const Uint32> formats(info.texture_formats, info.num_texture_formats);
    if (m_accelerated &&
        std::find(formats.begin(), formats.end(), Uint32{SDL_PIXELFORMAT_RGBA32}) != formats.end())
        m_textureFormat = SDL_PIXELFORMAT_RGBA32;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : m_textures)
        SDL_DestroyTexture(cached.texture);
    dropOffscreenTarget();
    m_backdrop.reset();
    SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

void SdlRenderer::drawFrame(const DrawList& list) {
    // Clearing takes the whole output, borders and all, whatever the viewport.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // Set every frame: SDL gives a resized window's renderer the whole output again.
    const PictureArea area = pictureArea();
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(m_renderer, &viewport);
    m_drawingScreen = true;
    drawList(list, designToPicture(area), {static_cast<float>(area.width), static_cast<float>(area.height)});
    m_drawingScreen = false;
    m_backdrop->endScreenFrame();
    m_hasFrame = true;
}

void SdlRenderer::endFrame() {
    // From here on the textures of the frame just drawn count as older than the current one, so
    // keepWithinBudget may drop them.
    ++m_frame;
}

bool SdlRenderer::drawOffscreen(const DrawList& list, int width, int height) {
    // An earlier picture that was not read yet is given up, as its target is about to be reused or
    // replaced.
    m_offscreen.unread = false;
    if (!offscreenTarget(width, height))
        return false;
    // Set before drawing, since it also stops keepWithinBudget from dropping the target while the
    // list's textures are being made. drawIntoOffscreen takes it back if the target cannot be
    // used.
    m_offscreen.unread = true;
    if (m_surface) {
        drawIntoOffscreen(list);
        return true;
    }
    // In a window it is drawn once the frame is shown, so the driver draws it while the program waits
    // for the next frame, with no frame of the window in its way.
    m_offscreen.queued = true;
    // Drawing happens after this call has returned, so the list is kept together with a reference
    // to each image its commands point at.
    m_offscreen.list = list;
    m_offscreen.images.clear();
    for (const DrawCommand& command : list.commands())
        std::visit(
            [this](const auto& drawn) {
                if (drawn.image)  // kept alive, never changed
                    m_offscreen.images.emplace_back(const_cast<Image*>(drawn.image));
            },
            command);
    return true;
}

void SdlRenderer::drawQueuedOffscreen() {
    // Tests and clears the flag in one step, so a queued picture is drawn once, whether present or
    // readOffscreen gets here first.
    if (!std::exchange(m_offscreen.queued, false))
        return;
    drawIntoOffscreen(m_offscreen.list);
    m_offscreen.list.clear();
    m_offscreen.images.clear();
}

void SdlRenderer::drawIntoOffscreen(const DrawList& list) {
    if (SDL_SetRenderTarget(m_renderer, m_offscreen.texture) != 0) {
        m_offscreen.unread = false;
        return;
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    const Size output{static_cast<float>(m_offscreen.width), static_cast<float>(m_offscreen.height)};
    drawList(list, {1, 0, 0, -1, 0, output.height}, output);
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderFlush(m_renderer);
}

std::vector<uint8_t> SdlRenderer::readOffscreen() {
    drawQueuedOffscreen();
    if (!m_offscreen.unread)
        return {};
    m_offscreen.unread = false;
    const int width = m_offscreen.width, height = m_offscreen.height;
    std::vector<uint8_t> rgba(bytesOf(width, height));
    if (SDL_SetRenderTarget(m_renderer, m_offscreen.texture) != 0)
        return {};
    const int read = readRgba(rgba.data(), width, height);
    SDL_SetRenderTarget(m_renderer, nullptr);
    // A picture is asked for seldom (a share): its target would hold a screen's worth of texture for
    // nothing till then.
    dropOffscreenTarget();
    if (read != 0)
        return {};
    // The renderer's blending leaves colours multiplied by alpha on a transparent target; PNGs want them
    // straight.
    unpremultiply(rgba);
    return rgba;
}

SDL_Texture* SdlRenderer::offscreenTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    if (m_offscreen.texture && m_offscreen.width == width && m_offscreen.height == height)
        return m_offscreen.texture;
    dropOffscreenTarget();
    SDL_Texture* target =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target)
        return nullptr;
    m_offscreen = {};
    m_offscreen.texture = target;
    m_offscreen.width = width;
    m_offscreen.height = height;
    m_textureBytes += bytesOf(width, height);
    keepWithinBudget();
    return target;
}

void SdlRenderer::dropOffscreenTarget() {
    if (!m_offscreen.texture)
        return;
    detachFromFramebuffer(m_offscreen.texture);
    SDL_DestroyTexture(m_offscreen.texture);
    m_textureBytes -= bytesOf(m_offscreen.width, m_offscreen.height);
    m_offscreen = {};
}

// SDL's GL renderers keep a framebuffer for each size of target, the last target of that size attached, and
// with it that texture's pixels after the texture is destroyed.
void SdlRenderer::detachFromFramebuffer(SDL_Texture* target) {
    if (!m_attachToFramebuffer || SDL_SetRenderTarget(m_renderer, target) != 0)
        return;
    const auto attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(m_attachToFramebuffer);
    attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    SDL_SetRenderTarget(m_renderer, nullptr);
}

std::vector<uint8_t> SdlRenderer::readFrame(int& width, int& height) {
    width = height = 0;
    const PictureArea area = pictureArea();
    const int w = area.width, h = area.height;
    if (!m_hasFrame || w == 0 || h == 0)
        return {};
    std::vector<uint8_t> rgba(bytesOf(w, h));
    // Without a rectangle SDL reads the viewport, which drawFrame() set to the picture.
    if (readRgba(rgba.data(), w, h) != 0)
        return {};
    width = w;
    height = h;
    return rgba;
}

int SdlRenderer::readRgba(uint8_t* rgba, int width, int height) const {
    const int pitch = width * kBytesPerPixel;
    if (m_accelerated)
        return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba, pitch);
    const int read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, rgba, pitch);
    if (read != 0)
        return read;
    return PixelOrder::convert(width, height, SDL_PIXELFORMAT_ARGB8888, rgba, pitch, SDL_PIXELFORMAT_RGBA32,
                               rgba, pitch);
}

void SdlRenderer::present() {
    if (m_surface)
        return;
    SDL_RenderPresent(m_renderer);
    drawQueuedOffscreen();
    // Textures destroyed before the frame are freed by a software GL once it is shown, in the middle of the
    // heap (a scene change frees most): given back, the next scene's take fresh pages instead of adding to
    // them. Once a scene change, under a millisecond.
    if (std::exchange(m_destroyedTextures, false))
        returnFreedMemory();
}

void SdlRenderer::drawList(const DrawList& list, const AffineTransform& view, Size output) {
    for (const DrawCommand& command : list.commands()) {
        if (const auto* quad = std::get_if<TexturedQuad>(&command))
            drawQuad(*quad, view, output);
        else
            drawMesh(std::get<TriangleMesh>(command), view);
    }
    flushGeometry();
}

bool SdlRenderer::drawsOpaque(const TexturedQuad& quad, const QuadShape& shape, const CachedTexture* cached) {
    return quad.blend == BlendMode::Normal && quad.color.a == 255 && !shape.isSkewed() &&
           shape.isAxisAligned() && (!cached || cached->opaque);
}

void SdlRenderer::drawQuad(const TexturedQuad& quad, const AffineTransform& view, Size output) {
    const QuadShape shape = QuadShape::of(view * quad.transform, quad.size);
    if (shape.isDegenerate() || shape.bounds().missesOutput(output))
        return;
    CachedTexture* cached = texture(quad.image);
    if (quad.image && !cached)
        return;
    SDL_Texture* texture = cached ? cached->texture : nullptr;
    if (shape.isSkewed() || (!texture && !shape.isAxisAligned())) {
        batchQuad(quad, shape, cached);
        return;
    }
    flushGeometry();
    if (texture)
        copyQuad(quad, shape, *cached, output);
    else
        fillQuad(quad, shape);
}

void SdlRenderer::batchQuad(const TexturedQuad& quad, const QuadShape& shape, CachedTexture* cached) {
    joinBatch(cached, quad.blend);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (cached) {
        const Rect source = sourceOf(quad);
        const auto w = static_cast<float>(quad.image->width()), h = static_cast<float>(quad.image->height());
        u0 = source.minX() / w, u1 = source.maxX() / w, v0 = source.minY() / h, v1 = source.maxY() / h;
    }
    if (quad.flipX)
        std::swap(u0, u1);
    if (quad.flipY)
        std::swap(v0, v1);
    const SDL_Color color = sdlColor(quad.color);
    const Corners& corners = shape.corners;
    const int first = static_cast<int>(m_batch->vertices.size());
    m_batch->vertices.push_back({corners.topLeft, color, {u0, v0}});
    m_batch->vertices.push_back({corners.topRight, color, {u1, v0}});
    m_batch->vertices.push_back({corners.bottomLeft, color, {u0, v1}});
    m_batch->vertices.push_back({corners.bottomRight, color, {u1, v1}});
    for (int i : {0, 1, 2, 2, 1, 3})
        m_batch->indices.push_back(first + i);
}

void SdlRenderer::copyQuad(const TexturedQuad& quad, const QuadShape& shape, CachedTexture& cached,
                           Size output) {
    SDL_Texture* texture = cached.texture;
    // A mirroring transform is drawn as a horizontal flip from the image's top-right corner.
    SDL_FPoint origin = shape.corners.topLeft;
    SDL_FPoint across = shape.across;
    bool flipX = quad.flipX;
    if (shape.isMirrored()) {
        origin = shape.corners.topRight;
        across = {-across.x, -across.y};
        flipX = !flipX;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    const double angle = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    const SDL_Rect source = roundedRect(sourceOf(quad));
    const SDL_FRect destination{origin.x, origin.y, shape.width, shape.height};
    const SDL_FPoint corner{0, 0};
    // Drawn pixel for pixel, nearest sampling gives what filtering would, for less.
    useNearest(cached, angle == 0 && isWholePixel(origin) &&
                           std::abs(shape.width - source.w) < kEdgeTolerance &&
                           std::abs(shape.height - source.h) < kEdgeTolerance);
    const bool opaque = angle == 0 && drawsOpaque(quad, shape, &cached);
    if (opaque)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    else
        useBlend(texture, quad.blend);
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    const Backdrop::Copy backdrop{quad.image->id(), texture, source, destination,
                                  static_cast<SDL_RendererFlip>(flip), sdlColor(quad.color), cached.nearest};
    // The software renderer copies onto its surface faster than through a picture.
    const auto width = static_cast<int>(output.width), height = static_cast<int>(output.height);
    if (opaque && m_accelerated && m_drawingScreen && Backdrop::covers(backdrop, width, height) &&
        m_backdrop->draw(backdrop, width, height))
        return;
    SDL_RenderCopyExF(m_renderer, texture, &source, &destination, angle, &corner,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::fillQuad(const TexturedQuad& quad, const QuadShape& shape) {
    const Corners& corners = shape.corners;
    const SDL_FRect rect{std::min(corners.topLeft.x, corners.topRight.x),
                         std::min(corners.topLeft.y, corners.bottomLeft.y), shape.width, shape.height};
    if (drawsOpaque(quad, shape, nullptr))
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    else
        useBlend(nullptr, quad.blend);
    SDL_SetRenderDrawColor(m_renderer, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
    SDL_RenderFillRectF(m_renderer, &rect);
}

void SdlRenderer::drawMesh(const TriangleMesh& mesh, const AffineTransform& view) {
    CachedTexture* cached = this->texture(mesh.image);
    if (mesh.image && !cached)
        return;
    SDL_Texture* texture = cached ? cached->texture : nullptr;
    joinBatch(cached, mesh.blend);
    // SDL refuses a whole geometry call over one texture coordinate outside 0..1, and the texture has
    // nothing to show there: such meshes are cut to the texture instead.
    if (texture && !std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                                [](const MeshVertex& v) { return onTexture(v.uv); })) {
        batchWithinTexture(mesh, view);
        return;
    }
    const int first = static_cast<int>(m_batch->vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        m_batch->vertices.push_back(sdlVertex(v, view));
    const auto exists = [&](uint16_t index) { return index < mesh.vertices.size(); };
    // Whole triangles only: one dropped index would shift every later triangle.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span<const uint16_t> triangle(&mesh.indices[i], 3);
        if (std::all_of(triangle.begin(), triangle.end(), exists))
            for (uint16_t index : triangle)
                m_batch->indices.push_back(first + index);
    }
}

// Cuts each triangle to the unit square of texture coordinates and batches what is left. Triangles
// no longer share vertices here, since each cut yields a polygon of its own.
void SdlRenderer::batchWithinTexture(const TriangleMesh& mesh, const AffineTransform& view) {
    ConvexClipper clipper(ConvexClipper::Space::Uv, kWholeTexture);
    const std::vector<MeshVertex>& vertices = mesh.vertices;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint16_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (std::max({a, b, c}) >= vertices.size())
            continue;
        const std::vector<MeshVertex>& polygon = clipper.clip(vertices[a], vertices[b], vertices[c]);
        const int first = static_cast<int>(m_batch->vertices.size());
        for (const MeshVertex& v : polygon)
            m_batch->vertices.push_back(sdlVertex(v, view));
        // The convex polygon becomes a fan around its first corner: 5 corners give (0, 1, 2), (0,
        // 2, 3) and (0, 3, 4). With fewer than 3 corners no triangle is added.
        for (int corner = 2; corner < static_cast<int>(polygon.size()); ++corner)
            m_batch->indices.insert(m_batch->indices.end(), {first, first + corner - 1, first + corner});
    }
}

void SdlRenderer::joinBatch(CachedTexture* texture, BlendMode blend) {
    if (!m_batch->accepts(texture, blend))
        flushGeometry();
    m_batch->texture = texture;
    m_batch->blend = blend;
}

void SdlRenderer::useNearest(CachedTexture& cached, bool nearest) {
    if (cached.nearest == nearest)
        return;
    // SDL sets a texture's filter at once, under copies of it still queued.
    SDL_RenderFlush(m_renderer);
    SDL_SetTextureScaleMode(cached.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    cached.nearest = nearest;
}

void SdlRenderer::flushGeometry() {
    GeometryBatch& batch = *m_batch;
    if (batch.vertices.empty())
        return;
    SDL_Texture* texture = batch.texture ? batch.texture->texture : nullptr;
    if (texture) {
        // Vertex colours carry the tint; the copy path's modulation must not apply on top.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        useNearest(*batch.texture, false);
    }
    useBlend(texture, batch.blend);
    SDL_RenderGeometry(m_renderer, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
    batch.vertices.clear();
    batch.indices.clear();
}

void SdlRenderer::useBlend(SDL_Texture* texture, BlendMode blend) {
    const auto set = [&](SDL_BlendMode mode) {
        return texture ? SDL_SetTextureBlendMode(texture, mode)
                       : SDL_SetRenderDrawBlendMode(m_renderer, mode);
    };
    if (set(sdlBlend(blend)) == 0)
        return;
    set(SDL_BLENDMODE_BLEND);
    if (m_blendsReported.insert(blend).second && log())
        log()->warning("This renderer cannot blend %s: drawn as normal",
                       kBlendNames[static_cast<size_t>(blend)]);
}

SdlRenderer::CachedTexture* SdlRenderer::texture(const Image* image) {
    if (!image)
        return nullptr;
    // Runs of one image (particles, a skeleton's atlas) skip the lookup.
    if (m_lastUsed && m_lastUsedId == image->id()) {
        m_lastUsed->lastUsedFrame = m_frame;
        return m_lastUsed;
    }
    auto found = m_textures.find(image->id());
    if (found == m_textures.end()) {
        SDL_Texture* created = createTexture(*image);
        if (!created)
            return nullptr;
        const CachedTexture made{created, m_frame, bytesOf(*image), false, isOpaque(image->pixels())};
        found = m_textures.emplace(image->id(), made).first;
        m_textureBytes += found->second.bytes;
        m_backdrop->texturesMade(found->second.bytes);
        keepWithinBudget();
    }
    found->second.lastUsedFrame = m_frame;
    m_lastUsedId = image->id();
    m_lastUsed = &found->second;
    return &found->second;
}

SDL_Texture* SdlRenderer::createTexture(const Image& image) {
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0 || image.pixels().size() < bytesOf(image))
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, m_textureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture)
        return nullptr;
    const int pitch = w * kBytesPerPixel;
    if (m_textureFormat == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, image.pixels().data(), pitch);
    } else {
        // Converted once here to the renderer's native layout, so no frame converts pixels. A band of rows
        // at a time, through one small buffer kept for all.
        m_uploadBand.resize(static_cast<size_t>(pitch) * kUploadBandRows);
        for (int top = 0; top < h; top += kUploadBandRows) {
            const int rows = std::min(kUploadBandRows, h - top);
            PixelOrder::convert(w, rows, SDL_PIXELFORMAT_RGBA32,
                                image.pixels().data() + static_cast<size_t>(pitch) * top, pitch,
                                m_textureFormat, m_uploadBand.data(), pitch);
            const SDL_Rect band{0, top, w, rows};
            SDL_UpdateTexture(texture, &band, m_uploadBand.data(), pitch);
        }
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Makes the list's missing textures ahead of drawing, up to about byteBudget bytes in one call.
// False means that some were left for another call.
bool SdlRenderer::prepareTextures(const DrawList& list, size_t byteBudget) {
    size_t spent = 0;
    bool complete = true;
    const auto prepare = [&](const Image* image) {
        if (!image)
            return;
        // The list's textures made in earlier calls are the frame's too: the budget leaves them be.
        if (auto made = m_textures.find(image->id()); made != m_textures.end()) {
            made->second.lastUsedFrame = m_frame;
            return;
        }
        // An image without pixels does not count as incomplete, or the result could stay false
        // call after call.
        if (image->pixels().empty())
            return;
        // The check comes before making, so a call may overshoot, and the first texture is made
        // whatever its size, so that each call gets further. With a budget of 1,000,000 and
        // textures of 600,000 bytes, two are made and the third waits.
        if (spent > 0 && spent >= byteBudget) {
            complete = false;
            return;
        }
        // One that cannot be made spends nothing: it is tried again, and left out, when drawn.
        if (texture(image))
            spent += bytesOf(*image);
    };
    for (const DrawCommand& command : list.commands())
        std::visit([&prepare](const auto& drawn) { prepare(drawn.image); }, command);
    return complete;
}

// Keeps a texture out of keepWithinBudget's reach until releaseTexture. It does not make one, so
// the image must have been drawn or prepared before.
bool SdlRenderer::holdTexture(uint64_t id) {
    auto found = m_textures.find(id);
    if (found == m_textures.end())
        return false;
    found->second.held = true;
    return true;
}

// Destroys the texture at once, held or not; drawing the image again makes a new one.
void SdlRenderer::releaseTexture(uint64_t id) {
    if (m_textures.contains(id))
        dropTexture(id);
}

void SdlRenderer::releaseUndrawnCopies() {
    std::vector<uint64_t> undrawn;
    for (const auto& [id, cached] : m_textures)
        if (!cached.held && cached.lastUsedFrame < m_frame)
            undrawn.push_back(id);
    for (const uint64_t id : undrawn)
        dropTexture(id);
}

void SdlRenderer::keepWithinBudget() {
    if (m_textureBytes <= m_options.textureBudgetBytes)
        return;
    std::vector<std::pair<uint64_t, uint64_t>> byLastUse;  // last used frame, id
    for (const auto& [id, cached] : m_textures)
        if (!cached.held && cached.lastUsedFrame < m_frame)
            byLastUse.emplace_back(cached.lastUsedFrame, id);
    std::sort(byLastUse.begin(), byLastUse.end());
    for (auto oldest = byLastUse.begin();
         oldest != byLastUse.end() && m_textureBytes > m_options.textureBudgetBytes; ++oldest)
        dropTexture(oldest->second);
}

void SdlRenderer::dropTexture(uint64_t id) {
    const auto found = m_textures.find(id);
    if (&found->second == m_lastUsed)
        m_lastUsed = nullptr;
    SDL_DestroyTexture(found->second.texture);
    m_textureBytes -= found->second.bytes;
    m_textures.erase(found);
    m_destroyedTextures = true;
}

PictureArea SdlRenderer::pictureArea() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0)
        return {};
    return PictureArea::within(w, h, m_options.aspect);
}

// Into the viewport, whose origin SDL adds.
AffineTransform SdlRenderer::designToPicture(const PictureArea& area) const {
    const auto width = static_cast<float>(area.width), height = static_cast<float>(area.height);
    return {width / m_options.designSize.width, 0, 0, -height / m_options.designSize.height, 0, height};
}

}  // namespace engine
