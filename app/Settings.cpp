/*
 * Loads the settings file once into an in-memory table, which every read answers from. Each change
 * updates the table, then rewrites just that key through a fresh QSettings on the same file.
 * writable_ turns false when the file could not be read, set aside or written; after that, changes
 * live only in memory. complainOnce lets only the first such trouble reach the complaint callback.
 */
#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

Settings::Settings(QString path, Complaint complain) : path_(std::move(path)), complain_(std::move(complain))
{
    if (!complain_)
        complain_ = [](const QString& what) { std::fprintf(stderr, "corvantis: %s\n", qPrintable(what)); };
    load();
}

QString Settings::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("corvantis.conf"));
}

void Settings::load()
{
    const QFileInfo file(path_);
    // A missing file is a first run: the defaults stand, and the first write creates the file.
    if (!file.exists())
        return;
    // QSettings reads a file it cannot open as an empty one, without a word.
    if (!file.isReadable() || file.isDir()) {
        writable_ = false; // writing would replace what could not be read
        complainOnce(QStringLiteral("cannot read the settings in %1; using the defaults").arg(QDir::toNativeSeparators(path_)));
        return;
    }
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        // A damaged file is set aside, not written over: the player may
        // want to look at it. Where it cannot be, it stays as it is.
        const QString aside = path_ + QStringLiteral(".damaged");
        QFile::remove(aside);
        // After a successful rename no file is left at path_, so later writes start a new one. If
        // the rename fails, writable_ stays false, which keeps the damaged file from being written
        // over.
        writable_ = QFile::rename(path_, aside);
        complainOnce(writable_ ? QStringLiteral("the settings in %1 are damaged; using the defaults, the damaged file "
                                                "kept as %2")
                                     .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(aside))
                               : QStringLiteral("the settings in %1 are damaged; using the defaults, and leaving the "
                                                "file as it is")
                                     .arg(QDir::toNativeSeparators(path_)));
        return;
    }
    for (const QString& key : settings.allKeys())
        values_.insert(key, settings.value(key));
}

QVariant Settings::value(const QString& key, const QVariant& fallback) const
{
    return values_.value(key, fallback);
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    // contains() is checked as well because a missing key reads as an empty QVariant. Without it,
    // storing an empty value under a new key would look unchanged and never be kept.
    if (values_.value(key) == value && values_.contains(key))
        return;
    values_.insert(key, value);
    write([&](QSettings& settings) { settings.setValue(key, value); });
}

void Settings::remove(const QString& key)
{
    if (!values_.remove(key))
        return;
    write([&](QSettings& settings) { settings.remove(key); });
}

QString Settings::folder(const QString& key, const QString& fallback) const
{
    const QString folder = value(key).toString();
    // A remembered folder that has since been deleted, or replaced by a file, gives the fallback.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void Settings::setFolderOf(const QString& key, const QString& file)
{
    if (!file.isEmpty())
        setValue(key, QFileInfo(file).absolutePath());
}

void Settings::write(const std::function<void(QSettings&)>& change)
{
    if (!writable_)
        return;
    // The configuration folder may not exist yet on a first run.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    change(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        writable_ = false;
        complainOnce(QStringLiteral("cannot write the settings to %1; they last until the program quits")
                         .arg(QDir::toNativeSeparators(path_)));
    }
}

void Settings::complainOnce(const QString& what)
{
    // exchange returns the old flag while setting it, so only the first call gets through.
    if (std::exchange(complained_, true))
        return;
    complain_(what);
}
