/*
 * Checks how script text becomes commands, or a single error message. Two parameterised suites
 * cover one-line scripts that parse and lines that must be refused, the latter set inside an
 * otherwise valid script to show that one bad line discards the whole result. A last test covers
 * order and line numbers across blank lines, comments and both kinds of line ending.
 */
#include "runner/Script.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

// The expected command for one line of text. Fields that the verb does not use hold zero or an
// empty name, so the test also catches a parser that fills in something it should leave alone.
struct GoodLine {
    const char* text;
    ScriptVerb verb;
    engine::Vec2 point;
    engine::Vec2 dragEnd;
    float seconds;
    const char* name;
};

class ScriptGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLine, ReadsItsArguments) {
    const GoodLine& expected = GetParam();
    const Script script = Script::parse(expected.text);
    ASSERT_TRUE(script.ok()) << script.error;
    // Must stop the test on failure, because the next step indexes the first command.
    ASSERT_EQ(script.commands.size(), 1u);
    const ScriptCommand& command = script.commands[0];
    EXPECT_EQ(command.verb, expected.verb);
    EXPECT_EQ(command.point, expected.point);
    EXPECT_EQ(command.dragEnd, expected.dragEnd);
    EXPECT_FLOAT_EQ(command.seconds, expected.seconds);
    EXPECT_EQ(command.name, expected.name);
}

// The cases include the limits: "up 1024 768" shows that the far edges of the window count as
// inside, and "wait 0" that no time at all is allowed. The second line also has leading blanks and
// a trailing comment, neither of which may reach the arguments.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptGoodLine,
    testing::Values(GoodLine{"wait 1.5", ScriptVerb::Wait, {}, {}, 1.5f, ""},
                    GoodLine{"  wait 0   # nothing happens", ScriptVerb::Wait, {}, {}, 0, ""},
                    GoodLine{"tap 512 384", ScriptVerb::Tap, {512, 384}, {}, 0, ""},
                    GoodLine{"down 0 0", ScriptVerb::Down, {0, 0}, {}, 0, ""},
                    GoodLine{"move 10.5 20.25", ScriptVerb::Move, {10.5f, 20.25f}, {}, 0, ""},
                    GoodLine{"up 1024 768", ScriptVerb::Up, {1024, 768}, {}, 0, ""},
                    GoodLine{"drag 100 200 300 400 0.5", ScriptVerb::Drag, {100, 200}, {300, 400}, 0.5f, ""},
                    GoodLine{"key back", ScriptVerb::KeyBack, {}, {}, 0, ""},
                    GoodLine{"background", ScriptVerb::Background, {}, {}, 0, ""},
                    GoodLine{"foreground", ScriptVerb::Foreground, {}, {}, 0, ""},
                    GoodLine{"shot main-screen_2", ScriptVerb::Shot, {}, {}, 0, "main-screen_2"},
                    GoodLine{"dump", ScriptVerb::Dump, {}, {}, 0, ""}));

struct BadLine {
    const char* text;
    const char* error;
};

class ScriptBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, IsReportedWithItsLineNumberAndNothingRuns) {
    const std::string text = std::string("wait 1\n# a comment\n\n") + GetParam().text + "\ndump\n";
    const Script script = Script::parse(text);
    EXPECT_EQ(script.error, GetParam().error);
    EXPECT_TRUE(script.commands.empty());
}

// The messages also fix which check speaks first. "nan" is refused as not a number, since it would
// compare false against both limits of the range, while 1e10 does parse and fails only on the
// maximum. A surplus argument gives the same usage message as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLine,
    testing::Values(BadLine{"jump 1", "line 4: unknown command 'jump'"},
                    BadLine{"wait", "line 4: expected 'wait S'"},
                    BadLine{"wait -1", "line 4: seconds must not be negative"},
                    BadLine{"wait soon", "line 4: 'soon' is not a number"},
                    BadLine{"tap 10", "line 4: expected 'tap X Y'"},
                    BadLine{"tap 10 20 30", "line 4: expected 'tap X Y'"},
                    BadLine{"tap 10 20x", "line 4: '20x' is not a number"},
                    BadLine{"tap 1025 20", "line 4: point outside the 1024x768 window"},
                    BadLine{"down -1 20", "line 4: point outside the 1024x768 window"},
                    BadLine{"drag 1 2 3 4", "line 4: expected 'drag X1 Y1 X2 Y2 S'"},
                    BadLine{"drag 1 2 3 800 1", "line 4: point outside the 1024x768 window"},
                    BadLine{"key home", "line 4: unknown key 'home' (only 'back')"},
                    BadLine{"dump now", "line 4: expected 'dump'"},
                    BadLine{"shot", "line 4: expected 'shot NAME'"},
                    BadLine{"shot ../escape", "line 4: a picture name is letters, digits, '_', '-' and '.'"},
                    BadLine{"wait nan", "line 4: 'nan' is not a number"},
                    BadLine{"wait 1e10", "line 4: seconds must be at most 1000000"},
                    BadLine{"drag 1 2 3 4 2e6", "line 4: seconds must be at most 1000000"}));

TEST(Script, KeepsCommandsInOrderWithTheirLines) {
    // The "\r\n" after "wait 2" must count as one line break and leave no "\r" on the number,
    // which would be refused just as "20x" is.
    const Script script = Script::parse("tap 1 2\n\n  # pause\nwait 2\r\nshot end\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 1);
    EXPECT_EQ(script.commands[1].line, 4);
    EXPECT_EQ(script.commands[2].line, 5);
    EXPECT_EQ(script.commands[2].name, "end");
}

}  // namespace
}  // namespace runner
