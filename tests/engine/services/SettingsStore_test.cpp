#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/ServiceTest.h"

namespace engine {
namespace {

class SettingsStoreTest : public testing::ServiceTest {
protected:
    // A new store on the same path each time. Nothing is carried over in memory, so opening again
    // stands for a restart of the game.
    [[nodiscard]] SettingsStore open() { return SettingsStore(pathOf("settings.xml"), m_hub, m_log); }
};

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesGiveTheFallback) {
    SettingsStore store = open();
    EXPECT_TRUE(store.getBool("sound", true));
    EXPECT_EQ(store.getInteger("level", 7), 7);
    EXPECT_EQ(store.getString("name", "guest"), "guest");

    store.setInteger("level", 3);
    // The key exists but holds an integer. A read as another type gives the fallback and doesn't
    // convert: 3 becomes neither true nor "3".
    EXPECT_FALSE(store.getBool("level"));
    EXPECT_EQ(store.getString("level", "x"), "x");
    EXPECT_EQ(store.getInteger("level", 7), 3);
}

TEST_F(SettingsStoreTest, WritesAreVisibleAtOnceAndEmitTypedEventsInOrder) {
    SettingsStore store = open();
    store.setBool("sound", false);
    store.setInteger("level", 12);
    store.setString("name", "Mia");
    store.setString("level", "replaced by a string");

    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_EQ(store.getString("name"), "Mia");
    // Types share one set of keys. Writing a string under "level" replaced the integer 12, so the
    // integer read falls back to -1.
    EXPECT_EQ(store.getInteger("level", -1), -1);
    EXPECT_EQ(store.getString("level"), "replaced by a string");

    const std::vector<Event> writes = eventsOfKind("store");
    ASSERT_EQ(writes.size(), 4u);
    // Variants are equal only when they hold the same alternative, so the comparison below checks
    // the type as well as the value. An integer must arrive as long long, hence 12LL.
    const std::vector<std::pair<std::string, EventValue>> expected = {
        {"sound", false},
        {"level", 12LL},
        {"name", std::string("Mia")},
        {"level", std::string("replaced by a string")}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(textField(writes[i], "key"), expected[i].first);
        EXPECT_EQ(*writes[i].field("value"), expected[i].second) << "write " << i;
    }
}

TEST_F(SettingsStoreTest, EveryValueSurvivesAFlushAndAReopen) {
    // Texts that XML tends to damage: spaces at the ends, markup characters, a raw carriage return
    // that a parser would turn into a plain line feed, a CDATA end mark, and an entity that must
    // come back as the five characters "&amp;" and not as "&".
    const std::vector<std::string> strings = {
        "", " ", "two  spaces ", "<&>\"'", "line\nbreak\r\n", "\ttab", "Mädchen ✨", "]]>", "&amp;lit"};
    const std::vector<int> integers = {0, -1, 1, INT_MIN, INT_MAX};
    {
        // The inner scope ends this store before the file is opened again, so the values below can
        // come only from the file.
        SettingsStore store = open();
        for (size_t i = 0; i < strings.size(); ++i)
            store.setString("string " + std::to_string(i), strings[i]);
        // The angle brackets put markup characters into the key, which has to be escaped like the
        // values.
        for (size_t i = 0; i < integers.size(); ++i)
            store.setInteger("integer <" + std::to_string(i) + ">", integers[i]);
        store.setBool("on", true);
        store.setBool("off", false);
        EXPECT_TRUE(store.flush());
    }
    const SettingsStore reopened = open();
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(reopened.getString("string " + std::to_string(i), "<none>"), strings[i]) << "string " << i;
    // The fallback 42 is not among the stored integers, so a lost key can't pass for a stored one.
    // The two bool reads below use the opposite of the stored value for the same reason.
    for (size_t i = 0; i < integers.size(); ++i)
        EXPECT_EQ(reopened.getInteger("integer <" + std::to_string(i) + ">", 42), integers[i]);
    EXPECT_TRUE(reopened.getBool("on", false));
    EXPECT_FALSE(reopened.getBool("off", true));
    EXPECT_TRUE(eventsOfKind("log").empty());
}

// What XML 1.0 cannot carry, not even as a character reference (control characters, broken UTF-8,
// U+FFFE), is written in base64, key and text alike; everything else stays readable text.
TEST_F(SettingsStoreTest, TextXmlCannotCarryIsWrittenInBase64AndReadBackWhole) {
    const std::vector<std::string> texts = {"\x01",          std::string("nul\0inside", 10),
                                            "bad \xff byte", "\xef\xbf\xbe",
                                            "cut \xe2\x82",  "\xed\xa0\x80 surrogate"};
    {
        SettingsStore store = open();
        for (size_t i = 0; i < texts.size(); ++i) {
            store.setString("text " + std::to_string(i), texts[i]);
            store.setInteger("key \x02 " + std::to_string(i), static_cast<int>(i));
        }
        store.setString("plain", "Mia \xe2\x9c\xa8\r\n");
        EXPECT_TRUE(store.flush());
    }
    const std::string file = readFile("settings.xml");
    EXPECT_EQ(file.find("&#"), std::string::npos) << file;
    EXPECT_NE(file.find("<string key=\"dGV4dCAw\" encoding=\"base64\">AQ==</string>"), std::string::npos);
    EXPECT_NE(file.find("<integer key=\"a2V5IAIgMA==\" encoding=\"base64\">MA==</integer>"),
              std::string::npos);
    EXPECT_NE(file.find("<string key=\"plain\">Mia \xe2\x9c\xa8\r\n</string>"), std::string::npos) << file;
    const SettingsStore reopened = open();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(reopened.getString("text " + std::to_string(i), "<none>"), texts[i]) << i;
        EXPECT_EQ(reopened.getInteger("key \x02 " + std::to_string(i), -1), static_cast<int>(i));
    }
    EXPECT_TRUE(eventsOfKind("log").empty());
}

