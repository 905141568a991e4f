#include "wizard/widgets/ReplayProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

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
        return;
    }
    if (done == 0) {
        running_ = true;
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
    // The player's clicks and keys wait: they would act on a character
    // that is only half replayed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.start();
}
