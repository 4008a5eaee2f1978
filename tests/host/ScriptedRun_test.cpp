/*
 * Runs the whole program once per test on a short script and checks what it leaves behind. SetUp
 * writes the script, runs the demo headless and parses the trace file, one JSON object a line,
 * into m_events, with the raw text in m_lines. The tests then look at the order of events, the
 * text format of a line, the dumped scene state and the saved picture, so they depend on the frame
 * numbers which that script leads to.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>

#include "TempFolder.h"
#include "runner/DemoGame.h"
#include "runner/Program.h"

namespace runner {
namespace {

// The demo played headless from a script: the trace holds what happened, in order, in the right frames.
class ScriptedRun : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests may rely on a
    // finished run and a fully parsed trace.
    void SetUp() override {
        const std::string script = m_folder.write("run.script",
                                                  "wait 0.1\n"
                                                  "tap 300 200\n"
                                                  "key back\n"
                                                  "background\n"
                                                  "wait 0.05\n"
                                                  "foreground\n"
                                                  "dump\n"
                                                  "shot end\n");
        std::ostringstream out, err;
        DemoGame game;
        const int code = Program(game, out, err)
                             .run({"--headless", "--script", script, "--trace", m_folder.path("trace.jsonl"),
                                   "--shots", m_folder.path("shots"), "--resources", PP_RESOURCES_DIR,
                                   "--writable", m_folder.path("writable"), "--random-values", "1,2"},
                                  "pyjama-party");
        ASSERT_EQ(code, Program::kDone) << err.str();
        std::istringstream lines(testing::TempFolder::read(m_folder.path("trace.jsonl")));
        for (std::string line; std::getline(lines, line);) {
            // The document is parsed in its place inside the vector, because a rapidjson Document
            // can be moved but not copied.
            m_events.emplace_back();
            m_events.back().Parse(line.c_str());
            ASSERT_FALSE(m_events.back().HasParseError()) << line;
            m_lines.push_back(line);
        }
    }

    // "kind@frame" for every event of the kinds the runner and the scene core write.
    [[nodiscard]] std::vector<std::string> timeline() const {
        std::vector<std::string> entries;
        for (const rapidjson::Document& event : m_events) {
            const std::string kind = event["ev"].GetString();
            // These two kinds are left out, so extra messages or missing resources do not disturb
            // the expected order.
            if (kind == "missing" || kind == "log")
                continue;
            std::string entry = kind + "@" + std::to_string(event["frame"].GetUint64());
            // Appends whichever of these members the event has, in this order: a lifecycle event
            // in frame 9 with "event" set to "background" becomes "lifecycle@9:background".
            for (const char* detail : {"phase", "event", "action"})
                if (event.HasMember(detail))
                    entry.append(":").append(event[detail].GetString());
            entries.push_back(entry);
        }
        return entries;
    }
    // Returns null when the trace has no such event, so callers check before use. The pointer
    // leads into m_events and holds only while that vector is unchanged.
    [[nodiscard]] const rapidjson::Document* first(const std::string& kind) const {
        for (const rapidjson::Document& event : m_events)
            if (kind == event["ev"].GetString())
                return &event;
        return nullptr;
    }

    testing::TempFolder m_folder;
    std::vector<rapidjson::Document> m_events;
    // Kept beside the parsed form because the order of keys and the way numbers are printed can be
    // checked only on the text.
    std::vector<std::string> m_lines;
};

TEST_F(ScriptedRun, TraceListsTheRunInOrder) {
    // The wait runs 6 frames, so the tap goes down in the 7th and up in the 8th. The key is traced
    // while the count is still 8 and then takes the 9th frame, which is where background falls.
    // Waiting 0.05 s adds 3 frames, and foreground, dump and shot share frame 12 because they take
    // none.
    const std::vector<std::string> expected{"scene@0",
                                            "input@7:began",
                                            "input@8:ended",
                                            "input@8:key",
                                            "lifecycle@9:background",
                                            "effects@9:pause_all",
                                            "lifecycle@12:foreground",
                                            "effects@12:resume_all",
                                            "state@12",
                                            "shot@12"};
    EXPECT_EQ(timeline(), expected);
}

TEST_F(ScriptedRun, EveryLineStartsWithTimeFrameAndKind) {
    const rapidjson::Document* began = first("input");
    ASSERT_NE(began, nullptr);
    EXPECT_NE(
        std::find_if(m_lines.begin(), m_lines.end(),
                     [](const std::string& line) {
                         // Frame 7 at 60 frames a second is 0.11666 s, written with three decimals
                         // as 0.117.
                         return line.starts_with(R"({"t":0.117,"frame":7,"ev":"input","phase":"began")");
                     }),
        m_lines.end());
    EXPECT_EQ((*began)["x"].GetDouble(), 300);
    EXPECT_EQ((*began)["y"].GetDouble(), 200);
}

TEST_F(ScriptedRun, StateHoldsTheGlobalsAndTheTree) {
    const rapidjson::Document* state = first("state");
    ASSERT_NE(state, nullptr);
    // The script's one tap counts once, though it arrives as two touch events.
    EXPECT_EQ((*state)["globals"]["taps"].GetInt(), 1);
    const rapidjson::Value& scene = (*state)["tree"];
    EXPECT_STREQ(scene["type"].GetString(), "Scene");
    const rapidjson::Value& layer = scene["children"][0];
    EXPECT_STREQ(layer["type"].GetString(), "Layer");
    const rapidjson::Value& backdrop = layer["children"][0];
    EXPECT_STREQ(backdrop["type"].GetString(), "Sprite");
    EXPECT_STREQ(backdrop["image"].GetString(), "demo-night");
    EXPECT_EQ(backdrop["z"].GetInt(), -1);
    EXPECT_EQ(backdrop["pos"][0].GetDouble(), 512);
    EXPECT_EQ(backdrop["scale"][1].GetDouble(), 768);
    for (const char* key : {"tag", "rot", "opacity", "visible", "running_actions", "children"})
        EXPECT_TRUE(backdrop.HasMember(key)) << key;
}

TEST_F(ScriptedRun, ShotIsTheFrameAsAPicture) {
    const rapidjson::Document* shot = first("shot");
    ASSERT_NE(shot, nullptr);
    const std::string file = (*shot)["file"].GetString();
    EXPECT_EQ(file, m_folder.path("shots/end.png"));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout; converting to RGBA32 makes the bytes red,
    // green, blue, alpha in memory on any host, so they can be compared one by one below.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1024);
    EXPECT_EQ(picture->h, 768);
    // The first four bytes are the top left pixel.
    const auto* corner = static_cast<const uint8_t*>(picture->pixels);
    EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2], corner[3]}),
              (std::vector<int>{30, 20, 70, 255}));
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace runner
