#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "HeapTrend.h"
#include "SoakOptions.h"
#include "engine/core/Vec2.h"

namespace runner {
class Session;
}

namespace soak {

class PictureRenderer;
class RandomPlayer;
class SceneWatch;

// A soak run: rounds in which every scene is opened as the runner's --scene opens it, played at random
// and then made to leave. It fails on an assertion in the log, on a scene that cannot be left, and on a
// live heap that keeps growing: looked at every few seconds of play, and at each round's end, its second
// half's average may rise above the first half's by the limit at most (HeapTrend); with more than one
// round, the first warms what the process keeps once made and is left out. A sanitizer report ends the
// process itself. One line per episode and per round, and a summary.
class Soak {
public:
    Soak(SoakOptions options, std::ostream& out, std::ostream& err)
        : m_options(std::move(options)),
          m_out(out),
          m_err(err),
          m_inPlay("in play", kFewestLooksInPlay),
          m_atRoundEnds("at the rounds' ends", 1) {}
    // 0 when every episode was sound, 1 when one was not, 2 for options it cannot use.
    int run();

private:
    // Five minutes of play: fewer looks weigh the scenes they happened to catch too much.
    static constexpr size_t kFewestLooksInPlay = 30;

    // The scenes to play; empty (with a line on err) when one named is unknown.
    [[nodiscard]] std::vector<std::string> scenesToPlay() const;
    // False when the episode found a fault.
    bool playEpisode(const std::string& scene, double seconds, uint64_t seed, bool mustLeave);
    bool playAndLeave(runner::Session& session, PictureRenderer& pictures, double seconds, uint64_t seed,
                      bool mustLeave);
    // The live heap at the last of its looks.
    double playWatchingTheHeap(RandomPlayer& player, double seconds);
    // How the running scene was left, or empty when it could not be.
    static std::string leave(runner::Session& session, RandomPlayer& player, const SceneWatch& watch);
    // Taps the targets in turn (asked anew before each tap) until the scene changes: how many it took, or 0.
    static size_t tapsToLeave(RandomPlayer& player, const SceneWatch& watch,
                              const std::function<std::vector<engine::Vec2>()>& targets);
    void lookAtTheHeapAtTheEndOf(size_t round);

    SoakOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    double m_playedSeconds = 0;
    HeapTrend m_inPlay;
    HeapTrend m_atRoundEnds;
};

}  // namespace soak
