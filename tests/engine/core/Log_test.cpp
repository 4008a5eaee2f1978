/*
 * Checks that both kinds of log message are formatted printf-style, printed to stderr as one
 * prefixed line and emitted as an event with the same text. The listener in the fixture gathers
 * kinds and texts in step, so the tests can compare order and content.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventHub.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    LogTest() : m_log(m_hub) {
        m_hub.addListener([this](const Event& event) {
            m_kinds.push_back(event.kind);
            m_texts.push_back(std::get<std::string>(*event.field("text")));
        });
    }

    // Declared before the log, which is built from it.
    EventHub m_hub;
    Log m_log;
    std::vector<std::string> m_kinds;
    std::vector<std::string> m_texts;
};

TEST_F(LogTest, BothLogsPrintOnePrefixedLineAndEmitTheirEventInOrder) {
    ::testing::internal::CaptureStderr();
    m_log.debug("level %d of %s", 3, "pyjamas");
    // The line break at the end is dropped from the text, so the printed line still ends with just
    // one.
    m_log.assertion("card %s missing\n", "Mia's Bear");
    m_log.debug("%s", "");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed, "[debug] level 3 of pyjamas\n[assert] card Mia's Bear missing\n[debug] \n");
    EXPECT_EQ(m_kinds, (std::vector<std::string>{"log", "assert", "log"}));
    EXPECT_EQ(m_texts, (std::vector<std::string>{"level 3 of pyjamas", "card Mia's Bear missing", ""}));
}

TEST_F(LogTest, KeepsLongTextWholeAndFoldsInnerLineBreaks) {
    const std::string longText(10000, 'z');
    ::testing::internal::CaptureStderr();
    // The width of 5 pads "3.14" with a space, hence "| 3.14" below. The 10000 characters would
    // show a cut at a fixed buffer size.
    m_log.debug("%s|%5.2f", longText.c_str(), 3.14159);
    m_log.assertion("first\nsecond\n\n");
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(m_texts, (std::vector<std::string>{longText + "| 3.14", "first second"}));
}

}  // namespace
}  // namespace engine
