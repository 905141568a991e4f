#pragma once
// Ctrl+C (SIGINT) and SIGTERM during `auto`: the batch stops after the
// character in hand, whose file and roster row are then whole, rather than
// in the middle of it. A second such signal ends the program at once.

namespace stop_signals {

// Catches SIGINT and SIGTERM from now on.
void catchThem();
// The signal caught, or 0.
int caught();

} // namespace stop_signals
