#pragma once
// What the page area shows before the first character: what the program
// makes, the three ways to begin, and the characters last opened or saved.
// It covers only the empty page area, and goes for good once a character is
// rolled or opened.

#include <QFrame>
#include <QStringList>

class QLabel;
class QVBoxLayout;

class WelcomePanel : public QFrame {
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget* parent);

    // The recent files, newest first; each entry opens its file.
    void setRecentFiles(const QStringList& paths);

Q_SIGNALS:
    void rollRequested();
    void openRequested();
    void generateRequested();
    void recentRequested(const QString& path);

protected:
    // The links take the palette's link colour when they are written, so a
    // new palette (a dark theme chosen meanwhile) writes them again.
    void changeEvent(QEvent* event) override;

private:
    QStringList paths_;
    QVBoxLayout* recent_ = nullptr;
    QLabel* noRecent_ = nullptr;
    QList<QLabel*> entries_;
};
