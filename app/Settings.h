#pragma once
// What the program remembers from one run to the next, in one file in the
// user's configuration folder. The program never depends on it: a file that
// cannot be read leaves the defaults in force, one that cannot be written
// leaves what was set in force for this run, and the first such trouble is
// said once on standard error, however often it recurs.

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

class Settings {
public:
    using Complaint = std::function<void(const QString&)>;

    // The file `path`; complaints go to `complain` (standard error unless a
    // test listens).
    explicit Settings(QString path = defaultPath(), Complaint complain = {});

    // corvantis.conf in the program's folder of the user's configuration
    // folder ($XDG_CONFIG_HOME/Corvantis, ~/.config/Corvantis by default).
    static QString defaultPath();
    const QString& path() const { return path_; }

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // Kept at once, in memory and in the file.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // A folder a file dialog last looked in, under `key`, while it still
    // exists; else `fallback`. And the folder of a file chosen there.
    QString folder(const QString& key, const QString& fallback) const;
    void setFolderOf(const QString& key, const QString& file);

private:
    void load();
    void write(const std::function<void(class QSettings&)>& change);
    void complainOnce(const QString& what);

    QString path_;
    Complaint complain_;
    QHash<QString, QVariant> values_;
    bool writable_ = true;
    bool complained_ = false;
};
