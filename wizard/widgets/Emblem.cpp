/*
 * Gives the application's window icon at the asked size and pixel ratio; failing that, the
 * resource folder's picture scaled to fit, or a null pixmap where that picture will not load.
 */
#include "wizard/widgets/Emblem.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

QPixmap emblem(const QString& resourceFolder, QSize size, qreal devicePixelRatio)
{
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        return icon.pixmap(size, devicePixelRatio);
    QPixmap picture(QDir(resourceFolder).filePath(QStringLiteral("Imperial Sunburst_shadow_64.jpg")));
    if (picture.isNull())
        return picture;
    // Scaled in device pixels, then tagged with the ratio, so that it lays out at size in logical
    // pixels.
    picture = picture.scaled(size * devicePixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
