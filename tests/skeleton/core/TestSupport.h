#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExternalExports.h"
#include "skeleton/AnimationState.h"
#include "skeleton/AtlasPage.h"
#include "skeleton/FileReader.h"
#include "skeleton/LogSink.h"
#include "skeleton/PageLoader.h"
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

// Files by their path on disk.
class DiskFiles : public FileReader {
public:
    [[nodiscard]] std::optional<std::string> read(const std::string& name,
                                                  size_t /*maxBytes*/) const override {
        std::ifstream file(name, std::ios::binary);
        if (!file)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};

// The files of pages handed over to load.
class PageNames : public PageLoader {
public:
    void load(const AtlasPage& page) override { m_files.push_back(page.imageFile); }
    [[nodiscard]] const std::vector<std::string>& files() const { return m_files; }

private:
    std::vector<std::string> m_files;
};

// The lines the runtime writes.
class LogLines : public LogSink {
public:
    void line(const std::string& text) override { m_lines.push_back(text); }
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// Skeleton text read without an atlas, posed by an animation state frame by frame.
class PlayedSkeletonTest : public ::testing::Test {
protected:
    PlayedSkeletonTest(const char* json, float dt)
        : m_data(readSkeleton(json)), m_skeleton(*m_data), m_state(m_data.get(), &m_log), m_dt(dt) {}

    // count frames: the tracks advanced, then applied.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_state.update(m_dt);
            m_state.apply(m_skeleton);
        }
    }

    LogLines m_log;  // before the state, which writes to it
    std::unique_ptr<SkeletonData> m_data;
    Skeleton m_skeleton;
    AnimationState m_state;
    float m_dt;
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