// Stores written before the base64 form carried control characters as references.
TEST_F(SettingsStoreTest, ReadsControlCharactersOfTheOlderForm) {
    writeFile("settings.xml", "<settings><string key=\"k&#01;\">a&#01;b&#31;</string></settings>");
    EXPECT_EQ(open().getString("k\x01"),
              "a\x01"
              "b\x1f");
    writeFile("settings.xml", "<settings><string key=\"k\" encoding=\"rot13\">n</string></settings>");
    EXPECT_FALSE(open().contains("k")) << "an encoding it does not know is a corrupt entry";
    EXPECT_EQ(readFile("settings.xml.corrupt"),
              "<settings><string key=\"k\" encoding=\"rot13\">n</string></settings>");
}

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStoreAndNothingIsWrittenBeforeAFlush) {
    SettingsStore store = open();
    store.setBool("sound", true);
    EXPECT_FALSE(store.contains("level"));
    // Checked while the store is still alive: the write is held in memory, and neither opening nor
    // setting creates a file.
    EXPECT_TRUE(folderContents().empty());
    EXPECT_TRUE(eventsOfKind("log").empty());
}

TEST_F(SettingsStoreTest, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    // Some of these are well-formed XML and fail on meaning: a wrong root, a number that isn't
    // one, 99999999999 which is beyond the int maximum of 2147483647, a bool spelled "yes", an
    // unknown type and an entry without a key.
    const std::vector<std::string> corrupt = {
        "",
        "not xml at all",
        "<settings><integer key=\"level\">3</integer>",  // cut short
        "<preferences><integer key=\"level\">3</integer></preferences>",
        "<settings><integer key=\"level\">three</integer></settings>",
        "<settings><integer key=\"level\">99999999999</integer></settings>",
        "<settings><bool key=\"sound\">yes</bool></settings>",
        "<settings><real key=\"ratio\">0.5</real></settings>",
        "<settings><string>no key</string></settings>",
    };
    for (const std::string& text : corrupt) {
        // Each text starts in an empty folder. A file set aside in an earlier round would
        // otherwise take the name expected below.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        writeFile("settings.xml", text);
        // The event list runs on through the rounds, so the log line is counted as a difference
        // from here.
        const size_t logLines = eventsOfKind("log").size();

        const SettingsStore store = open();
        // The text that is cut short has a complete "level" entry before the break. Even that one
        // must be gone: a file is taken whole or not at all.
        EXPECT_FALSE(store.contains("level")) << text;
        EXPECT_EQ(folderContents(), std::vector<std::string>{"settings.xml.corrupt"}) << text;
        EXPECT_EQ(readFile("settings.xml.corrupt"), text);
        EXPECT_EQ(eventsOfKind("log").size(), logLines + 1) << text;
    }
}

