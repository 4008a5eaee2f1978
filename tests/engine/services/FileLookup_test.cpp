#include "engine/services/FileLookup.h"

#include <gtest/gtest.h>

#include "engine/services/ServiceTest.h"

namespace engine {
namespace {

// Two search paths, "first" before "second", the way a pack and its expansion are searched.
class FileLookupTest : public testing::ServiceTest {
protected:
    FileLookupTest() : m_files(pathOf("first"), pathOf("writable")) {
        // The list is taken as given: the last test expects exactly these two folders back, with
        // "first" not added again from the constructor.
        m_files.setSearchPaths({pathOf("first"), pathOf("second")});
    }

    FileLookup m_files;
};

TEST_F(FileLookupTest, ResolvesNamesAgainstTheSearchPathsInOrder) {
    // Each file holds its folder's name, and the name lies in both folders, so the earlier path
    // has to win.
    writeFile("first/Mia's Bed 2.png", "first");
    writeFile("second/Mia's Bed 2.png", "second");
    writeFile("second/sounds/Pillow Fight.ogg", "ogg");
    writeFile("first/mia.png", "lower case");

    EXPECT_EQ(m_files.fullPath("Mia's Bed 2.png"), pathOf("first/Mia's Bed 2.png"));
    EXPECT_EQ(m_files.fullPath("sounds/Pillow Fight.ogg"), pathOf("second/sounds/Pillow Fight.ogg"));
    EXPECT_EQ(m_files.fullPath("Mia.png"), "") << "capitals are kept as written";
    EXPECT_EQ(m_files.fullPath("absent.png"), "");
    EXPECT_EQ(m_files.fullPath(""), "");
}

TEST_F(FileLookupTest, AnAbsoluteNameIsItsOwnPathWhenItExists) {
    writeFile("elsewhere/shot.png", "png");
    EXPECT_EQ(m_files.fullPath(pathOf("elsewhere/shot.png")), pathOf("elsewhere/shot.png"));
    EXPECT_EQ(m_files.fullPath(pathOf("elsewhere/none.png")), "");
}

// A name read from a data file names a file of the pack, below the data file's own folder, or nothing.
TEST_F(FileLookupTest, ADataNamedFileIsFoundOnlyBelowTheFolderOfTheFileThatNamesIt) {
    writeFile("first/chars/page.png", "page");
    writeFile("first/chars/sub/deep.png", "deep");
    writeFile("first/top.png", "top");
    writeFile("outside/x.png", "not ours");
    struct Case {
        std::string folder, name, found;
    };
    const std::vector<Case> cases = {
        {"chars/", "page.png", "first/chars/page.png"},
        {"chars/", "./sub/../page.png", "first/chars/./sub/../page.png"},
        {"chars/", "sub/deep.png", "first/chars/sub/deep.png"},
        {"", "top.png", "first/top.png"},
        {"", "../outside/x.png", ""},
        {"chars/", "../../outside/x.png", ""},
        {"chars/", "../top.png", ""},
        {"chars/", "sub/../../top.png", ""},
        {"", pathOf("outside/x.png"), ""},
        {"", "", ""},
        {"", std::string("top.png\0", 8), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_files.dataNamedPath(c.folder, c.name), c.found.empty() ? "" : pathOf(c.found))
            << c.folder << " + " << c.name;
}

TEST_F(FileLookupTest, ReadsWholeFilesAndNothingForWhatItCannotRead) {
    // The explicit length keeps the zero byte at index 1; from the literal alone the string would
    // end after "a".
    const std::string bytes("a\0b\xff\n", 5);
    writeFile("second/data.bin", bytes);
    writeFile("first/folder/inner.txt", "x");

    const auto read = m_files.readBytes("data.bin");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    EXPECT_FALSE(m_files.readBytes("absent.bin").has_value());
    EXPECT_FALSE(m_files.readBytes("folder").has_value());
    writeFile("first/empty.txt", "");
    // An empty file is a value without bytes, unlike the missing value for an absent file or a
    // folder.
    EXPECT_EQ(m_files.readBytes("empty.txt"), std::vector<uint8_t>());
}

TEST_F(FileLookupTest, WritablePathsLieInTheWritableFolder) {
    EXPECT_EQ(m_files.writableDir(), pathOf("writable"));
    EXPECT_EQ(m_files.writablePath("settings.xml"), pathOf("writable/settings.xml"));
    EXPECT_EQ(m_files.searchPaths(), (std::vector<std::string>{pathOf("first"), pathOf("second")}));
}

}  // namespace
}  // namespace engine
