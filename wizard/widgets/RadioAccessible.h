#pragma once
// The window's radio buttons keep their groups exclusive through the wizard
// rather than Qt's automatic exclusivity, which Qt's accessibility takes for
// a check box. This interface tells a screen reader they are radio buttons.

class QObject;
class QAccessibleInterface;
class QString;

// Installed once by the main window; answers for every radio button that is
// not automatically exclusive.
QAccessibleInterface* radioButtonAccessible(const QString& className, QObject* object);
