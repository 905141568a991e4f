#include "engine/Dice.h"

#include <limits>

std::uint64_t drawBelow(std::mt19937_64& generator, std::uint64_t n)
{
    // Reject the top sliver of the range, so that what is left is a whole
    // number of runs of n and every result is equally likely.
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = max - (max % n + 1) % n;
    std::uint64_t draw = 0;
    do {
        draw = generator();
    } while (draw > limit);
    return draw % n;
}

int Dice::roll()
{
    const int face = draw();
    if (recorded_ != nullptr)
        recorded_->push_back(face);
    return face;
}

int Dice::draw()
{
    if (!again_.empty()) {
        const int face = again_.front();
        again_.pop_front();
        return face;
    }
    if (!queued_.empty()) {
        const int face = queued_.front();
        queued_.pop_front();
        return face;
    }
    return static_cast<int>(drawBelow(generator_, 6)) + 1;
}
