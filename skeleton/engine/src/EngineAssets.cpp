#include "skeleton/EngineAssets.h"

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {

EngineAssets::EngineAssets(engine::Engine& engine)
    : m_events(engine.events()), m_files(engine.files()), m_pages(engine.images()), m_log(engine.log()) {}

std::unique_ptr<Atlas> EngineAssets::loadAtlas(const std::string& file, PageAlpha alpha) {
    std::unique_ptr<Atlas> atlas = Atlas::load(file, m_files, m_pages, &m_log, alpha);
    if (!atlas)
        reportMissing("atlas", file);
    return atlas;
}

std::unique_ptr<SkeletonData> EngineAssets::readSkeleton(const std::string& file, const Atlas* atlas,
                                                         float scale) {
    std::unique_ptr<SkeletonData> data = SkeletonJsonReader(atlas, scale, &m_log).read(file, m_files);
    if (!data)
        reportMissing("skeleton", file);
    return data;
}

void EngineAssets::reportMissing(const std::string& kind, const std::string& file) {
    m_events.emit({"missing", {{"kind", kind}, {"file", file}}});
}

}  // namespace skeleton
