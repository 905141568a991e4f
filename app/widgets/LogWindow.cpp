#include "app/widgets/LogWindow.h"

#include "app/widgets/LineExplainer.h"
#include "wizard/LogModel.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

LogWindow::LogWindow(LogModel& log, QWidget* parent) : QDockWidget(QStringLiteral("Log"), parent), log_(log)
{
    setObjectName(QStringLiteral("LogDrawer"));
    // A drawer stays at its window's side: it neither floats over the pages
    // nor moves to another edge. Its close button is View > Hide Log.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    setMinimumWidth(220);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 0, 6, 6);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("LogTextArea"));
    text_->setReadOnly(true);
    text_->setUndoRedoEnabled(false); // nobody edits the log, so no history is kept
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rolls_ = new QPlainTextEdit(this);
    rolls_->setObjectName(QStringLiteral("RollListArea"));
    rolls_->setReadOnly(true);
    rolls_->setUndoRedoEnabled(false);
    rolls_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    rolls_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    views_ = new QTabWidget(this);
    views_->addTab(text_, QStringLiteral("&Log"));
    views_->addTab(rolls_, QStringLiteral("&Rolls"));
    layout->addWidget(views_);
    setWidget(content);
    // It appears with the first "Roll", in the middle of the player's work:
    // the keyboard stays on the page, so Return still presses Continue, and
    // Tab walks the page alone. A click reaches the text to select it.
    for (QWidget* view : {static_cast<QWidget*>(text_), static_cast<QWidget*>(rolls_), static_cast<QWidget*>(views_),
                          static_cast<QWidget*>(views_->tabBar())})
        view->setFocusPolicy(Qt::ClickFocus);
    text_->setAccessibleName(QStringLiteral("Log"));
    rolls_->setAccessibleName(QStringLiteral("Rolls"));
    explainLinesOf(text_);
    explainLinesOf(rolls_);

    connect(&log_, &LogModel::appended, this, &LogWindow::appendLine);
    connect(&log_, &LogModel::boldedLast, this, &LogWindow::boldLast);
    connect(&log_, &LogModel::replaced, this, &LogWindow::rebuild);
    rebuild();
}

namespace {

QTextCharFormat weighted(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

void LogWindow::appendLine(const QString& line)
{
    QTextCursor cursor(text_->document());
    cursor.movePosition(QTextCursor::End);
    if (!text_->document()->isEmpty())
        cursor.insertBlock();
    const QTextCharFormat plain = weighted(false);
    cursor.setBlockCharFormat(plain);
    cursor.insertText(line, plain);
    scrollToEnd();
}

void LogWindow::boldLast()
{
    QTextCursor cursor(text_->document()->lastBlock());
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.mergeCharFormat(weighted(true));
}

// A whole log (an opened file's) is inserted as one edit, so that the view
// lays it out once: line by line, each line would lay out and scroll the
// view again, and a long log would freeze the window.
void LogWindow::rebuild()
{
    QTextDocument* document = text_->document();
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    const QStringList& lines = log_.lines();
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        const QTextCharFormat format = weighted(log_.isBold(i));
        cursor.setBlockCharFormat(format);
        cursor.insertText(lines[i], format);
    }
    cursor.endEditBlock();
    scrollToEnd();
}

void LogWindow::showRolls(const QStringList& explanations)
{
    const QString text = explanations.join(QLatin1Char('\n'));
    if (rolls_->toPlainText() == text)
        return;
    rolls_->setPlainText(text);
    rolls_->verticalScrollBar()->setValue(rolls_->verticalScrollBar()->maximum());
}

void LogWindow::scrollToEnd()
{
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

void LogWindow::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Closing hides the drawer only after this event: hidden now, the window
    // that hears of it takes back the room the drawer had, leaving no band.
    hide();
    Q_EMIT closed();
}
