// The README's layer table is the rule: a file's folder says what it may
// include. This reads the table from the README itself, so the table stays
// the one statement of the rule, and checks every include of the source
// folders against it: a project header from a folder the row may use (or
// what those may use in turn), a Qt header from a module one of them names.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString Source = QFileInfo(QStringLiteral(CORVANTIS_TEST_README)).absolutePath();
const QStringList QtModules = {"QtCore", "QtGui", "QtWidgets", "QtNetwork", "QtPrintSupport", "QtSvg", "QtTest"};

struct Row {
    QStringList folders; // project folders it may use, "store/" and the like
    QStringList modules; // Qt modules it names
};

// The rows of the README's "Layout of the source" table, by folder.
QMap<QString, Row> layerTable()
{
    QFile readme(Source + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("| Folder | What it holds | May use |"));
    QMap<QString, Row> rows;
    static const QRegularExpression row(QStringLiteral("^\\| `([a-z/]+/)` \\|[^\\n]*\\| ([^|\\n]*) \\|$"),
                                        QRegularExpression::MultilineOption);
    static const QRegularExpression folder(QStringLiteral("`([a-z/]+/)`"));
    for (auto match = row.globalMatch(text, start); match.hasNext();) {
        const auto found = match.next();
        Row entry;
        for (auto used = folder.globalMatch(found.captured(2)); used.hasNext();)
            entry.folders << used.next().captured(1);
        for (const QString& module : QtModules)
            if (found.captured(2).contains(module))
                entry.modules << module;
        rows.insert(found.captured(1), entry);
        if (text.indexOf(QLatin1Char('\n'), found.capturedEnd()) + 1 < text.size() &&
            text.at(found.capturedEnd() + 1) != QLatin1Char('|'))
            break; // the end of the table
    }
    return rows;
}

// The row a file belongs to: the longest folder of the table it lies in.
QString rowOf(const QString& relativePath, const QMap<QString, Row>& table)
{
    QString best;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (relativePath.startsWith(it.key()) && it.key().size() > best.size())
            best = it.key();
    return best;
}

// What a row may use, its own folder included, and what those may use.
Row reachable(const QString& start, const QMap<QString, Row>& table)
{
    Row all{{start}, {"QtCore"}};
    for (qsizetype i = 0; i < all.folders.size(); ++i) {
        const Row& row = table.value(all.folders[i]);
        for (const QString& folder : row.folders)
            if (!all.folders.contains(folder))
                all.folders << folder;
        for (const QString& module : row.modules)
            if (!all.modules.contains(module))
                all.modules << module;
    }
    if (all.modules.contains("QtWidgets") || all.modules.contains("QtPrintSupport"))
        all.modules << "QtGui";
    return all;
}

// The Qt module a header like <QLabel> comes from; empty for any other header.
QString moduleOf(const QString& header)
{
    static QMap<QString, QString> known;
    if (auto it = known.constFind(header); it != known.cend())
        return *it;
    QString found;
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    for (const QString& module : QtModules)
        if (QFileInfo::exists(headers + QLatin1Char('/') + module + QLatin1Char('/') + header))
            found = module;
    known.insert(header, found);
    return found;
}

TEST(Layers, EveryIncludeIsAllowedByTheReadmesTable)
{
    const QMap<QString, Row> table = layerTable();
    ASSERT_TRUE(table.contains("store/") && table.contains("wizard/widgets/") && table.contains("play/"))
        << "the README's layer table was not found";
    static const QRegularExpression include(QStringLiteral("^#include [\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    int files = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QDirIterator walk(Source + QLatin1Char('/') + it.key(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString relative = QDir(Source).relativeFilePath(path);
            if (rowOf(relative, table) != it.key())
                continue; // a subfolder with a row of its own
            ++files;
            const Row allowed = reachable(it.key(), table);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
            for (auto match = include.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
                QString header = match.next().captured(1);
                // <QtWidgets/QWidget> is the module's header all the same.
                for (const QString& module : QtModules)
                    if (header.startsWith(module + QLatin1Char('/')))
                        header = header.mid(module.size() + 1);
                if (header.contains(QLatin1Char('/'))) {
                    const QString folder = rowOf(header, table);
                    EXPECT_TRUE(folder.isEmpty() || allowed.folders.contains(folder))
                        << relative.toStdString() << " includes " << header.toStdString();
                } else if (const QString module = moduleOf(header); !module.isEmpty()) {
                    EXPECT_TRUE(allowed.modules.contains(module))
                        << relative.toStdString() << " includes <" << header.toStdString() << "> of " << module.toStdString();
                }
            }
        }
    }
    EXPECT_GT(files, 50);
}

} // namespace
