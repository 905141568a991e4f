#pragma once
// Waiting in the single-instance tests: the event loop turns while a test
// waits, since the running instance it talks to may be in this process.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

// Every wait is bounded generously: it only stops a hang.
inline constexpr int InstanceWaitMs = 10000;

inline bool waitUntil(const std::function<bool()>& done, int ms = InstanceWaitMs)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}