// Only a file that was read and failed to parse is corrupt; anything else keeps the child's progress
// where it is, and the game runs on an empty store that it never saves over the file.
TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
    // make puts the obstacle at the store's path, and cause is a piece of the text that the log
    // line must contain.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* cause;
    };
    // A plain open of a pipe for reading waits for a writer, and here there is none, so a store
    // that tried it would hang the test.
    const std::vector<Case> cases = {
        {"a folder",
         [](const std::string& path) {
             std::filesystem::create_directory(path);
             std::ofstream(path + "/inside") << "kept";
         },
         "it is a folder"},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to itself", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         "Too many levels of symbolic links"},
        {"a file without permission",
         [](const std::string& path) {
             std::ofstream(path) << "<settings><integer key=\"level\">3</integer></settings>";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.cause) == "Permission denied" && geteuid() == 0)
            continue;  // root reads it anyway
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        // Each case counts its own log lines from zero.
        m_seen.clear();
        c.make(pathOf("settings.xml"));
        const std::vector<std::string> before = folderContents();
        // symlink_status looks at the link itself. Following the link that points to itself would
        // fail instead of giving a type.
        const std::filesystem::file_type type =
            std::filesystem::symlink_status(pathOf("settings.xml")).type();

        SettingsStore store = open();
        EXPECT_FALSE(store.contains("level"));
        const std::vector<Event> lines = eventsOfKind("log");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(textField(lines[0], "text").find(c.cause), std::string::npos)
            << textField(lines[0], "text");
        store.setInteger("level", 1);
        // The refusal is told by the return value alone; the log line was already written at
        // opening.
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(eventsOfKind("log").size(), 1u) << "said once, when opened";
        // Same names and same type together rule out a temporary, a file set aside, and a regular
        // file put in place of the pipe or link.
        EXPECT_EQ(folderContents(), before);
        EXPECT_EQ(std::filesystem::symlink_status(pathOf("settings.xml")).type(), type);
    }
}

TEST_F(SettingsStoreTest, AStoreLargerThan1MBIsSetAsideAndTheStoreStartsEmpty) {
    const std::string head = "<settings><string key=\"level\">";
    const std::string tail = "</string></settings>";
    // Pads the text so that the whole file has the wanted size. Head and tail take 30 and 20
    // bytes, so a file of 1048576 bytes holds 1048526 letters.
    const auto storeOfSize = [&](size_t bytes) {
        return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
    };
    const size_t cap = 1 << 20;
    {
        writeFile("settings.xml", storeOfSize(cap));
        EXPECT_TRUE(open().contains("level")) << "a store of 1 MB exactly is read";
    }
    writeFile("settings.xml", storeOfSize(cap + 1));
    // Drops what the first opening emitted, so the single log line expected below belongs to the
    // file that is one byte too large.
    m_seen.clear();
    SettingsStore store = open();
    EXPECT_FALSE(store.contains("level"));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"settings.xml.corrupt"});
    ASSERT_EQ(eventsOfKind("log").size(), 1u);
    EXPECT_NE(textField(eventsOfKind("log")[0], "text").find("larger"), std::string::npos);
    store.setInteger("level", 2);
    // Setting the file aside frees the path, so this store may save, unlike one opened on a file
    // that couldn't be read.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().getInteger("level"), 2);
}

