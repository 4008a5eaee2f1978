/*
 * Checks how PropertyList turns XML property lists into a tree of PlistValue and how that tree
 * answers lookups. Most tests wrap a body with plist(), parse it and read values through at() and
 * the as...() conversions, which give a fallback instead of failing. Problems show in the
 * fixture's counters: unreadable content adds log lines, and a file that isn't found adds a
 * "missing" event as well. PropertyList is called without an engine, yet its messages reach the
 * fixture's listener, so the fixture's engine must be alive during each call.
 */
#include "engine/services/PropertyList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ExternalExports.h"
#include "engine/core/EventHub.h"
#include "engine/scene/TempAssets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// File names are appended to this directly, so it has to end with a separator.
const std::string kDuelyst = external::folder("particles-duelyst");

// Puts body into a complete document, so that a test can spell out the values alone. The body is
// not escaped: a test writes &amp; itself and can also pass broken XML on purpose.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>\n";
}

// Gives an empty text when the file can't be opened.
std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Counts the log lines and "missing" events of a fresh engine on a temporary asset pack.
class PropertyListTest : public testing::TempAssets {
protected:
    // Creates no folders, so name has to lie directly in the pack's folder.
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(fs::path(m_folder) / name, std::ios::binary) << text;
    }
};

TEST_F(PropertyListTest, ReadsEveryKindOfValue) {
    const PlistValue root = PropertyList::parse(plist(R"(
        <dict>
            <key>name</key><string> Pyjama &amp; Party </string>
            <key>count</key><integer>-42</integer>
            <key>ratio</key><real>2.5</real>
            <key>yes</key><true/>
            <key>no</key><false/>
            <key>bytes</key><data>
                SGVs
                bG8=
            </data>
            <key>when</key><date>2024-05-01T10:00:00Z</date>
            <key>list</key><array><integer>1</integer><string>two</string><array/></array>
            <key>inner</key><dict><key>deep</key><real>1e3</real></dict>
            <key>blank</key><string></string>
        </dict>)"));

    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root.size(), 10u);
    EXPECT_EQ(root.at("name").asString(), " Pyjama & Party ");
    // Equal addresses show that text() refers to the string inside the tree and doesn't build a
    // new one per call. The reference therefore lasts no longer than the tree.
    EXPECT_EQ(&root.at("name").text(), &root.at("name").text());
    EXPECT_EQ(root.at("name").text(), " Pyjama & Party ");
    // text() doesn't convert: a number gives an empty text, though asInt() reads it.
    EXPECT_EQ(root.at("count").text(), "");
    EXPECT_EQ(root.at("count").asInt(), -42);
    EXPECT_DOUBLE_EQ(root.at("ratio").asDouble(), 2.5);
    EXPECT_TRUE(root.at("yes").isBool());
    EXPECT_TRUE(root.at("yes").asBool());
    // The fallback of true must lose against a false that is really there.
    EXPECT_FALSE(root.at("no").asBool(true));
    // The base64 text is split over two indented lines, so white space inside it has to be
    // skipped.
    EXPECT_EQ(root.at("bytes").asData(), (std::vector<uint8_t>{'H', 'e', 'l', 'l', 'o'}));
    EXPECT_TRUE(root.at("when").isDate());
    EXPECT_EQ(root.at("when").asString(), "2024-05-01T10:00:00Z");
    const PlistValue& list = root.at("list");
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(0).asInt(), 1);
    EXPECT_EQ(list.at(1).asString(), "two");
    EXPECT_TRUE(list.at(2).isArray());
    EXPECT_EQ(root.at("inner").at("deep").asFloat(), 1000.0f);
    EXPECT_TRUE(root.at("blank").isString());
    // An empty string is a value of its own; the fallback is for values that are no text at all.
    EXPECT_EQ(root.at("blank").asString("fallback"), "");
    EXPECT_EQ(m_logLines, 0);
}

