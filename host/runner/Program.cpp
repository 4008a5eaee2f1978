#include "runner/Program.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/SeededRandom.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlRenderer.h"
#include "runner/AlsaErrors.h"
#include "runner/DrawRecorder.h"
#include "runner/GameEntry.h"
#include "runner/LateAudioBackend.h"
#include "runner/LateRenderer.h"
#include "runner/ScriptPlayer.h"
#include "runner/ScriptRecorder.h"
#include "runner/Session.h"
#include "runner/SoundModule.h"
#include "runner/WindowHost.h"
#include "runner/WindowSize.h"

namespace runner {

namespace {

constexpr const char* kVersion = PP_VERSION;
#ifdef __GLIBC__
constexpr int kHeadlessMmapThreshold = 32 * 1024 * 1024;
constexpr int kHeadlessTrimThreshold = 128 * 1024 * 1024;
#endif

// Asks without throwing: a name too long or a folder that cannot be searched is simply not a folder.
bool isFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Missing parents are made too, and a folder that already exists is no error. The extra isFolder
// test settles the case where the path names something other than a folder.
std::string makeFolder(const std::string& folder, const char* what) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !isFolder(folder))
        return std::string("cannot make the ") + what + " folder " + folder;
    return "";
}

std::string readScript(const std::string& file, Script& script) {
    std::ifstream in(file);
    if (!in)
        return "cannot read the script " + file;
    std::stringstream text;
    text << in.rdbuf();
    script = Script::parse(text.str());
    return script.ok() ? "" : file + ": " + script.error;
}

std::string joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

// An empty name passes, since it means that no scene was asked for.
std::string checkScene(const std::string& name, const std::vector<std::string>& known) {
    if (name.empty() || std::find(known.begin(), known.end(), name) != known.end())
        return "";
    return "unknown scene '" + name + "' (known: " + joined(known) + ")";
}

SessionOptions sessionOptions(const RunnerOptions& options) {
    SessionOptions session;
    session.engine.resourcesDir = options.resourcesDir;
    session.engine.writableDir = options.writableDir;
    if (!options.randomValues.empty())
        session.engine.random = std::make_unique<engine::ScriptedRandom>(options.randomValues);
    else if (options.seed)
        session.engine.random = std::make_unique<engine::SeededRandom>(*options.seed);
    session.traceFile = options.traceFile;
    session.shotsDir = options.shotsDir;
    session.sceneName = options.sceneName;
    // A person at the window reads warnings; the game's chatter is in the trace, or asked for.
    session.engine.printsDebugLog = options.headless || options.verbose;
    return session;
}

WindowOptions windowOptions(const RunnerOptions& options, const SurfaceBits& surface) {
    WindowOptions window;
    window.width = options.windowWidth > 0 ? options.windowWidth : kDesktopWidth;
    window.height = options.windowHeight > 0 ? options.windowHeight : kDesktopHeight;
    window.fullScreen = options.fullScreen;
    window.aspect = kDesktopAspect;
    window.iconFile = options.resourcesDir + "/icons/pyjama-party-128.png";
    window.surface = surface;
    return window;
}

}  // namespace

int Program::run(const std::vector<std::string>& args, const std::string& executablePath) {
    std::string error;
    const RunnerOptions options =
        RunnerOptions::parse(args, RunnerOptions::defaultsFor(executablePath), error);
    if (!error.empty())
        return fail(kBadUsage, error);
    if (options.help) {
        m_out << RunnerOptions::usage() << "scenes for --scene: " << joined(m_game.sceneNames()) << "\n";
        return kDone;
    }
    if (options.version) {
        m_out << "pyjama-party " << kVersion << "\n";
        return kDone;
    }
    Script script;
    if (error = prepare(options, script); !error.empty())
        return fail(kBadUsage, error);
    FrameTimes frameTimes;
    FrameTimes* timed = options.frameTimesFile.empty() ? nullptr : &frameTimes;
    const int status =
        options.headless ? runHeadless(options, script, timed) : runWindow(options, script, timed);
    if (timed && status == kDone && !frameTimes.write(options.frameTimesFile, error))
        return fail(kBadUsage, error);
    return status;
}

