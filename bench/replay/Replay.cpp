#include "Replay.h"

#include <cstdio>
#include <cstdlib>

#include "runner/FrameBeat.h"
#include "runner/FrameTimes.h"

namespace replay {

namespace {

// In the order of engine::BlendMode: normal, additive, multiply, screen.
SDL_BlendMode blendMode(uint8_t blend) {
    switch (blend) {
        case 1:
            return SDL_BLENDMODE_ADD;
        case 2:
            return SDL_BLENDMODE_MUL;
        case 3:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

Replay::~Replay() {
    for (const Texture& texture : m_textures)
        SDL_DestroyTexture(texture.texture);
    for (auto& [size, target] : m_targets)
        SDL_DestroyTexture(target);
}

bool Replay::load(DrawRecording& recording, std::string& error) {
    for (const DrawRecording::Packed& packed : recording.textures)
        if (!makeTexture(packed, error))
            return false;
    for (DrawRecording::Frame& recorded : recording.frames) {
        Frame frame{{}, recorded.stepped, recorded.screen.has_value(), {}, {}};
        if (recorded.picture)
            frame.picture = std::move(*recorded.picture);
        for (DrawRecording::OffscreenWork& work : recorded.offscreen)
            frame.offscreen.emplace_back(work.read, work.read ? List{} : placed(work.list, true));
        if (recorded.screen)
            frame.screen = placed(*recorded.screen, false);
        m_frames.push_back(std::move(frame));
    }
    return true;
}

int Replay::play(runner::FrameTimes& times, bool check) {
    int differing = 0;
    uint64_t number = 0;
    runner::FrameBeat beat;
    for (const Frame& frame : m_frames) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return differing;
        if (!frame.stepped) {
            differing += show(frame, check) ? 0 : 1;
            continue;
        }
        {
            const runner::FrameTimes::Measure measure(&times, ++number, "");
            differing += show(frame, check) ? 0 : 1;
        }
        beat.waitForNextFrame();
    }
    return differing;
}

bool Replay::makeTexture(const DrawRecording::Packed& packed, std::string& error) {
    const std::vector<uint8_t> rgba = DrawRecording::unpack(packed, error);
    if (rgba.empty())
        return false;
    const auto w = static_cast<int>(packed.width), h = static_cast<int>(packed.height);
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        error = std::string("cannot make a texture: ") + SDL_GetError();
        return false;
    }
    SDL_UpdateTexture(texture, nullptr, rgba.data(), w * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    m_textures.push_back({texture, w, h, isOpaque(rgba)});
    return true;
}

SDL_Texture* Replay::target(int width, int height) {
    SDL_Texture*& target = m_targets[{width, height}];
    if (!target)
        target =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    return target;
}

List Replay::placed(DrawRecording::List& recorded, bool offscreen) {
    const int w = offscreen ? static_cast<int>(recorded.width) : m_area.width;
    const int h = offscreen ? static_cast<int>(recorded.height) : m_area.height;
    const float sx = static_cast<float>(w) / recorded.width, sy = static_cast<float>(h) / recorded.height;
    List list{offscreen ? target(w, h) : nullptr, {}};
    for (DrawRecording::Draw& recordedDraw : recorded.draws) {
        const Texture* texture =
            recordedDraw.texture == DrawRecording::kNoTexture ? nullptr : &m_textures[recordedDraw.texture];
        Draw draw{texture ? texture->texture : nullptr,
                  blendMode(recordedDraw.blend),
                  {},
                  {recordedDraw.indices.begin(), recordedDraw.indices.end()}};
        for (const DrawRecording::Vertex& v : recordedDraw.vertices)
            draw.vertices.push_back(
                {{v.x * sx, static_cast<float>(h) - v.y * sy}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        if (m_levers)
            applyLevers(draw, texture, w, h);
        list.draws.push_back(std::move(draw));
    }
    recorded.draws.clear();
    return list;
}

bool Replay::show(const Frame& frame, bool check) {
    for (const auto& [read, list] : frame.offscreen) {
        if (!read)
            m_queued = &list;
        else
            readOffscreen();
    }
    bool same = true;
    if (frame.drawn) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        const SDL_Rect viewport{m_area.x, m_area.y, m_area.width, m_area.height};
        SDL_RenderSetViewport(m_renderer, &viewport);
        draw(frame.screen);
        if (check && frame.picture.width > 0)
            same = matches(frame.picture);
        SDL_RenderPresent(m_renderer);
    }
    drawQueued();
    return same;
}

void Replay::draw(const List& list) {
    for (const Draw& draw : list.draws) {
        if (draw.skipped)
            continue;
        if (m_levers && draw.texture)
            useNearest(draw.texture, draw.nearest);
        if (draw.texture)
            SDL_SetTextureBlendMode(draw.texture, draw.blend);
        else
            SDL_SetRenderDrawBlendMode(m_renderer, draw.blend);
        SDL_RenderGeometry(m_renderer, draw.texture, draw.vertices.data(),
                           static_cast<int>(draw.vertices.size()), draw.indices.data(),
                           static_cast<int>(draw.indices.size()));
    }
}

void Replay::useNearest(SDL_Texture* texture, bool nearest) {
    bool& now = m_nearest[texture];
    if (now == nearest)
        return;
    // SDL sets a texture's filter at once, under draws of it still queued.
    SDL_RenderFlush(m_renderer);
    SDL_SetTextureScaleMode(texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    now = nearest;
}

void Replay::drawQueued() {
    if (!m_queued)
        return;
    SDL_SetRenderTarget(m_renderer, m_queued->target);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    draw(*m_queued);
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderFlush(m_renderer);
    m_drawnTarget = m_queued->target;
    m_queued = nullptr;
}

void Replay::readOffscreen() {
    drawQueued();
    if (!m_drawnTarget)
        return;
    int w = 0, h = 0;
    SDL_QueryTexture(m_drawnTarget, nullptr, nullptr, &w, &h);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    SDL_SetRenderTarget(m_renderer, m_drawnTarget);
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    SDL_SetRenderTarget(m_renderer, nullptr);
    m_drawnTarget = nullptr;
}

bool Replay::matches(const DrawRecording::Packed& picture) {
    std::string error;
    const std::vector<uint8_t> game = DrawRecording::unpack(picture, error);
    const auto w = static_cast<int>(picture.width), h = static_cast<int>(picture.height);
    std::vector<uint8_t> replay(game.size());
    if (game.empty() || w != m_area.width || h != m_area.height ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, replay.data(), w * 4) != 0) {
        std::printf("picture %zu: not compared (%s)\n", ++m_pictures,
                    error.empty() ? "another size" : error.c_str());
        return false;
    }
    size_t pixels = 0;
    int most = 0;
    for (size_t i = 0; i < game.size(); i += 4) {
        int worst = 0;
        for (size_t c = i; c < i + 3; ++c)
            worst = std::max(worst, std::abs(game[c] - replay[c]));
        pixels += worst > 0 ? 1 : 0;
        most = std::max(most, worst);
    }
    std::printf("picture %zu: %zu of %zu pixels differ, by at most %d of 255\n", ++m_pictures, pixels,
                game.size() / 4, most);
    return pixels == 0;
}

}  // namespace replay
