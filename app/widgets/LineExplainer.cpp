/*
 * Gives a text view a tooltip for each line. An event filter on the view's viewport catches each
 * tooltip request and finds the text block under the pointer. It shows plainWordsForLogLine's
 * wording for that block, or hides any tooltip when the wording is empty.
 */
#include "app/widgets/LineExplainer.h"

#include "wizard/layout/PlainWords.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

namespace {

class LineExplainer : public QObject {
public:
    explicit LineExplainer(QAbstractScrollArea* view) : QObject(view), view_(view), viewport_(view->viewport())
    {
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type first, the view never: while the view is destroyed its
        // viewport still sends events here, and the view is no longer one.
        if (event->type() != QEvent::ToolTip || watched != viewport_)
            return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QString plain = plainWordsForLogLine(lineAt(help->pos()));
        if (plain.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plain, view_->viewport());
        // Returning true consumes the event, so the view's own tooltip handling never runs, even
        // when the tooltip is hidden.
        return true;
    }

private:
    QString lineAt(QPoint pos) const
    {
        if (auto* rich = qobject_cast<QTextEdit*>(view_))
            return rich->cursorForPosition(pos).block().text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(view_))
            return plain->cursorForPosition(pos).block().text();
        // Any other kind of scroll area yields an empty line, and so no tooltip.
        return {};
    }

    QAbstractScrollArea* view_;
    QObject* viewport_;
};

} // namespace

void explainLinesOf(QAbstractScrollArea* view)
{
    // The view is the filter's QObject parent and deletes it with itself, so the pointer need not
    // be kept.
    new LineExplainer(view);
}
