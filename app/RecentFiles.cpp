/*
 * Keeps the recent paths in memory as absolute, cleaned paths and mirrors them to the settings
 * under one key. Add, remove and clear each build a new list and hand it to keep, which writes the
 * settings and emits changed only when the list really differs.
 */
#include "app/RecentFiles.h"

#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Key = QStringLiteral("RecentFiles");

QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles(Settings& settings, QObject* parent) : QObject(parent), settings_(settings)
{
    // A hand-edited file may hold anything: empty entries and repeats go.
    QStringList read;
    for (const QString& path : settings_.value(Key).toStringList())
        if (!path.trimmed().isEmpty() && !read.contains(normalised(path)) && read.size() < Kept)
            read << normalised(path);
    paths_ = read;
}

void RecentFiles::add(const QString& path)
{
    if (path.isEmpty())
        return;
    QStringList paths = paths_;
    paths.removeAll(normalised(path));
    paths.prepend(normalised(path));
    // Prepending to a full list makes Kept + 1 entries; mid drops the oldest.
    keep(paths.mid(0, Kept));
}

void RecentFiles::remove(const QString& path)
{
    QStringList paths = paths_;
    paths.removeAll(normalised(path));
    keep(paths);
}

void RecentFiles::clear()
{
    keep({});
}

void RecentFiles::keep(QStringList paths)
{
    if (paths == paths_)
        return;
    paths_ = std::move(paths);
    settings_.setValue(Key, paths_);
    Q_EMIT changed();
}

QStringList RecentFiles::labels(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    QStringList labels;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo file(paths[i]);
        // Example: /a/x.cvo and /b/x.cvo become "x.cvo (a)" and "x.cvo (b)"; a name seen once
        // stays bare.
        labels << (names.count(names[i]) > 1 ? QStringLiteral("%1 (%2)").arg(names[i], file.dir().dirName()) : names[i]);
    }
    return labels;
}
