#include "HeapTrend.h"

#include <iomanip>

namespace soak {

namespace {

// Play is summed over episodes: a look at a boundary may miss it by a rounding.
constexpr double kSlackSeconds = 1e-3;

}  // namespace

void HeapTrend::add(double playedSeconds, double heapMb) {
    m_looks.push_back({playedSeconds, heapMb});
}

bool HeapTrend::report(std::ostream& out, double from, double to, double limitPercent) const {
    const double halfway = (from + to) / 2;
    Half first, second;
    for (const Look& look : m_looks) {
        if (look.playedSeconds <= from + kSlackSeconds)
            continue;
        Half& half = look.playedSeconds <= halfway + kSlackSeconds ? first : second;
        half.sumMb += look.heapMb;
        ++half.looks;
    }
    out << "live heap " << m_moments << ": ";
    if (first.looks < m_fewestLooks || second.looks < m_fewestLooks) {
        out << "too few looks to compare the halves\n";
        return true;
    }
    const double risePercent = (second.averageMb() / first.averageMb() - 1) * 100;
    const bool sound = risePercent <= limitPercent;
    out << std::fixed << std::setprecision(1) << first.averageMb() << " MB on average in the first half ("
        << first.looks << " looks), " << second.averageMb() << " MB in the second (" << second.looks
        << "): " << std::showpos << risePercent << std::noshowpos << " %";
    if (!sound)
        out << ", HEAP GREW past the limit of " << limitPercent << " %";
    out << "\n";
    return sound;
}

}  // namespace soak
