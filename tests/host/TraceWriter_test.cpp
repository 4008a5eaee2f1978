#include "runner/TraceWriter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace runner {
namespace {

TEST(TraceWriter, WritesEachFieldKindAsJson) {
    testing::TempFolder folder;
    engine::Engine engine;
    std::string error;
    {
        auto trace = TraceWriter::open(folder.path("t.jsonl"), engine.events(), engine.director(), error);
        ASSERT_TRUE(trace) << error;
        engine.director().step(1.0f / 60);
        engine.events().emit({"sample",
                              {{"flag", true},
                               {"count", 3LL},
                               {"volume", static_cast<double>(0.8f)},
                               {"exact", 0.1},
                               {"broken", std::nan("")},
                               {"text", std::string("say \"hi\"\n")},
                               {"names", std::vector<std::string>{"a", "b"}}}});
        trace->writeState({{"Selected_Level", 3LL}}, nullptr);
    }
    EXPECT_EQ(
        testing::TempFolder::read(folder.path("t.jsonl")),
        R"({"t":0.017,"frame":1,"ev":"sample","flag":true,"count":3,"volume":0.8,"exact":0.1,"broken":null,)"
        R"("text":"say \"hi\"\n","names":["a","b"]})"
        "\n"
        R"({"t":0.017,"frame":1,"ev":"state","globals":{"Selected_Level":3},"tree":null})"
        "\n");
}

TEST(TraceWriter, StopsListeningWhenGone) {
    testing::TempFolder folder;
    engine::Engine engine;
    std::string error;
    TraceWriter::open(folder.path("t.jsonl"), engine.events(), engine.director(), error).reset();
    engine.events().emit({"late", {}});
    EXPECT_EQ(testing::TempFolder::read(folder.path("t.jsonl")), "");
}

}  // namespace
}  // namespace runner
