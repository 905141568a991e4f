#pragma once
// Help › How a Career Works: the guide to the pages, one section a page in
// the order a career meets them, beside a list of its sections. One window,
// kept once made; it never blocks the main window.

#include <QWidget>

class QListWidget;
class QTextBrowser;
class QTextBlock;

class GuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent);

    // Shows the section that holds the anchor: "start", or "page-N" for the
    // section that explains page N. False when no section holds it.
    bool showSection(const QString& anchor);
    // The heading of the section shown.
    QString currentHeading() const;
    // Every section's heading, in order.
    QStringList headings() const;

private:
    void showBlock(const QTextBlock& block);

    QListWidget* contents_;
    QTextBrowser* text_;
    QList<int> headingBlocks_; // each contents entry's block number
};
