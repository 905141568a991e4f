#pragma once
// The guide (Help › How a Career Works, opened at the survival page's
// section) and the Keyboard Shortcuts dialog, photographed from their menu
// items; NAME-SUFFIX.png, so that each palette keeps its own pictures.

#include <QStringList>

class Camera;
class MainWindow;

QStringList photographHelp(MainWindow& window, Camera& camera, const QString& suffix);