// Only the newest damaged store is kept, whether it is damaged now or was set aside by an earlier build,
// which numbered its copies in order.
TEST_F(SettingsStoreTest, OnlyTheNewestCorruptFileIsKept) {
    struct Case {
        const char* name;
        std::string store;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"damaged now", "newer", "newer"},
        {"damaged before", "<settings><integer key=\"level\">2</integer></settings>", "newest of before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        writeFile("settings.xml.corrupt", "oldest");
        writeFile("settings.xml.corrupt.2", "older");
        writeFile("settings.xml.corrupt.10", "newest of before");
        writeFile("settings.xml.corrupt.notes", "not a copy");
        writeFile("settings.xml", c.store);
        {
            SettingsStore store = open();
            store.setInteger("level", 2);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(folderContents(), (std::vector<std::string>{"settings.xml", "settings.xml.corrupt",
                                                              "settings.xml.corrupt.notes"}));
        EXPECT_EQ(readFile("settings.xml.corrupt"), c.kept);
        EXPECT_EQ(open().getInteger("level"), 2);
    }
}

TEST_F(SettingsStoreTest, AFailedFlushIsLoggedAndLeavesNoTemporary) {
    // A regular file stands where the path needs a folder, so the save fails for root as well,
    // which missing permissions would not ensure.
    writeFile("blocker", "a file where the store's folder should be");
    SettingsStore store(pathOf("blocker/settings.xml"), m_hub, m_log);
    store.setBool("sound", true);
    EXPECT_FALSE(store.flush());
    // The count covers the opening as well as the flush: one line for both.
    EXPECT_EQ(eventsOfKind("log").size(), 1u);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"blocker"});
}

TEST_F(SettingsStoreTest, DeferredFlushesOfAFrameMakeOneWriteAndNoneIsLostAtTheEnd) {
    {
        SettingsStore store = open();
        store.deferWrites();
        for (int i = 0; i < 25; ++i) {
            store.setInteger("slot", i);
            // With deferred writes a flush just notes that a write is owed, and true doesn't yet
            // mean that anything is on disk.
            EXPECT_TRUE(store.flush());
        }
        EXPECT_TRUE(folderContents().empty()) << "nothing written before the frame ends";
        EXPECT_TRUE(store.writePending());
        EXPECT_EQ(open().getInteger("slot"), 24);

        // With the file removed, a needless second write would show up as a new file.
        std::filesystem::remove(pathOf("settings.xml"));
        EXPECT_TRUE(store.writePending());
        EXPECT_TRUE(folderContents().empty()) << "no flush since the last write, so no write";

        // This flush is left owing on purpose. No writePending follows, so the end of the scope
        // has to do the write.
        store.setInteger("slot", 99);
        store.flush();
    }
    EXPECT_EQ(open().getInteger("slot"), 99) << "the store's end writes what is still owed";
}

// The child fills generation g (every key says g), announces g on the pipe, flushes, and goes on to g + 1
// until it is killed. A kill may land anywhere in a flush, so the file must hold the last generation
// announced or the one before it, whole.
// With deferred writes (the engine's store) the child's frame ends with the write of its flushes.
class KilledFlushTest : public SettingsStoreTest, public ::testing::WithParamInterface<bool> {
protected:
    // 24 is 3 times 8, the periods of the two delays used below, so each pairing of them comes up
    // exactly once.
    static constexpr int kRounds = 24;

    // Three keys of different types, derived from one number. A file that mixed two generations
    // would disagree with itself.
    static void fill(SettingsStore& store, int generation) {
        store.setInteger("generation", generation);
        store.setBool("odd", generation % 2 == 1);
        store.setString("text", textOf(generation));
    }

