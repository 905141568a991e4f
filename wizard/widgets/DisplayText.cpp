#include "wizard/widgets/DisplayText.h"

#include <QTextDocument>

namespace display_text {

namespace {

// A file from elsewhere may hold a megabyte in one field: far beyond what
// any character reaches.
constexpr qsizetype LongestText = 160;
// A tooltip names a difference or a reason, quoting a little of a file.
constexpr qsizetype LongestTip = 1000;

QString cut(const QString& text, qsizetype longest)
{
    return text.size() <= longest ? text : text.left(longest) + QStringLiteral("\u2026");
}

} // namespace

QString escaped(const QString& text)
{
    return cut(text, LongestText).toHtmlEscaped();
}

QString toolTip(const QString& text)
{
    // A tooltip has no plain format of its own: it is rich text whenever its
    // text looks like markup to Qt::mightBeRichText. Such a text is given as
    // rich text holding it escaped, in a paragraph that keeps its line
    // breaks; any other is shown as plain text already.
    const QString shown = cut(text, LongestTip);
    if (!Qt::mightBeRichText(shown))
        return shown;
    return Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
}

void warn(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace display_text
