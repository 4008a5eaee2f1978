#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
// live heap that keeps growing: in the second half of the run's play (episodes are looked at every few
// minutes of play), or at its rounds' ends, more than the limit above the first half. A sanitizer report
// ends the process itself. One line per episode and per round, and a summary.
class Soak {
public:
    Soak(SoakOptions options, std::ostream& out, std::ostream& err)
        : m_options(std::move(options)), m_out(out), m_err(err) {}
    // 0 when every episode was sound, 1 when one was not, 2 for options it cannot use.
    int run();

private:
    // The scenes to play; empty (with a line on err) when one named is unknown.
    [[nodiscard]] std::vector<std::string> scenesToPlay() const;
    // False when the episode found a fault.
    bool playEpisode(const std::string& scene, double seconds, uint64_t seed, bool mustLeave);
    bool playAndLeave(runner::Session& session, PictureRenderer& pictures, double seconds, uint64_t seed,
                      bool mustLeave);
    // False when the live heap rose too far at one of its looks; heapMb: the last.
    bool playWatchingTheHeap(RandomPlayer& player, double seconds, double& heapMb);
    // How the running scene was left, or empty when it could not be.
    static std::string leave(runner::Session& session, RandomPlayer& player, const SceneWatch& watch);
    // Taps the targets in turn (asked anew before each tap) until the scene changes: how many it took, or 0.
    static size_t tapsToLeave(RandomPlayer& player, const SceneWatch& watch,
                              const std::function<std::vector<engine::Vec2>()>& targets);
    // False when the live heap at this round's end has grown too far above the first half's round ends.
    bool checkHeap(size_t round);
    // Updates the bound in the first half; false when the heap rose too far above it.
    [[nodiscard]] bool withinBound(double heapMb, double& largestOfFirstHalf) const;

    SoakOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    double m_playedSeconds = 0;
    // The largest live heap of the first half at one kind of moment: in random play, at a round's end.
    double m_playedMb = 0;
    double m_roundEndMb = 0;
};

}  // namespace soak
