#pragma once
// The navy emblem as the final page and the about box show it.

#include <QPixmap>
#include <QString>

// The application's icon, which is the emblem drawn on a transparent ground
// at many sizes, so that it stays sharp on a screen that doubles pixels;
// the picture in the resource folder when the program has no icon.
QPixmap emblem(const QString& resourceFolder, QSize size, qreal devicePixelRatio);
