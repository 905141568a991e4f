#pragma once
// The widget that shows one Control: the kind's own widget, in the type and
// at the place the layout gives it. The window wires it to Main and keeps
// it in step with the control.

#include <QPoint>

class Control;
class QWidget;

// A child of parent, whose top-left corner lies at origin in window
// coordinates.
QWidget* makeControlWidget(const Control& control, QWidget* parent, QPoint origin);

// The control's explanation in plain words as the widget's tooltip (unless
// the layout gives one) and accessible description; again whenever the
// caption changes.
void explainControl(QWidget* widget, const Control& control);
