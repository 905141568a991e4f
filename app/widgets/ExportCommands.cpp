/*
 * Adds export items to the File and Edit menus for the character on screen. Each row of the
 * Formats table becomes one item: the row names the action, gives its menu text and picks the
 * export format, the save dialog's filter and the file suffix. Choosing an item runs
 * exportWithDialog, which asks for a path, passes it to the caller's `chosen` callback and then
 * writes the exported summary with writeFileAtomically inside main.action, showing a notice when
 * the write reports a reason. The copy item uses no file and puts the text form on the clipboard.
 */
#include "app/widgets/ExportCommands.h"

#include "charfile/AtomicFile.h"
#include "wizard/CharacterExport.h"
#include "wizard/Main.h"
#include "wizard/widgets/MainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

namespace {

using character_export::Format;

struct ExportFormat {
    const char* name;
    const char* text;
    Format format;
    const char* filter;
    const char* suffix;
};

// The menu lambdas keep a reference to an entry of this array, which stays valid because the array
// has static storage duration.
const ExportFormat Formats[] = {
    {"ExportTextMenuItem", "Plain &Text\u2026", Format::Text, "Plain text (*.txt)", "txt"},
    {"ExportMarkdownMenuItem", "&Markdown\u2026", Format::Markdown, "Markdown (*.md)", "md"},
    {"ExportJsonMenuItem", "&JSON\u2026", Format::Json, "JSON (*.json)", "json"},
};

void exportWithDialog(MainWindow& window, const ExportFormat& format, const QString& folder,
                      const std::function<void(const QString&)>& chosen)
{
    Main& main = window.main();
    // For a suggested name of "Kara.vcx2" the base is "Kara", so the JSON item's dialog proposes
    // "Kara.json" in the given folder.
    const QString base = QFileInfo(main.suggestedFileName()).completeBaseName();
    QFileDialog dialog(&window, QStringLiteral("Export Character"),
                       QDir(folder).filePath(base + QLatin1Char('.') + QLatin1String(format.suffix)),
                       QString::fromUtf8(format.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(format.suffix));
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    // The callback hears of the path before the write, so it learns of it even when the export
    // then fails.
    chosen(path);
    main.action([&] {
        // Named as a failed save names its file: the name, and the folder in full.
        const QFileInfo info(path);
        if (auto reason = writeFileAtomically(path, character_export::exported(main.characterSummary(), format.format)))
            main.notify(QStringLiteral("Could not export to \u201C%1\u201D in %2: %3. Any file of that name there is "
                                       "unchanged.")
                            .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), *reason));
    });
}

} // namespace

void addExportCommands(MainWindow& window, QMenu* file, QAction* fileBefore, QMenu* edit, QAction* editBefore,
                       const std::function<QString()>& folder, const std::function<void(const QString&)>& chosen)
{
    auto* exports = new QMenu(QStringLiteral("Export &As"), file);
    exports->setObjectName(QStringLiteral("ExportMenu"));
    file->insertMenu(fileBefore, exports);
    for (const ExportFormat& format : Formats) {
        QAction* item = exports->addAction(QString::fromUtf8(format.text));
        item->setObjectName(QLatin1String(format.name));
        QObject::connect(item, &QAction::triggered, &window,
                         [&window, &format, folder, chosen] { exportWithDialog(window, format, folder(), chosen); });
    }
    auto* copy = new QAction(QStringLiteral("Copy C&haracter as Text"), edit);
    copy->setObjectName(QStringLiteral("CopyCharacterMenuItem"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    edit->insertAction(editBefore, copy);
    QObject::connect(copy, &QAction::triggered, &window, [&window] {
        QGuiApplication::clipboard()->setText(character_export::text(window.main().characterSummary()));
    });
}
