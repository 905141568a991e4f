#pragma once
// Text from outside the program shown in a widget: a character file's
// fields, its journal, a name, a folder, a message quoting any of them. Qt
// reads a string as markup wherever it merely looks like markup (a tooltip,
// a label or a message box left to guess), and markup loads the pictures it
// names: /dev/zero fills the memory, a FIFO hangs the window, any local
// picture is shown. Every such text reaches a widget through here.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace display_text {

// The text for a place that is rich text anyway (the panel, the final
// page, the odds): escaped, and cut short past any length a character
// reaches, so that laying it out never stalls the window.
QString escaped(const QString& text);

// A tooltip that shows the text exactly as it stands, line breaks kept;
// empty for no tooltip.
QString toolTip(const QString& text);

// Message boxes whose text is never read as markup.
void warn(QWidget* parent, const QString& title, const QString& text);
QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

} // namespace display_text
