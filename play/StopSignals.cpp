#include "play/StopSignals.h"

#include <atomic>
#include <signal.h>

namespace stop_signals {

namespace {

// Only a lock-free atomic may be written from a signal handler.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void remember(int signal)
{
    received.store(signal);
    // A second signal, of either kind, ends the program as it always did.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGINT, &standard, nullptr);
    sigaction(SIGTERM, &standard, nullptr);
}

} // namespace

void catchThem()
{
    struct sigaction action = {};
    action.sa_handler = remember;
    sigemptyset(&action.sa_mask);
    // Restarted system calls keep a save in progress whole.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int caught()
{
    return received.load();
}

} // namespace stop_signals