TEST_F(PropertyListTest, KeepsKeysInFileOrderAndTheLastOfTwinKeys) {
    const PlistValue root =
        PropertyList::parse(plist("<dict><key>b</key><integer>1</integer><key>a</key><integer>2</"
                                  "integer><key>b</key><integer>3</integer></dict>"));
    // A repeated key keeps its first place but takes the last value: b = 1, a = 2, b = 3 gives the
    // order b, a with b = 3, and two items instead of three.
    EXPECT_EQ(root.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(root.at("b").asInt(), 3);
    EXPECT_EQ(root.items().size(), 2u);
}

TEST_F(PropertyListTest, IntegersAndRealsAreInterchangeable) {
    const PlistValue root = PropertyList::parse(plist(R"(
        <dict>
            <key>realWhole</key><real>40</real>
            <key>realFraction</key><real>-3.75</real>
            <key>integer</key><integer>771</integer>
            <key>emptyInteger</key><integer></integer>
            <key>realInInteger</key><integer>12.9</integer>
            <key>plusSign</key><real> +2.5 </real>
            <key>numberText</key><string>0.5</string>
            <key>wordText</key><string>half</string>
        </dict>)"));

    EXPECT_EQ(root.at("realWhole").asInt(), 40);
    // Cut towards zero: -3.75 becomes -3, where rounding down would give -4.
    EXPECT_EQ(root.at("realFraction").asInt(), -3);
    EXPECT_FLOAT_EQ(root.at("realFraction").asFloat(), -3.75f);
    EXPECT_FLOAT_EQ(root.at("integer").asFloat(), 771.0f);
    // An integer element without text counts as 0, so the fallback of 7 is not used.
    EXPECT_EQ(root.at("emptyInteger").asInt(7), 0);
    // A fraction inside an integer element is accepted and cut, 12.9 to 12, not refused.
    EXPECT_EQ(root.at("realInInteger").asInt(), 12);
    // The spaces around the number and the leading plus have to be skipped, as not every number
    // parser takes them.
    EXPECT_FLOAT_EQ(root.at("plusSign").asFloat(), 2.5f);
    EXPECT_FLOAT_EQ(root.at("numberText").asFloat(), 0.5f);
    // A string converts when it spells a number, as "0.5" above does; "half" doesn't, so the
    // fallback comes back.
    EXPECT_FLOAT_EQ(root.at("wordText").asFloat(9), 9.0f);
    EXPECT_TRUE(root.at("integer").isNumber());
    EXPECT_TRUE(root.at("realWhole").isNumber());
}

TEST_F(PropertyListTest, LookupsThatFindNothingGiveTheFallback) {
    const PlistValue root = PropertyList::parse(plist("<dict><key>list</key><array><true/></array></dict>"));
    EXPECT_TRUE(root.at("absent").isEmpty());
    // A failed lookup gives an empty value that can be asked again, so a chain of any depth needs
    // no checks on the way and the fallback comes out at its end.
    EXPECT_EQ(root.at("absent").at("deeper").at(3).asInt(5), 5);
    EXPECT_TRUE(root.at("list").at(1).isEmpty());
    // An index into a dictionary and, below, a key into an array find nothing; neither is
    // converted into the other.
    EXPECT_TRUE(root.at(0).isEmpty());
    EXPECT_TRUE(root.at("list").at("key").isEmpty());
    EXPECT_EQ(root.at("list").asString("none"), "none");
    EXPECT_TRUE(root.at("list").asData().empty());
    EXPECT_FALSE(root.contains("absent"));
    EXPECT_TRUE(root.contains("list"));
}

TEST_F(PropertyListTest, UnreadableInputGivesAnEmptyTreeAndALogLine) {
    // From no text at all to binary data. In between are an unclosed element, a dictionary without
    // the plist element around it, which is refused though it is well-formed, and a plist element
    // without a value. The last input has its length given, 8 signature bytes and 3 zeros, so that
    // the zeros are kept.
    const std::vector<std::string> inputs = {
        "",
        "not xml at all",
        plist("<dict><key>a</key><string>unclosed</dict>"),
        "<?xml version=\"1.0\"?><dict><key>a</key><integer>1</integer></dict>",
        plist(""),
        std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        // Reset for each input, so that exactly one line per failed parse is checked and not just
        // the sum.
        m_logLines = 0;
        EXPECT_TRUE(PropertyList::parse(input).isEmpty());
        EXPECT_EQ(m_logLines, 1);
    }
}

TEST_F(PropertyListTest, SkipsWhatItCannotReadAndKeepsTheRest) {
    // Three things can't be read: an unknown element, a value without a key before it and a real
    // that is no number. They account for the three log lines, and the entry between them must
    // come through.
    const PlistValue root = PropertyList::parse(plist(R"(
        <dict>
            <key>odd</key><colour>red</colour>
            <integer>5</integer>
            <key>kept</key><integer>1</integer>
            <key>bad</key><real>abc</real>
        </dict>)"));
    EXPECT_TRUE(root.at("odd").isEmpty());
    EXPECT_EQ(root.at("kept").asInt(), 1);
    // The unreadable number keeps its kind, unlike the unknown element, which leaves an empty
    // value.
    EXPECT_TRUE(root.at("bad").isNumber());
    EXPECT_EQ(m_logLines, 3);
}

TEST_F(PropertyListTest, SurvivesHostileNesting) {
    // 100000 levels could exhaust the stack of a reader that calls itself once per level. The
    // outer array has to survive, and the whole excess gives a single log line, not one per level.
    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += "<array>";
    for (int i = 0; i < 100000; ++i)
        nested += "</array>";
    const PlistValue root = PropertyList::parse(plist(nested));
    EXPECT_TRUE(root.isArray());
    EXPECT_EQ(m_logLines, 1);
}

TEST_F(PropertyListTest, ReadsAFileThroughTheSearchPaths) {
    writeFile("levels.plist", plist("<array><string>card</string><string>pillow</string></array>"));
    const PlistValue root = PropertyList::readFile("levels.plist");
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root.at(1).asString(), "pillow");
    EXPECT_EQ(static_cast<int>(m_missing.size()), 0);
}

TEST_F(PropertyListTest, AMissingFileIsReportedAndGivesAnEmptyTree) {
    EXPECT_TRUE(PropertyList::readFile("nowhere.plist").isEmpty());
    ASSERT_EQ(static_cast<int>(m_missing.size()), 1);
    // A file that isn't found is told twice, as an event for listeners and as a line in the log.
    EXPECT_EQ(m_logLines, 1);
    EXPECT_EQ(std::get<std::string>(*m_missing[0].field("kind")), "plist");
    EXPECT_EQ(missingFile(m_missing[0]), "nowhere.plist");
}

TEST_F(PropertyListTest, ACorruptFileIsLoggedButNotMissing) {
    // The text ends inside the dictionary, so the file is found but can't be parsed. That must not
    // count as missing, or a damaged file would be listed as an absent one.
    writeFile("broken.plist", plist("<dict><key>a</key>"));
    EXPECT_TRUE(PropertyList::readFile("broken.plist").isEmpty());
    EXPECT_EQ(static_cast<int>(m_missing.size()), 0);
    EXPECT_EQ(m_logLines, 1);
}

// One expected number from a file. It is a double even for whole values, so that a single
// comparison serves integers and reals.
struct ExternalCase {
    const char* file;
    const char* key;
    double value;
};

TEST_F(PropertyListTest, ReadsThirdPartyParticleFilesWithMixedNumbers) {
    // The files come from outside the tests; without them the test is skipped and doesn't fail.
    SKIP_WITHOUT_EXTERNAL(kDuelyst);
    const std::vector<ExternalCase> cases = {
        {"fireexplosion.plist", "blendFuncSource", 770},
        {"fireexplosion.plist", "blendFuncDestination", 1},
        {"fireexplosion.plist", "maxParticles", 200},
        {"fireexplosion.plist", "duration", 0.2},
        {"fireexplosion.plist", "angleVariance", 360},
        {"manaswirl.plist", "blendFuncSource", 1},
        {"manaswirl.plist", "blendFuncDestination", 771},
        {"manaswirl.plist", "maxParticles", 40},
        {"manaswirl.plist", "duration", -1},
        {"manaswirl.plist", "sourcePositiony", 309.16912841796875},
    };
    for (const ExternalCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.key);
        const PlistValue root = PropertyList::parse(readText(kDuelyst + c.file), c.file);
        EXPECT_DOUBLE_EQ(root.at(c.key).asDouble(), c.value);
        // Both conversions have to work on whichever element the file uses. The cast cuts just as
        // asInt() should: 0.2 gives 0 and 309.169... gives 309.
        EXPECT_EQ(root.at(c.key).asInt(), static_cast<int>(c.value));
    }
    EXPECT_EQ(m_logLines, 0);
}

}  // namespace
}  // namespace engine
