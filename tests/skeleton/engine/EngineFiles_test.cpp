#include "skeleton/EngineFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "EngineTestSupport.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace skeleton {
namespace {

constexpr const char* kJson = R"({"bones": [{"name": "root"}]})";
constexpr const char* kAtlas = "page.png\nsize: 8, 8\n";

enum class Shape { Fifo, DeviceLink, Bytes };

// One of the two files: the other is a good one. bytes is the file's whole length when its shape is Bytes
// (its text padded with blanks).
struct FileCase {
    const char* what;
    const char* file;  // "Girl.json" or "Girl.atlas"
    Shape shape;
    size_t bytes;
    const char* kind;  // of the "missing" event, "" when the file reads
    const char* logLine;
};

void PrintTo(const FileCase& fileCase, std::ostream* out) {
    *out << fileCase.what;
}

class RefusedFileTest : public ::testing::TestWithParam<FileCase> {
protected:
    RefusedFileTest() {
        m_listener = m_engine.events().addListener([this](const engine::Event& event) {
            if (event.kind != "missing")
                return;
            const std::string& kind = std::get<std::string>(*event.field("kind"));
            if (kind != "image")  // the page, which no decoder reads here
                m_missing.push_back(kind);
        });
    }
    ~RefusedFileTest() override { m_engine.events().removeListener(m_listener); }

    // Makes the file of the case, or a good one of that name.
    void make(const std::string& name) const {
        const std::string path = m_folder.path(name);
        const std::string text = name.ends_with(".json") ? kJson : kAtlas;
        if (name != GetParam().file) {
            m_folder.write(name, text);
        } else if (GetParam().shape == Shape::Fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else if (GetParam().shape == Shape::DeviceLink) {
            std::filesystem::create_symlink("/dev/zero", path);
        } else {
            m_folder.write(name, text + std::string(GetParam().bytes - text.size(), '\n'));
        }
    }

    engine::Engine m_engine;
    test::TempFolder m_folder;
    engine::EventHub::ListenerId m_listener = 0;
    std::vector<std::string> m_missing;
};

// What is no regular file, or more than its kind may hold, is never opened: a FIFO would block the launch
// and a link to a device fill the memory. It is reported as a missing file is.
TEST_P(RefusedFileTest, IsReportedAsMissingBeforeAnythingIsRead) {
    make("Girl.json");
    make("Girl.atlas");
    test::EngineLogLines log(m_engine);
    const engine::RefPtr<SkeletonNode> node(
        SkeletonNode::createWithFiles(m_folder.path("Girl.json"), m_folder.path("Girl.atlas")));
    const bool refused = *GetParam().kind != '\0';
    EXPECT_EQ(node->skeleton() == nullptr, refused);
    EXPECT_EQ(m_missing, refused ? std::vector<std::string>{GetParam().kind} : std::vector<std::string>{});
    std::vector<std::string> readErrors;
    std::ranges::copy_if(log.lines(), std::back_inserter(readErrors),
                         [](const std::string& line) { return line.starts_with("Error reading"); });
    EXPECT_EQ(readErrors,
              refused ? std::vector<std::string>{GetParam().logLine} : std::vector<std::string>{});
}

constexpr size_t kJsonCap = SkeletonJsonReader::kMostFileBytes;
constexpr size_t kAtlasCap = Atlas::kMostFileBytes;

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    ::testing::Values(FileCase{"FifoSkeleton", "Girl.json", Shape::Fifo, 0, "skeleton",
                               "Error reading skeleton data file."},
                      FileCase{"SkeletonLinkedToADevice", "Girl.json", Shape::DeviceLink, 0, "skeleton",
                               "Error reading skeleton data file."},
                      FileCase{"SkeletonOverItsCap", "Girl.json", Shape::Bytes, kJsonCap + 1, "skeleton",
                               "Error reading skeleton data file."},
                      FileCase{"SkeletonAtItsCap", "Girl.json", Shape::Bytes, kJsonCap, "", ""},
                      FileCase{"FifoAtlas", "Girl.atlas", Shape::Fifo, 0, "atlas",
                               "Error reading atlas file."},
                      FileCase{"AtlasLinkedToADevice", "Girl.atlas", Shape::DeviceLink, 0, "atlas",
                               "Error reading atlas file."},
                      FileCase{"AtlasOverItsCap", "Girl.atlas", Shape::Bytes, kAtlasCap + 1, "atlas",
                               "Error reading atlas file."},
                      FileCase{"AtlasAtItsCap", "Girl.atlas", Shape::Bytes, kAtlasCap, "", ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace skeleton
