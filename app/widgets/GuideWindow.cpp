#include "app/widgets/GuideWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The guide's text is data, not code: an HTML file built into the program.
QString guideText()
{
    QFile file(QStringLiteral(":/guide/CareerGuide.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<p>The guide could not be read.</p>");
    return QString::fromUtf8(file.readAll());
}

// Whether a fragment of the block carries the anchor: an empty named
// anchor before a heading is kept on the heading's text.
bool holdsAnchor(const QTextBlock& block, const QString& anchor)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorNames().contains(anchor))
            return true;
    return false;
}

} // namespace

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QStringLiteral("How a Career Works"));
    auto* layout = new QHBoxLayout(this);
    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("GuideContents"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("GuideText"));
    text_->setAccessibleName(QStringLiteral("How a Career Works"));
    text_->setOpenLinks(false);
    text_->setHtml(guideText());
    text_->document()->setDocumentMargin(12);
    layout->addWidget(contents_);
    layout->addWidget(text_, 1);

    // The contents are the guide's own headings, so they cannot disagree.
    const QTextDocument* document = text_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            contents_->addItem(block.text());
            headingBlocks_ << block.blockNumber();
        }
    }
    contents_->setFixedWidth(contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() + 8);
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < headingBlocks_.size())
            showBlock(text_->document()->findBlockByNumber(headingBlocks_.at(row)));
    });
    // A window of reading: Escape puts it away, as the roster's does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(780, 560);
}

bool GuideWindow::showSection(const QString& anchor)
{
    const QTextDocument* document = text_->document();
    for (int row = 0; row < headingBlocks_.size(); ++row) {
        if (holdsAnchor(document->findBlockByNumber(headingBlocks_.at(row)), anchor)) {
            // The same row again still scrolls back to its heading.
            if (contents_->currentRow() == row)
                showBlock(document->findBlockByNumber(headingBlocks_.at(row)));
            else
                contents_->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QString GuideWindow::currentHeading() const
{
    const QListWidgetItem* item = contents_->currentItem();
    return item != nullptr ? item->text() : QString();
}

QStringList GuideWindow::headings() const
{
    QStringList all;
    for (int row = 0; row < contents_->count(); ++row)
        all << contents_->item(row)->text();
    return all;
}

void GuideWindow::showBlock(const QTextBlock& block)
{
    // The heading at the top of the view, not merely somewhere in it.
    const qreal top = text_->document()->documentLayout()->blockBoundingRect(block).top();
    text_->verticalScrollBar()->setValue(static_cast<int>(top));
}
