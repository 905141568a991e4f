#pragma once
// Keeps the window alive through a long replay (an undo far into a career,
// an opened file's journal checked): the event loop runs between steps at
// least every 50 ms, so the window is drawn and a second start's file is
// answered, while the player's own input waits until the replay is done.
// One that takes longer than half a second shows how far it has come.

#include <QElapsedTimer>

#include <memory>

class QProgressDialog;
class QWidget;

class ReplayProgress {
public:
    explicit ReplayProgress(QWidget* window);
    ~ReplayProgress();
    ReplayProgress(const ReplayProgress&) = delete;
    ReplayProgress& operator=(const ReplayProgress&) = delete;

    // `done` of `total` steps replayed: 0 as a replay starts, total as it ends.
    void step(long long done, long long total);
    // Between the first step and the last.
    bool running() const { return running_; }

private:
    QWidget* window_;
    QElapsedTimer started_;
    QElapsedTimer sinceEvents_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool running_ = false;
};
