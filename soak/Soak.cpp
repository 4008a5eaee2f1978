#include "Soak.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <memory>

#include "ButtonFinder.h"
#include "HeapGauge.h"
#include "PictureRenderer.h"
#include "RandomPlayer.h"
#include "SceneWatch.h"
#include "core/SkeletonLoader.h"
#include "engine/Engine.h"
#include "engine/core/SeededRandom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "runner/DemoGame.h"
#include "runner/GameEntry.h"
#include "runner/Session.h"
#include "runner/WindowSize.h"

namespace soak {

namespace {

// A fade lasts at most 1.5 s; a scene asked to leave has this long to go.
constexpr double kSettleSeconds = 2;
constexpr double kLeaveSeconds = 3;
// Taps on what looks like a button before a scene counts as a dead end.
constexpr size_t kLeaveTaps = 16;
// The live heap is looked at this often: the more looks, the less the scene of the moment weighs.
constexpr double kSampleSeconds = 10;

// As the trace names a scene: after what it shows, its first child.
std::string nameOf(const engine::Scene* scene) {
    if (!scene)
        return "no scene";
    return scene->children().empty() ? scene->typeName() : scene->children().front()->typeName();
}

double megabytes(size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Did the scene change within the time the attempt gives it?
bool leavesBy(RandomPlayer& player, const SceneWatch& watch, const std::function<void()>& attempt) {
    const size_t before = watch.sceneStarts();
    attempt();
    return player.waitFor(kLeaveSeconds, [&] { return watch.sceneStarts() != before; });
}

}  // namespace

int Soak::run() {
    const std::vector<std::string> scenes = scenesToPlay();
    if (scenes.empty())
        return 2;
    std::filesystem::create_directories(m_options.writableDir);
    // Whole rounds of every scene, sharing the game time out evenly.
    const size_t rounds = std::max<size_t>(
        1,
        static_cast<size_t>(std::floor(m_options.gameSeconds / (m_options.episodeSeconds * scenes.size()))));
    const double seconds = m_options.gameSeconds / static_cast<double>(rounds * scenes.size());
    // The engine's demo has no way out; it is soaked all the same.
    const std::vector<std::string> demos = runner::DemoGame().sceneNames();
    size_t failed = 0, played = 0;
    for (size_t round = 0; round < rounds; ++round) {
        for (const std::string& scene : scenes) {
            m_out << "round " << round + 1 << "/" << rounds << "  " << std::left << std::setw(14) << scene;
            const uint64_t seed = m_options.seed * 1000003 + played++;
            failed += !playEpisode(scene, seconds, seed, !contains(demos, scene));
        }
        lookAtTheHeapAtTheEndOf(round);
    }
    const double warmUp = rounds > 1 ? seconds * static_cast<double>(scenes.size()) : 0;
    failed += !m_inPlay.report(m_out, warmUp, m_playedSeconds, m_options.growthLimitPercent);
    failed += !m_atRoundEnds.report(m_out, warmUp, m_playedSeconds, m_options.growthLimitPercent);
    // Each episode is a check, and so is each of the two looks at the heap.
    const size_t checks = played + 2;
    m_out << "soak: " << played << " episodes of " << std::fixed << std::setprecision(1) << seconds
          << " s of random play from seed " << m_options.seed << "; " << checks - failed << " passed, "
          << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

std::vector<std::string> Soak::scenesToPlay() const {
    const std::vector<std::string> known = runner::makeGameEntry()->sceneNames();
    if (m_options.scenes.empty())
        return known;
    for (const std::string& scene : m_options.scenes) {
        if (!contains(known, scene)) {
            m_err << "pyjama-soak: unknown scene '" << scene << "'\n";
            return {};
        }
    }
    return m_options.scenes;
}

bool Soak::playEpisode(const std::string& scene, double seconds, uint64_t seed, bool mustLeave) {
    std::unique_ptr<runner::GameEntry> game = runner::makeGameEntry();
    runner::SessionOptions setup;
    setup.engine.resourcesDir = m_options.resourcesDir;
    setup.engine.writableDir = m_options.writableDir;
    setup.engine.random = std::make_unique<engine::SeededRandom>(seed);
    std::unique_ptr<PictureRenderer> renderer =
        PictureRenderer::open(runner::kWindowWidth, runner::kWindowHeight);
    if (!renderer) {
        m_out << "cannot open the software renderer\n";
        return false;
    }
    PictureRenderer& pictures = *renderer;
    setup.engine.renderer = std::move(renderer);
    setup.shotsDir = m_options.writableDir;
    setup.sceneName = scene;
    std::string error;
    std::unique_ptr<runner::Session> session = runner::Session::start(std::move(setup), *game, error);
    if (!session) {
        m_out << "cannot start: " << error << "\n";
        return false;
    }
    const bool sound = playAndLeave(*session, pictures, seconds, seed, mustLeave);
    session.reset();
    game.reset();
    // Each episode stands for a launch of its own; the skeleton cache would go with its process.
    SkeletonLoader::releaseCache();
    return sound;
}

bool Soak::playAndLeave(runner::Session& session, PictureRenderer& pictures, double seconds, uint64_t seed,
                        bool mustLeave) {
    SceneWatch watch(session.engine().events(), nameOf(session.engine().director().runningScene()));
    RandomPlayer player(session, pictures, seed);
    const double heapMb = playWatchingTheHeap(player, seconds);
    const size_t changes = watch.sceneStarts();
    const std::string way = mustLeave ? leave(session, player, watch) : "(not asked to leave)";
    m_out << std::fixed << std::setprecision(1) << std::right << std::setw(3) << changes
          << " scene changes  heap " << std::setw(6) << heapMb << " MB  ";
    bool sound = true;
    if (way.empty()) {
        m_out << "STUCK in " << watch.sceneName();
        sound = false;
    } else {
        m_out << way;
    }
    for (const std::string& assertion : watch.assertions()) {
        m_out << "\n    assertion: " << assertion;
        sound = false;
    }
    m_out << "\n";
    return sound;
}

double Soak::playWatchingTheHeap(RandomPlayer& player, double seconds) {
    double heapMb = 0;
    for (double played = 0; played < seconds;) {
        const double part = std::min(kSampleSeconds, seconds - played);
        player.play(part);
        played += part;
        m_playedSeconds += part;
        heapMb = megabytes(HeapGauge::liveBytes());
        m_inPlay.add(m_playedSeconds, heapMb);
    }
    return heapMb;
}

std::string Soak::leave(runner::Session& session, RandomPlayer& player, const SceneWatch& watch) {
    player.wait(kSettleSeconds);
    const std::string from = watch.sceneName();
    const auto shown = [&] { return Buttons::of(session.engine().director().runningScene()); };
    // A scene with a menu must be left through it: a menu gone dead is the dead end a child meets.
    if (!shown().menuItems.empty()) {
        const size_t taps = tapsToLeave(player, watch, [&] { return shown().menuItems; });
        return taps ? "left " + from + " through its menu, tap " + std::to_string(taps) : "";
    }
    if (leavesBy(player, watch, [&] { player.backKey(); }))
        return "left " + from + " by the back key";
    const size_t taps = tapsToLeave(player, watch, [&] { return shown().sprites; });
    return taps ? "left " + from + " by tap " + std::to_string(taps) : "";
}

size_t Soak::tapsToLeave(RandomPlayer& player, const SceneWatch& watch,
                         const std::function<std::vector<engine::Vec2>()>& targets) {
    for (size_t tap = 0; tap < kLeaveTaps; ++tap) {
        const std::vector<engine::Vec2> points = targets();
        if (points.empty())
            return 0;
        if (leavesBy(player, watch, [&] { player.tap(points[tap % points.size()]); }))
            return tap + 1;
    }
    return 0;
}

void Soak::lookAtTheHeapAtTheEndOf(size_t round) {
    const double heapMb = megabytes(HeapGauge::liveBytes());
    m_out << "round " << round + 1 << " ends with " << std::fixed << std::setprecision(1) << heapMb
          << " MB live after its last episode; resident " << megabytes(HeapGauge::residentBytes())
          << " MB, at most " << megabytes(HeapGauge::peakResidentBytes()) << " MB\n";
    m_atRoundEnds.add(m_playedSeconds, heapMb);
}

}  // namespace soak
