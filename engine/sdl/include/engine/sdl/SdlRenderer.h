#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PictureArea.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Backdrop;
class Image;

struct SdlRendererOptions {
    Size designSize{1024, 768};
    // Past this many bytes of textures, the off-screen target's among them, the copies drawn longest ago
    // go: the textures of images that keep their pixels (or are gone), though never one the frame uses. A held texture, its image's only copy, goes when the image's owner
    // releases it. Frames are those the game steps (endFrame()), drawn or not: headless, frames are drawn
    // only for pictures. A screen of the game draws well under it: the whole asset pack decodes to about
    // 64 MB.
    size_t textureBudgetBytes = size_t{32} << 20;
    // Window renderers only: wait for the display's refresh in present().
    bool vsync = true;
    // Window renderers only: false asks for SDL's software renderer even where a GPU one exists.
    bool preferAccelerated = true;
    // The picture's width over its height: the design space fills the largest area of that shape centred
    // in the output (PictureArea), with black borders around it. 0: stretched over the whole output.
    float aspect = 0;
};

// Draws draw lists with SDL_Renderer: quads without skew through the filtered copy-with-rotation call,
// skewed quads and meshes as geometry. The design space (y up) is stretched over the picture's area of
// the output (the whole of it unless an aspect is asked for).
// Additive drawing adds colour, not coverage: over a transparent off-screen picture it stays invisible.
// What a mesh maps outside its image (texture coordinates beyond 0..1) is left out; the rest draws.
// Owns its SDL renderer, its textures (cached by Image::id()), the off-screen target of a picture until it
// is read and, headless, its surface; never the window.
class SdlRenderer : public Renderer {
public:
    // The window's accelerated renderer where there is one, else its software one; null when neither opens.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, SdlRendererOptions options = {});
    // The software renderer on an off-screen surface of width x height: needs no display. Null on failure.
    static std::unique_ptr<SdlRenderer> headless(int width, int height, SdlRendererOptions options = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void drawFrame(const DrawList& list) override;
    bool drawOffscreen(const DrawList& list, int width, int height) override;
    std::vector<uint8_t> readOffscreen() override;
    // The picture's area, without its borders. In a window the frame can be read only until present().
    std::vector<uint8_t> readFrame(int& width, int& height) override;
    bool prepareTextures(const DrawList& list, size_t byteBudget) override;
    bool holdTexture(uint64_t id) override;
    void releaseTexture(uint64_t id) override;
    void releaseUndrawnCopies() override;
    void endFrame() override;
    // Shows the last frame in the window; nothing to do headless.
    void present();

    [[nodiscard]] bool isAccelerated() const { return m_accelerated; }
    [[nodiscard]] size_t cachedTextureCount() const { return m_textures.size(); }
    // The off-screen target's included.
    [[nodiscard]] size_t cachedTextureBytes() const { return m_textureBytes; }
    // The SDL renderer, for code that draws beside this one (benchmarks); still owned here.
    [[nodiscard]] SDL_Renderer* sdlRenderer() const { return m_renderer; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsedFrame = 0;
        size_t bytes = 0;
        bool held = false;
        bool opaque = false;   // every pixel
        bool nearest = false;  // its sampling, linear unless
    };
    struct Offscreen {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool unread = false;  // kept whatever the budget until read, then dropped
        // A window's picture waits to be drawn until the frame is shown; its images are kept till then.
        bool queued = false;
        DrawList list;
        std::vector<RefPtr<Image>> images;
    };
    struct GeometryBatch;
    struct Bounds;
    struct QuadShape;

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SdlRendererOptions options);

    void drawList(const DrawList& list, const AffineTransform& view, Size output);
    // Lets nothing under it show (of cached's image, or a fill): drawn unblended, the picture is the same.
    static bool drawsOpaque(const TexturedQuad& quad, const QuadShape& shape, const CachedTexture* cached);
    void drawQuad(const TexturedQuad& quad, const AffineTransform& view, Size output);
    void batchQuad(const TexturedQuad& quad, const QuadShape& shape, CachedTexture* cached);
    // Of a quad on an output of that size.
    void copyQuad(const TexturedQuad& quad, const QuadShape& shape, CachedTexture& cached, Size output);
    void fillQuad(const TexturedQuad& quad, const QuadShape& shape);
    void drawMesh(const TriangleMesh& mesh, const AffineTransform& view);
    void batchWithinTexture(const TriangleMesh& mesh, const AffineTransform& view);
    void joinBatch(CachedTexture* texture, BlendMode blend);
    void useNearest(CachedTexture& cached, bool nearest);
    // Of texture, or without one of plain drawing; a mode SDL refuses here draws as Normal, reported once.
    void useBlend(SDL_Texture* texture, BlendMode blend);
    void flushGeometry();
    CachedTexture* texture(const Image* image);
    SDL_Texture* createTexture(const Image& image);
    SDL_Texture* offscreenTarget(int width, int height);
    void dropOffscreenTarget();
    void detachFromFramebuffer(SDL_Texture* target);
    void drawQueuedOffscreen();
    void drawIntoOffscreen(const DrawList& list);
    // The current target's viewport as RGBA rows of width pixels; 0, or SDL's error code. A software
    // renderer's is read in its own order and turned here, faster than SDL turns it.
    int readRgba(uint8_t* rgba, int width, int height) const;
    void keepWithinBudget();
    void dropTexture(uint64_t id);
    [[nodiscard]] PictureArea pictureArea() const;
    [[nodiscard]] AffineTransform designToPicture(const PictureArea& area) const;

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;  // headless only
    SdlRendererOptions m_options;
    bool m_accelerated = false;
    bool m_hasFrame = false;
    uint64_t m_frame = 0;
    std::unordered_map<uint64_t, CachedTexture> m_textures;
    size_t m_textureBytes = 0;
    uint64_t m_lastUsedId = 0;
    CachedTexture* m_lastUsed = nullptr;  // in m_textures; forgotten when its entry is dropped
    // Consecutive geometry of one texture and blend mode, drawn in one call.
    std::unique_ptr<GeometryBatch> m_batch;
    std::set<BlendMode> m_blendsReported;
    Offscreen m_offscreen;
    std::unique_ptr<Backdrop> m_backdrop;
    bool m_drawingScreen = false;  // not the off-screen picture
    uint32_t m_textureFormat;           // of the images' copies: an SDL_PixelFormatEnum
    void* m_attachToFramebuffer = nullptr;  // a GL renderer's glFramebufferTexture2D
    bool m_destroyedTextures = false;       // since the last frame shown
    std::vector<uint8_t> m_uploadBand;  // a few rows of an image, converted for its texture
};

}  // namespace engine
