#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ExternalExports.h"
#include "engine/core/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton::test {

inline const std::string kRay3k = external::folder("spine-3.8-ray3k");
inline const std::string kPsxDisk = external::folder("spine-4.1-psx-disk");

// Skeleton text read without an atlas.
inline std::unique_ptr<SkeletonData> readSkeleton(const std::string& json, float scale = 1) {
    return SkeletonJsonReader(nullptr, scale).readText(json);
}

// The skeleton at time into its animation "a" (the setup pose when it has none), constraints applied.
inline void poseAt(Skeleton& skeleton, float time = 0) {
    skeleton.setToSetupPose();
    if (const Animation* animation = skeleton.data().findAnimation("a"))
        animation->apply(skeleton, time);
    skeleton.updateWorldTransform();
}

// Collects the engine's log lines for as long as it lives.
class LogLines {
public:
    explicit LogLines(engine::Engine& engine) : m_events(engine.events()) {
        m_id = m_events.addListener([this](const engine::Event& event) {
            if (event.kind != "log")
                return;
            if (const auto* text = event.field("text")) {
                if (const auto* line = std::get_if<std::string>(text))
                    m_lines.push_back(*line);
            }
        });
    }
    ~LogLines() { m_events.removeListener(m_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }

private:
    engine::EventHub& m_events;
    engine::EventHub::ListenerId m_id = 0;
    std::vector<std::string> m_lines;
};

// A folder of its own for files a test writes, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skeleton_test_XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes text to name inside the folder and returns its full path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = this->path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    [[nodiscard]] std::string path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace skeleton::test
