#include "runner/Program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "TempFolder.h"
#include "runner/DemoGame.h"

namespace runner {
namespace {

struct BadCommandLine {
    const char* name;
    std::vector<std::string> args;  // after the usual --resources and --writable; "@" is the temp folder
    std::string error;              // "@" is the temp folder
};

std::string withFolder(std::string text, const std::string& folder) {
    // The search goes on behind the inserted path, so an "@" within the folder's own name is not
    // replaced again.
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

class ProgramTest : public ::testing::Test {
protected:
    int run(std::vector<std::string> args) {
        // The folder's path takes the place of "@" directly, so "@good.script" names the file that
        // a test wrote as "good.script".
        for (std::string& arg : args)
            arg = withFolder(arg, m_folder.path(""));
        // The usual options come first and the test's own after them. A row can therefore give
        // --resources again, and its later value is the one that counts.
        std::vector<std::string> all{"--resources", PP_RESOURCES_DIR, "--writable",
                                     m_folder.path("writable")};
        all.insert(all.end(), args.begin(), args.end());
        // The second argument is the program's own path, which lies in the temporary folder, so
        // nothing beside the real test program comes into play.
        return Program(m_game, m_out, m_err).run(all, m_folder.path("bin/pyjama-party"));
    }

    testing::TempFolder m_folder;
    DemoGame m_game;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

class ProgramRefuses : public ProgramTest, public ::testing::WithParamInterface<BadCommandLine> {};

TEST_P(ProgramRefuses, WithOneLineAndExitCodeTwo) {
    m_folder.write("good.script", "wait 0.1\n");
    m_folder.write("bad.script", "wait 0.1\njump 3\n");
    EXPECT_EQ(run(GetParam().args), Program::kBadUsage);
    // The whole text is compared, so a second error line would fail the test too.
    EXPECT_EQ(m_err.str(), "pyjama-party: " + withFolder(GetParam().error, m_folder.path("")) + "\n");
    EXPECT_TRUE(m_out.str().empty());
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadCommandLine& line, std::ostream* out) {
    *out << line.name;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ProgramRefuses,
    ::testing::Values(
        BadCommandLine{"UnknownOption", {"--bogus"}, "unknown option '--bogus' (see --help)"},
        BadCommandLine{"HeadlessWithoutScript", {"--headless"}, "--headless needs --script FILE"},
        BadCommandLine{"ScriptAndRecord",
                       {"--script", "@good.script", "--record", "@r.script"},
                       "--record records a person, not a script: choose one"},
        BadCommandLine{"MissingValue", {"--headless", "--script"}, "--script needs a file"},
        BadCommandLine{"SeedNotANumber", {"--seed", "x1"}, "--seed needs an unsigned number"},
        BadCommandLine{"EmptyRandomValue",
                       {"--random-values", "1,,2"},
                       "--random-values needs unsigned 32-bit numbers separated by commas"},
        BadCommandLine{"RandomValueTooLarge",
                       {"--random-values", "4294967296"},
                       "--random-values needs unsigned 32-bit numbers separated by commas"},
        BadCommandLine{"SeedAndValues",
                       {"--seed", "1", "--random-values", "1"},
                       "choose one of --random-values and --seed"},
        BadCommandLine{"RecordHeadless",
                       {"--headless", "--script", "@good.script", "--record", "@r.script"},
                       "--record records a window: drop --headless"},
        BadCommandLine{"RecordDrawsHeadless",
                       {"--headless", "--script", "@good.script", "--record-draws", "@round.draws"},
                       "--record-draws records a window's frames: drop --headless"},
        BadCommandLine{"NoAssetPack",
                       {"--resources", "@nowhere", "--headless", "--script", "@good.script"},
                       "no asset pack at @nowhere"},
        BadCommandLine{
            "AssetPackNameTooLong",
            {"--resources", std::string("@").append(300, 'x'), "--headless", "--script", "@good.script"},
            std::string("no asset pack at @").append(300, 'x')},
        BadCommandLine{"UnreadableScript",
                       {"--headless", "--script", "@none.script"},
                       "cannot read the script @none.script"},
        BadCommandLine{"BadScriptLine",
                       {"--headless", "--script", "@bad.script"},
                       "@bad.script: line 2: unknown command 'jump'"},
        BadCommandLine{"UnknownScene",
                       {"--headless", "--script", "@good.script", "--scene", "attic"},
                       "unknown scene 'attic' (known: demo)"},
        BadCommandLine{"UnwritableTrace",
                       {"--headless", "--script", "@good.script", "--trace", "@no/such/folder/trace.jsonl"},
                       "cannot write the trace file @no/such/folder/trace.jsonl"},
        BadCommandLine{"UnwritableFrameTimes",
                       {"--headless", "--script", "@good.script", "--frame-times", "@no/such/folder/f.csv"},
                       "cannot write the frame times to @no/such/folder/f.csv"},
        BadCommandLine{"WindowSizeWithoutTimes",
                       {"--window", "1280"},
                       "--window needs a size WxH, each side 100 to 16384 (e.g. 1920x1080)"},
        BadCommandLine{"WindowTooSmall",
                       {"--window", "99x720"},
                       "--window needs a size WxH, each side 100 to 16384 (e.g. 1920x1080)"},
        BadCommandLine{"WindowSideNotANumber",
                       {"--window", "1280x7z0"},
                       "--window needs a size WxH, each side 100 to 16384 (e.g. 1920x1080)"},
        BadCommandLine{"WindowHeadless",
                       {"--headless", "--script", "@good.script", "--window", "800x600"},
                       "--window and --fullscreen shape a window: drop --headless"},
        BadCommandLine{"FullScreenHeadless",
                       {"--headless", "--script", "@good.script", "--fullscreen"},
                       "--window and --fullscreen shape a window: drop --headless"},
        BadCommandLine{"ShotsFolderIsAFile",
                       {"--headless", "--script", "@good.script", "--shots", "@good.script"},
                       "cannot make the shots folder @good.script"}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, HelpPrintsTheOptionsAndTheScriptsCommandsAndSucceeds) {
    EXPECT_EQ(run({"--help"}), Program::kDone);
    const std::string help = m_out.str();
    for (const char* part :
         {"usage: pyjama-party", "--window WxH", "--fullscreen", "--verbose", "--version", "script commands",
          "  drag X1 Y1 X2 Y2 S  ", "  key back  ", "  dump  ", "scenes for --scene: demo"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    EXPECT_TRUE(m_err.str().empty());
}

TEST_F(ProgramTest, VersionPrintsOneLineAndSucceeds) {
    EXPECT_EQ(run({"--version", "--headless"}), Program::kDone);
    const std::string version = m_out.str();
    EXPECT_EQ(version.rfind("pyjama-party 1.", 0), 0u) << version;
    EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 1);
}

TEST_F(ProgramTest, HeadlessScriptRunsToTheEndAndSucceeds) {
    m_folder.write("good.script", "wait 0.1\ntap 10 10\n");
    // The short run takes the same path through the program as the refused ones, but with a seed
    // and a known scene.
    EXPECT_EQ(run({"--headless", "--script", "@good.script", "--seed", "7", "--scene", "demo"}),
              Program::kDone);
    EXPECT_TRUE(m_err.str().empty()) << m_err.str();
}

TEST_F(ProgramTest, FrameTimesHaveALineForEveryFrameOfTheRun) {
    m_folder.write("good.script", "wait 0.1\ntap 10 10\n");
    EXPECT_EQ(run({"--headless", "--script", "@good.script", "--scene", "demo", "--frame-times", "@f.csv"}),
              Program::kDone);
    std::istringstream lines(testing::TempFolder::read(m_folder.path("f.csv")));
    std::string line;
    // The heading is taken off first, so the loop counts frames only.
    std::getline(lines, line);
    EXPECT_EQ(line, "frame,milliseconds,scene");
    int count = 0;
    // Line n must begin with "n,". Searching backwards from position 0 tests just the start of the
    // line, and the comma keeps 1 from matching 10.
    for (; std::getline(lines, line); ++count)
        EXPECT_EQ(line.rfind(std::to_string(count + 1) + ",", 0), 0u) << line;
    EXPECT_EQ(count, 8) << "six frames of waiting and two of the tap";
}

TEST(RunnerOptions, DefaultsAreThePackBesideTheProgramAndTheUserDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the text that getenv pointed to. Afterwards the
    // pointer serves only to tell whether the variable was set, so that it can be restored or
    // removed.
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    const RunnerOptions options = RunnerOptions::defaultsFor("/opt/pp/bin/pyjama-party");
    // The program's name and its "bin" folder are dropped from the path, and Resources is looked
    // for beside "bin".
    EXPECT_EQ(options.resourcesDir, "/opt/pp/Resources");
    EXPECT_EQ(options.writableDir, "/data/home/pyjama-party");
    EXPECT_EQ(options.shotsDir, ".");
    if (saved)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(RunnerOptions, AnInstalledProgramFindsItsPackUnderShare) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path("usr/share/pyjama-party/Resources"));
    EXPECT_EQ(RunnerOptions::defaultsFor(folder.path("usr/bin/pyjama-party")).resourcesDir,
              folder.path("usr/share/pyjama-party/Resources"));
    std::filesystem::create_directories(folder.path("usr/Resources"));
    EXPECT_EQ(RunnerOptions::defaultsFor(folder.path("usr/bin/pyjama-party")).resourcesDir,
              folder.path("usr/Resources"));
}

TEST(RunnerOptions, ReadsTheWindowsShapeAndTheFlags) {
    std::string error;
    const RunnerOptions shaped =
        RunnerOptions::parse({"--window", "1920x1080", "--fullscreen", "--verbose"}, {}, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(shaped.windowWidth, 1920);
    EXPECT_EQ(shaped.windowHeight, 1080);
    EXPECT_TRUE(shaped.fullScreen);
    EXPECT_TRUE(shaped.verbose);
    const RunnerOptions plain = RunnerOptions::parse({}, {}, error);
    EXPECT_EQ(plain.windowWidth, 0);
    EXPECT_FALSE(plain.fullScreen || plain.verbose || plain.version);
}

TEST(RunnerOptions, ReadsEveryValue) {
    std::string error;
    // The options in braces are the starting values, and a failure is reported through error, so
    // that is checked before the values.
    const RunnerOptions options =
        RunnerOptions::parse({"--headless", "--script", "s", "--trace", "t", "--shots", "d",
                              "--random-values", "0,4294967295,7", "--scene", "demo"},
                             {}, error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, "s");
    EXPECT_EQ(options.traceFile, "t");
    EXPECT_EQ(options.shotsDir, "d");
    // 4294967295 is the largest value accepted, the neighbour of the one refused above.
    EXPECT_EQ(options.randomValues, (std::vector<uint32_t>{0, 4294967295u, 7}));
    EXPECT_EQ(options.sceneName, "demo");
}

}  // namespace
}  // namespace runner
