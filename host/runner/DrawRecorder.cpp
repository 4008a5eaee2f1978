#include "runner/DrawRecorder.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/render/ConvexClipper.h"
#include "engine/render/Image.h"

namespace runner {

namespace {

using engine::DrawCommand;
using engine::Vec2;

constexpr Vec2 kWholeTexture[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

DrawRecording::Vertex vertex(Vec2 position, Vec2 uv, engine::Color4 color) {
    return {position.x, position.y, color.r, color.g, color.b, color.a, uv.x, uv.y};
}

bool onTexture(const engine::MeshVertex& v) {
    return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1;
}

// Two triangles; the image's top edge is the local rectangle's upper one (local y up). An empty source is
// the whole image.
DrawRecording::Draw quadDraw(const engine::TexturedQuad& quad, int32_t texture) {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (quad.image && quad.source.size.width > 0 && quad.source.size.height > 0) {
        const auto w = static_cast<float>(quad.image->width()), h = static_cast<float>(quad.image->height());
        u0 = quad.source.minX() / w, u1 = quad.source.maxX() / w;
        v0 = quad.source.minY() / h, v1 = quad.source.maxY() / h;
    }
    if (quad.flipX)
        std::swap(u0, u1);
    if (quad.flipY)
        std::swap(v0, v1);
    const engine::AffineTransform& t = quad.transform;
    const float w = quad.size.width, h = quad.size.height;
    return {texture,
            static_cast<uint8_t>(quad.blend),
            {vertex(t.apply({0, h}), {u0, v0}, quad.color), vertex(t.apply({w, h}), {u1, v0}, quad.color),
             vertex(t.apply({0, 0}), {u0, v1}, quad.color), vertex(t.apply({w, 0}), {u1, v1}, quad.color)},
            {0, 1, 2, 2, 1, 3}};
}

// Whole triangles of existing vertices, as the backend draws them. SDL refuses geometry with a texture
// coordinate outside 0..1 and the texture shows nothing there, so a mesh reaching past it is cut to it,
// as the backend must too.
DrawRecording::Draw meshDraw(const engine::TriangleMesh& mesh, int32_t texture) {
    DrawRecording::Draw draw{texture, static_cast<uint8_t>(mesh.blend), {}, {}};
    const bool cut = texture != DrawRecording::kNoTexture &&
                     !std::all_of(mesh.vertices.begin(), mesh.vertices.end(), onTexture);
    if (!cut)
        for (const engine::MeshVertex& v : mesh.vertices)
            draw.vertices.push_back(vertex(v.position, v.uv, v.color));
    engine::ConvexClipper clipper(engine::ConvexClipper::Space::Uv, kWholeTexture);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint16_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (std::max({a, b, c}) >= mesh.vertices.size())
            continue;
        if (!cut) {
            draw.indices.insert(draw.indices.end(), {a, b, c});
            continue;
        }
        const std::vector<engine::MeshVertex>& polygon =
            clipper.clip(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]);
        const auto first = static_cast<uint32_t>(draw.vertices.size());
        for (const engine::MeshVertex& v : polygon)
            draw.vertices.push_back(vertex(v.position, v.uv, v.color));
        for (uint32_t corner = 2; corner < polygon.size(); ++corner)
            draw.indices.insert(draw.indices.end(), {first, first + corner - 1, first + corner});
    }
    return draw;
}

}  // namespace

std::unique_ptr<DrawRecorder> DrawRecorder::open(const std::string& file, engine::Size designSize,
                                                 std::unique_ptr<engine::Renderer> drawer,
                                                 std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(DrawRecording::kMagic, sizeof DrawRecording::kMagic - 1);
    if (!out) {
        error = "cannot write the draw recording " + file;
        return nullptr;
    }
    return std::unique_ptr<DrawRecorder>(
        new DrawRecorder(std::move(out), file, designSize, std::move(drawer)));
}

DrawRecorder::DrawRecorder(std::ofstream out, std::string file, engine::Size designSize,
                           std::unique_ptr<engine::Renderer> drawer)
    : ForwardingRenderer(std::move(drawer)),
      m_out(std::move(out)),
      m_file(std::move(file)),
      m_designSize(designSize) {}

