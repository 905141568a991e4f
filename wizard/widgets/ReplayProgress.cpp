#include "wizard/widgets/ReplayProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

namespace {

// Longer than this without the event loop and the window looks hung.
constexpr qint64 EventsEveryMs = 50;
// A replay quicker than this is not worth a dialog.
constexpr qint64 ShowAfterMs = 500;

} // namespace

ReplayProgress::ReplayProgress(QWidget* window) : window_(window) {}

ReplayProgress::~ReplayProgress() = default;

void ReplayProgress::step(long long done, long long total)
{
    if (done >= total) {
        running_ = false;
        dialog_.reset();
        if (window_ != nullptr && !window_->updatesEnabled())
            window_->setUpdatesEnabled(true);
        return;
    }
    if (done == 0) {
        running_ = true;
        // Drawn as it stands before the replay (a window just opened has
        // not been yet), since it keeps that picture while the replay runs.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        started_.start();
        sinceEvents_.start();
        return;
    }
    if (!started_.isValid() || sinceEvents_.elapsed() < EventsEveryMs)
        return;
    if (!dialog_ && started_.elapsed() >= ShowAfterMs) {
        dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("Replaying the character's steps…"), QString(), 0, 1000,
                                                    window_);
        dialog_->setWindowTitle(QStringLiteral("Corvantis"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    if (dialog_)
        dialog_->setValue(static_cast<int>(total > 0 ? done * 1000 / total : 0));
    // The window keeps its picture from before the replay rather than show
    // the character half replayed; the dialog, a window of its own, is drawn.
    if (window_ != nullptr && window_->updatesEnabled())
        window_->setUpdatesEnabled(false);
    // The player's clicks and keys wait: they would act on a character
    // that is only half replayed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.start();
}