// The asset pack is checked first, so a wrong path there leaves no new folders behind. The shots
// folder is made only when there is a script to play.
std::string Program::prepare(const RunnerOptions& options, Script& script) {
    if (!isFolder(options.resourcesDir))
        return "no asset pack at " + options.resourcesDir;
    if (std::string error = makeFolder(options.writableDir, "writable"); !error.empty())
        return error;
    if (std::string error = checkScene(options.sceneName, m_game.sceneNames()); !error.empty())
        return error;
    if (options.scriptFile.empty())
        return "";
    if (std::string error = makeFolder(options.shotsDir, "shots"); !error.empty())
        return error;
    return readScript(options.scriptFile, script);
}

int Program::runHeadless(const RunnerOptions& options, const Script& script, FrameTimes* frameTimes) {
#ifdef __GLIBC__
    // No window's peak to keep low: pixel buffers stay in the allocator for the next ones, rather than
    // fresh pages faulted in for each and given back at once.
    mallopt(M_MMAP_THRESHOLD, kHeadlessMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kHeadlessTrimThreshold);
#endif
    SessionOptions setup = sessionOptions(options);
    setup.frameTimes = frameTimes;
    setup.decodesImagesWhenNeeded = true;
    // A scripted run's files are there for the run: a crash leaves each old or new, and nothing waits
    // for the disk.
    setup.engine.writes = engine::Durability::Unsynced;
    setup.engine.renderer = engine::SdlRenderer::headless(kWindowWidth, kWindowHeight);
    std::string error;
    std::unique_ptr<Session> session = Session::start(std::move(setup), m_game, error);
    if (!session)
        return fail(kBadUsage, error);
    ScriptPlayer(*session).play(script);
    return kDone;
}

int Program::runWindow(const RunnerOptions& options, const Script& script, FrameTimes* frameTimes) {
    // Told by the first sound asked for, once the session's log is there.
    engine::Log* log = nullptr;
    auto sound = std::make_unique<LateAudioBackend>(
        [module = options.soundModule](std::string& soundError) {
            return SoundModule::open(module, soundError);
        },
        [&log](const std::string& soundError) {
            if (log)
                log->warning("No sound device (%s): playing silently", soundError.c_str());
        });
    WindowOptions shape = windowOptions(options, m_game.renderSurface());
    shape.firstFrameShown = [&opening = *sound] { opening.startOpening(); };
    std::string error;
    std::unique_ptr<WindowHost> window = WindowHost::open(std::move(shape), error);
    if (!window)
        return fail(kNoWindow, "cannot open a window: " + error);
    // Started before the window's renderer is made, so the first scene's pictures decode on their
    // threads while its GL context is.
    auto late = std::make_unique<LateRenderer>();
    LateRenderer& drawing = *late;
    SessionOptions setup = sessionOptions(options);
    setup.engine.renderer = std::move(late);
    setup.engine.audioBackend = std::move(sound);
    std::unique_ptr<Session> session = Session::start(std::move(setup), m_game, error);
    if (!session)
        return fail(kBadUsage, error);
    log = &session->engine().log();
    engine::SdlRendererOptions screenOptions;
    screenOptions.aspect = kDesktopAspect;
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::forWindow(window->window(), screenOptions);
    if (!renderer)
        return fail(kNoWindow, "cannot draw in the window");
    engine::SdlRenderer& screen = *renderer;
    std::unique_ptr<engine::Renderer> drawer = std::move(renderer);
    if (!options.drawRecordFile.empty()) {
        drawer = DrawRecorder::open(options.drawRecordFile, engine::Director::designSize, std::move(drawer),
                                    error);
        if (!drawer)
            return fail(kBadUsage, error);
    }
    drawing.attach(std::move(drawer));
    AlsaErrors::silence();

    std::unique_ptr<ScriptRecorder> recorder;
    if (!options.recordFile.empty()) {
        recorder = ScriptRecorder::open(options.recordFile, *session, error);
        if (!recorder)
            return fail(kBadUsage, error);
    }
    ScriptTarget& target = recorder ? static_cast<ScriptTarget&>(*recorder) : *session;
    if (options.scriptFile.empty()) {
        m_game.playedByPerson([this, &host = *window](const std::string& words, const std::string& line) {
            host.notice(words);
            m_err << "pyjama-party: " << line << "\n";
        });
        window->run(target, session->engine().director(), screen, frameTimes);
    } else {
        window->play(script, target, session->engine().director(), screen, frameTimes);
    }
    return kDone;
}

int Program::fail(int code, const std::string& message) {
    m_err << "pyjama-party: " << message << "\n";
    return code;
}

}  // namespace runner
