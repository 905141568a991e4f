#pragma once
// File › Open Recent and the welcome's list: the character files last opened
// or saved, newest first, each once, kept in the settings.

#include <QObject>
#include <QStringList>

class Settings;

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int Kept = 10;

    explicit RecentFiles(Settings& settings, QObject* parent = nullptr);

    const QStringList& paths() const { return paths_; }
    // A file opened or saved goes to the top.
    void add(const QString& path);
    // A file found missing leaves the list.
    void remove(const QString& path);
    void clear();

    // What a menu or a list shows for each path: the file's name, and where
    // two files share a name, its folder's name as well.
    static QStringList labels(const QStringList& paths);

Q_SIGNALS:
    void changed();

private:
    void keep(QStringList paths);

    Settings& settings_;
    QStringList paths_;
};
