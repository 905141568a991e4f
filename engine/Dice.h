#pragma once
// The one source of dice. The application draws from a seeded 64-bit
// generator; tests and the driver queue chosen results, which are taken
// first, in order, without advancing the generator.

#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

// A number from 0 to n - 1 (n at least 1), each equally likely. The
// generator's numbers are fixed by the C++ standard but a library's
// distributions are not, so drawing this way gives the same numbers for a
// seed with every standard library.
std::uint64_t drawBelow(std::mt19937_64& generator, std::uint64_t n);

class Dice {
public:
    explicit Dice(std::uint64_t seed = std::random_device{}()) : generator_(seed) {}

    void reseed(std::uint64_t seed) { generator_.seed(seed); }
    // Queues a result (1 to 6) for a later draw.
    void queue(int face) { queued_.push_back(face); }
    // Faces that a step taken back drew, served again before any queued or
    // random one, so that taking a step back changes a choice and not luck.
    void serveAgain(const std::vector<int>& faces) { again_.insert(again_.begin(), faces.begin(), faces.end()); }
    void forgetServedAgain() { again_.clear(); }
    // The faces a step taken again drew from those served again.
    void skipServedAgain(const std::vector<int>& faces)
    {
        for (int face : faces)
            if (!again_.empty() && again_.front() == face)
                again_.pop_front();
    }
    std::size_t servedAgain() const { return again_.size(); }
    // Every face waiting to be drawn before a random one.
    std::size_t queued() const { return again_.size() + queued_.size(); }
    void clearQueue() { queued_.clear(); }

    // The waiting results, taken out (for a replay that queues its own),
    // and put back.
    struct Waiting {
        std::deque<int> again;
        std::deque<int> queued;
    };
    Waiting takeQueue() { return {std::exchange(again_, {}), std::exchange(queued_, {})}; }
    void restoreQueue(Waiting waiting)
    {
        again_ = std::move(waiting.again);
        queued_ = std::move(waiting.queued);
    }
    // Every face drawn from now on is also appended to `faces`, until
    // recording is stopped with nullptr.
    void record(std::vector<int>* faces) { recorded_ = faces; }

    // One die, 1 to 6, each face equally likely.
    int roll();

private:
    int draw();

    std::mt19937_64 generator_;
    std::deque<int> again_;
    std::deque<int> queued_;
    std::vector<int>* recorded_ = nullptr;
};