    // Large enough that a write takes a while, so kills land inside it as well as between flushes.
    static std::string textOf(int generation) {
        // About 52,000 bytes for a one-digit generation, and still far below the 1 MB limit for
        // the largest int.
        std::string text;
        for (int i = 0; i < 4000; ++i)
            text += "generation " + std::to_string(generation) + ";";
        return text;
    }

    // Runs in the child only. Its own hub has no recording listener, so the long text events of
    // each generation don't pile up in the child's memory.
    [[noreturn]] void flushUntilKilled(int announce) {
        EventHub hub;
        Log log(hub);
        SettingsStore store(pathOf("settings.xml"), hub, log);
        if (GetParam())
            store.deferWrites();
        // Goes on from the generation on disk, so the numbers keep rising from round to round.
        for (int generation = store.getInteger("generation") + 1;; ++generation) {
            fill(store, generation);
            // Announced before the flush. The other way round, a kill between the two would leave
            // a generation in the file that the parent never heard of. _exit leaves without
            // running the test program's own cleanup in the child.
            if (write(announce, &generation, sizeof generation) != sizeof generation)
                _exit(1);
            store.flush();
            // With deferred writes the file is written here; otherwise the flush above has done it
            // and nothing is owed.
            store.writePending();
        }
    }

    static void busyWork(int steps) {
        // volatile keeps the compiler from removing a loop that has no other effect.
        volatile int done = 0;
        while (done < steps)
            done = done + 1;
    }

    // Kills the child after it announced `waits` generations and a further `spin` of busy work; returns
    // the last generation it announced.
    int runChild(int waits, int spin) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            flushUntilKilled(channel[1]);
        }
        // The parent must give up its copy of the writing end. While it stays open, the last read
        // loop below would wait for ever instead of meeting the end of the pipe.
        close(channel[1]);
        int announced = -1;
        for (int i = 0; i < waits; ++i)
            EXPECT_EQ(read(channel[0], &announced, sizeof announced), static_cast<ssize_t>(sizeof announced));
        busyWork(spin);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone, so nobody writes to the file or the pipe any more.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        // Takes the announcements made between the last counted read and the kill; the newest is
        // the one to compare with.
        for (int later = 0; read(channel[0], &later, sizeof later) == sizeof later;)
            announced = later;
        close(channel[0]);
        return announced;
    }
};

TEST_P(KilledFlushTest, AlwaysLeavesTheOldOrTheNewStore) {
    {
        // Generation 0 is saved first, so even a kill during the first flush has an older store to
        // fall back on.
        SettingsStore store = open();
        fill(store, 0);
        ASSERT_TRUE(store.flush());
    }
    for (int round = 0; round < kRounds; ++round) {
        // Varies the moment of the kill. Round 10 waits for 2 announcements and then spins 80000
        // steps.
        const int announced = runChild(1 + round % 3, (round % 8) * 40000);

        const SettingsStore store = open();
        const int generation = store.getInteger("generation", -1);
        // If 5 was the last announced, the kill came before or after its write took effect, so the
        // file holds 4 or 5.
        EXPECT_TRUE(generation == announced || generation == announced - 1)
            << "round " << round << ": found " << generation << ", last announced " << announced;
        EXPECT_EQ(store.getBool("odd"), generation % 2 == 1);
        EXPECT_EQ(store.getString("text"), textOf(generation));
        // Listed after the reopening, so a temporary that a kill left behind must be gone by now.
        EXPECT_EQ(folderContents(), std::vector<std::string>{"settings.xml"}) << "round " << round;
    }
    EXPECT_TRUE(eventsOfKind("log").empty());
}

// Runs the test twice: false writes at each flush, true defers the write to writePending.
INSTANTIATE_TEST_SUITE_P(WrittenAtOnceOrAtFrameEnd, KilledFlushTest, ::testing::Bool());

}  // namespace
}  // namespace engine
