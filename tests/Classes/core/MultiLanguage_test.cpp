#include "core/MultiLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SavedGlobals.h"
#include "core/Globals.h"
#include "core/HostBridge.h"
#include "engine/core/TestEngine.h"
#include "engine/services/PlistValue.h"
#include "engine/services/SettingsStore.h"

namespace {

class FixedLanguageHost : public HostBridge {
public:
    bool callStatic(const std::string&, const std::string&, const std::string&,
                    const std::optional<std::string>&) override {
        return true;
    }
    std::string deviceLanguageCode() override { return code; }
    std::string code = "en";
};

class MultiLanguageTest : public engine::testing::TestEngine {
protected:
    MultiLanguageTest() {
        HostBridge::install(&m_host);
        engine::PlistValue table = engine::PlistValue::dict();
        engine::PlistValue love = engine::PlistValue::array();
        for (int i = 0; i < 14; ++i)
            love.append(engine::PlistValue::string(i == 13 ? "Love, Mia" : "x"));
        table.insert("Love", love);
        engine::PlistValue shortArray = engine::PlistValue::array();
        shortArray.append(engine::PlistValue::string("only one"));
        table.insert("GREAT", shortArray);
        m_table = table;
        m_launchTable = towerPositions;
        towerPositions = &m_table;
    }
    ~MultiLanguageTest() override {
        towerPositions = m_launchTable;
        HostBridge::install(nullptr);
    }

    SavedGlobals m_savedGlobals;  // every lookup sets the language
    FixedLanguageHost m_host;
    engine::PlistValue m_table;
    engine::PlistValue* m_launchTable;  // the table before this test's own
};

// The match is case-sensitive: "EN" is not found and falls back to 13, as "iw" and the empty code
// do.
TEST(LanguageNumber, IsThePositionOfTheCodeInTheListOrEnglish) {
    const std::vector<std::pair<std::string, int>> cases = {{"ad", 0},  {"en", 13}, {"fr", 19}, {"hr", 22},
                                                            {"lv", 31}, {"th", 49}, {"zh", 54}, {"iw", 13},
                                                            {"", 13},   {"EN", 13}};
    for (const auto& [code, number] : cases)
        EXPECT_EQ(languageNumberOf(code), number) << code;
}

TEST_F(MultiLanguageTest, LookupGivesTheEnglishEntryAndRefreshesTheLanguageNumber) {
    m_host.code = "fr";
    EXPECT_STREQ(QozMultiLanguageString("Love"), "Love, Mia");
    EXPECT_EQ(LanguageID, 19);

    // From here the stored choice wins over the device's "fr", which would give 19.
    m_engine.store().setBool("IsLocalAppLanguage", true);
    m_engine.store().setInteger("MyMultiLanguageID", 5);
    EXPECT_STREQ(QozMultiLanguageString("Love"), "Love, Mia");
    EXPECT_EQ(LanguageID, 5);
}

TEST_F(MultiLanguageTest, TheSameKeyGivesTheSameTextEveryTime) {
    const char* first = QozMultiLanguageString("Love");
    // On const char* this compares addresses, so each lookup has to return the same pointer, not
    // just equal text.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QozMultiLanguageString("Love"), first);
}

TEST_F(MultiLanguageTest, MissingKeyShortArrayOrNoTableGiveEmptyText) {
    EXPECT_STREQ(QozMultiLanguageString("Storyy"), "");
    EXPECT_STREQ(QozMultiLanguageString("GREAT"), "");
    towerPositions = nullptr;
    EXPECT_STREQ(QozMultiLanguageString("Love"), "");
}

}  // namespace
