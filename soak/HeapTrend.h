#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace soak {

// The live heap, looked at again and again at one kind of moment of a run (in play, at a round's end):
// what the game holds goes up and down with the scene and what it does there, but on average the second
// half of the run holds no more than the first. A leak raises the second half's average by half of what
// it leaked, which a limit of a tenth catches from a few megabytes on, where single looks vary by more.
class HeapTrend {
public:
    // Fewer looks than fewestLooks in a half say too little to compare.
    HeapTrend(std::string moments, size_t fewestLooks)
        : m_moments(std::move(moments)), m_fewestLooks(fewestLooks) {}

    void add(double playedSeconds, double heapMb);
    // Compares the looks made from `from` seconds of play on (the play before warms what the process keeps
    // once made), halved in the middle of from..to. False when the second half's average is more than
    // limitPercent above the first half's; one line on out either way, and true when there is too little to
    // compare.
    bool report(std::ostream& out, double from, double to, double limitPercent) const;

private:
    struct Look {
        double playedSeconds;
        double heapMb;
    };
    struct Half {
        double sumMb = 0;
        size_t looks = 0;
        [[nodiscard]] double averageMb() const { return sumMb / static_cast<double>(looks); }
    };

    std::string m_moments;
    size_t m_fewestLooks;
    std::vector<Look> m_looks;
};

}  // namespace soak
