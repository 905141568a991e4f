#pragma once
// The log window: the generation history, the term lines in bold. It mirrors
// the LogModel and never changes it.

#include <QSize>
#include <QWidget>

class LogModel;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;

class LogWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize DefaultSize{337, 400};

    LogWindow(LogModel& log, QWidget* parent);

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
