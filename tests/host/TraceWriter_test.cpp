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
        // The inner scope destroys the writer before the file is compared.
        auto trace = TraceWriter::open(folder.path("t.jsonl"), engine.events(), engine.director(), error);
        ASSERT_TRUE(trace) << error;
        // One step of 1/60 s is 0.01666..., written as "t":0.017 with "frame":1.
        engine.director().step(1.0f / 60);
        // Numbers need care here: 0.8f widened to double is about 0.800000012 yet must be written
        // as 0.8, and NaN, which JSON can't express, becomes null.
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

// A store value that is no UTF-8 still makes a line of JSON: each byte that starts no character becomes
// U+FFFD, and the rest is kept.
TEST(TraceWriter, TextThatIsNoUtf8BecomesReplacementCharacters) {
    testing::TempFolder folder;
    engine::Engine engine;
    std::string error;
    {
        auto trace = TraceWriter::open(folder.path("t.jsonl"), engine.events(), engine.director(), error);
        ASSERT_TRUE(trace) << error;
        engine.events().emit({"store",
                              {{"key", std::string("name \xff")},
                               {"value", std::string("Mia \xe2\x9c\xa8 \xc0\xaf \xe2\x82")},
                               {"names", std::vector<std::string>{"\x80"}}}});
    }
    EXPECT_EQ(testing::TempFolder::read(folder.path("t.jsonl")),
              "{\"t\":0.000,\"frame\":0,\"ev\":\"store\",\"key\":\"name \xef\xbf\xbd\","
              "\"value\":\"Mia \xe2\x9c\xa8 \xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\","
              "\"names\":[\"\xef\xbf\xbd\"]}\n");
}

TEST(TraceWriter, StopsListeningWhenGone) {
    testing::TempFolder folder;
    engine::Engine engine;
    std::string error;
    // The writer is destroyed at once, so the event emitted next finds no listener and the file
    // stays empty.
    TraceWriter::open(folder.path("t.jsonl"), engine.events(), engine.director(), error).reset();
    engine.events().emit({"late", {}});
    EXPECT_EQ(testing::TempFolder::read(folder.path("t.jsonl")), "");
}

}  // namespace
}  // namespace runner
