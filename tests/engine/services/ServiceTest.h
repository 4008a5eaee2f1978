#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"

namespace engine::testing {

// The services stand alone: a temporary folder, an event hub that records every event, and a log on it.
// No engine is made, so each test sees exactly what the service under test emits.
class ServiceTest : public ::testing::Test {
protected:
    ServiceTest() : m_folder(makeFolder()), m_log(m_hub) {
        m_hub.addListener([this](const Event& event) { m_seen.push_back(event); });
    }
    ~ServiceTest() override { std::filesystem::remove_all(m_folder); }

    [[nodiscard]] std::string pathOf(const std::string& name) const { return (m_folder / name).string(); }

    void writeFile(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = m_folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    [[nodiscard]] std::string readFile(const std::string& name) const {
        std::ifstream file(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, sorted.
    [[nodiscard]] std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    [[nodiscard]] std::vector<Event> eventsOfKind(const std::string& kind) const {
        std::vector<Event> found;
        for (const Event& event : m_seen)
            if (event.kind == kind)
                found.push_back(event);
        return found;
    }

    // The files of the "missing" events, in order; each must be of kind.
    [[nodiscard]] std::vector<std::string> missingFiles(const std::string& kind) const {
        std::vector<std::string> files;
        for (const Event& event : eventsOfKind("missing")) {
            EXPECT_EQ(textField(event, "kind"), kind);
            files.push_back(textField(event, "file"));
        }
        return files;
    }

    [[nodiscard]] static std::string textField(const Event& event, const std::string& name) {
        const EventValue* value = event.field(name);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : "<none>";
    }

    std::filesystem::path m_folder;
    EventHub m_hub;
    Log m_log;
    std::vector<Event> m_seen;

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "services-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
};

}  // namespace engine::testing
