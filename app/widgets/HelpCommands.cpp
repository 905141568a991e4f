#include "app/widgets/HelpCommands.h"

#include "app/widgets/GuideWindow.h"
#include "app/widgets/ShortcutsDialog.h"
#include "wizard/Controls.h"
#include "wizard/Form.h"
#include "wizard/Main.h"
#include "wizard/widgets/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// The guide's section for what the window shows: before the first Roll
// (the characteristics still blank) its start, else the page's own.
QString sectionShown(Main& main)
{
    const Form& form = main.form();
    if (form.at(ctl::StrText).caption().isEmpty())
        return QStringLiteral("start");
    return QStringLiteral("page-%1").arg(pageNumber(form.currentPage()));
}

} // namespace

void addHelpCommands(MainWindow& window, QMenu* help)
{
    if (help == nullptr)
        return;
    auto* guide = help->addAction(QStringLiteral("&How a Career Works"));
    guide->setObjectName(QStringLiteral("GuideMenuItem"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // One guide window, made on first use and kept, as the log and the
    // skill browser are.
    auto window_ = QPointer<MainWindow>(&window);
    QObject::connect(guide, &QAction::triggered, &window, [window_] {
        auto* shown = window_->findChild<GuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (shown == nullptr)
            shown = new GuideWindow(window_);
        shown->show();
        shown->raise();
        shown->activateWindow();
        if (!shown->showSection(sectionShown(window_->main())))
            shown->showSection(QStringLiteral("start"));
    });
    auto* keys = help->addAction(QStringLiteral("&Keyboard Shortcuts"));
    keys->setObjectName(QStringLiteral("ShortcutsMenuItem"));
    QObject::connect(keys, &QAction::triggered, &window, [window_] {
        // A dialog is made for each use.
        auto* dialog = new ShortcutsDialog(*window_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}
