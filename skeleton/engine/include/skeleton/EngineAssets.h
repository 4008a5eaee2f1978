#pragma once

#include <memory>
#include <string>

#include "skeleton/Atlas.h"
#include "skeleton/EngineFiles.h"
#include "skeleton/EngineLog.h"
#include "skeleton/EnginePages.h"

namespace engine {
class Engine;
class EventHub;
}  // namespace engine

namespace skeleton {

class SkeletonData;

// Atlases and skeletons read for one engine: files through its file lookup, pages into its image cache,
// lines into its debug log. An asset that gives nothing is reported as the event "missing" {"kind",
// "file"}, as the engine reports an image.
class EngineAssets {
public:
    // engine must outlive this.
    explicit EngineAssets(engine::Engine& engine);

    // See Atlas::load; when null, "missing" {"kind": "atlas", "file"} too.
    [[nodiscard]] std::unique_ptr<Atlas> loadAtlas(const std::string& file,
                                                   PageAlpha alpha = PageAlpha::AsWritten);
    // See SkeletonJsonReader::read; when null, "missing" {"kind": "skeleton", "file"} too.
    [[nodiscard]] std::unique_ptr<SkeletonData> readSkeleton(const std::string& file, const Atlas* atlas,
                                                             float scale);

    [[nodiscard]] EnginePages& pages() { return m_pages; }
    [[nodiscard]] EngineLog& log() { return m_log; }

private:
    void reportMissing(const std::string& kind, const std::string& file);

    engine::EventHub& m_events;
    EngineFiles m_files;
    EnginePages m_pages;
    EngineLog m_log;
};

}  // namespace skeleton
