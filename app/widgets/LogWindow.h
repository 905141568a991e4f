#pragma once
// The log drawer: the generation history, the term lines in bold, at the
// main window's side. It mirrors the LogModel and never changes it.

#include <QDockWidget>
#include <QSize>

class LogModel;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;

class LogWindow : public QDockWidget {
    Q_OBJECT
public:
    static constexpr QSize DefaultSize{337, 400};

    LogWindow(LogModel& log, QWidget* parent);

    QSize sizeHint() const override { return DefaultSize; }

    // The second view: every roll of the character, one a line, in order.
    void showRolls(const QStringList& explanations);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void appendLine(const QString& line);
    void boldLast();
    void rebuild();
    void scrollToEnd();

    LogModel& log_;
    QTextEdit* text_;
    QTabWidget* views_;
    QPlainTextEdit* rolls_;
};