void DrawRecorder::drawFrame(const engine::DrawList& list) {
    writeTextures(list);
    writeList(DrawRecording::kScreen, list, m_designSize);
    target().drawFrame(list);
    if (m_screenFrames++ % kPictureEvery == 0)
        writePicture();
    checkWritten();
}

bool DrawRecorder::drawOffscreen(const engine::DrawList& list, int width, int height) {
    writeTextures(list);
    writeList(DrawRecording::kOffscreen, list, {static_cast<float>(width), static_cast<float>(height)});
    checkWritten();
    return target().drawOffscreen(list, width, height);
}

std::vector<uint8_t> DrawRecorder::readOffscreen() {
    write(DrawRecording::kRead);
    return target().readOffscreen();
}

bool DrawRecorder::prepareTextures(const engine::DrawList& list, size_t byteBudget) {
    writeTextures(list);
    checkWritten();
    return target().prepareTextures(list, byteBudget);
}

void DrawRecorder::endFrame() {
    write(DrawRecording::kStep);
    target().endFrame();
}

void DrawRecorder::writeTextures(const engine::DrawList& list) {
    const auto writeTexture = [this](const engine::Image* image) {
        if (!image || image->pixels().empty() || m_textures.contains(image->id()))
            return;
        m_textures.emplace(image->id(), static_cast<int32_t>(m_textures.size()));
        write(DrawRecording::kTexture);
        writePacked(DrawRecording::pack(image->width(), image->height(), image->pixels()));
    };
    for (const DrawCommand& command : list.commands())
        std::visit([&writeTexture](const auto& drawn) { writeTexture(drawn.image); }, command);
}

void DrawRecorder::writeList(DrawRecording::Tag tag, const engine::DrawList& list, engine::Size designSize) {
    std::vector<DrawRecording::Draw> draws;
    for (const DrawCommand& command : list.commands()) {
        const bool drawable = std::visit(
            [this](const auto& drawn) {
                return !drawn.image || textureOf(drawn.image) != DrawRecording::kNoTexture;
            },
            command);
        if (!drawable)
            continue;
        if (const auto* quad = std::get_if<engine::TexturedQuad>(&command))
            draws.push_back(quadDraw(*quad, textureOf(quad->image)));
        else
            draws.push_back(meshDraw(std::get<engine::TriangleMesh>(command),
                                     textureOf(std::get<engine::TriangleMesh>(command).image)));
    }
    write(tag);
    write(designSize.width);
    write(designSize.height);
    write(static_cast<uint32_t>(draws.size()));
    for (const DrawRecording::Draw& draw : draws)
        writeDraw(draw);
}

void DrawRecorder::writeDraw(const DrawRecording::Draw& draw) {
    write(draw.texture);
    write(draw.blend);
    write(static_cast<uint32_t>(draw.vertices.size()));
    m_out.write(reinterpret_cast<const char*>(draw.vertices.data()),
                static_cast<std::streamsize>(draw.vertices.size() * sizeof(DrawRecording::Vertex)));
    write(static_cast<uint32_t>(draw.indices.size()));
    m_out.write(reinterpret_cast<const char*>(draw.indices.data()),
                static_cast<std::streamsize>(draw.indices.size() * sizeof(uint32_t)));
}

void DrawRecorder::writePicture() {
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = target().readFrame(width, height);
    if (rgba.empty())
        return;
    write(DrawRecording::kPicture);
    writePacked(DrawRecording::pack(width, height, rgba));
}

void DrawRecorder::writePacked(const DrawRecording::Packed& packed) {
    write(packed.width);
    write(packed.height);
    write(static_cast<uint32_t>(packed.deflated.size()));
    m_out.write(reinterpret_cast<const char*>(packed.deflated.data()),
                static_cast<std::streamsize>(packed.deflated.size()));
}

int32_t DrawRecorder::textureOf(const engine::Image* image) const {
    if (!image)
        return DrawRecording::kNoTexture;
    const auto found = m_textures.find(image->id());
    return found == m_textures.end() ? DrawRecording::kNoTexture : found->second;
}

void DrawRecorder::checkWritten() {
    if (m_out || m_failed)
        return;
    m_failed = true;
    if (log())
        log()->warning("Cannot write the draw recording %s: it stops here", m_file.c_str());
}

}  // namespace runner
