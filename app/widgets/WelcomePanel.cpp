/*
 * Builds the welcome panel in two columns. On the left are a heading, the description and three
 * buttons, each wired straight to one of the panel's request signals. On the right is the
 * recent-files list with its placeholder. setRecentFiles rebuilds the right column's link labels
 * from scratch on every call. It keeps the paths so that a palette change can rebuild the links
 * with the new colour. The placeholder shows only while the list is empty.
 */
#include "app/widgets/WelcomePanel.h"

#include "app/RecentFiles.h"
#include "wizard/widgets/DisplayText.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a bold plain-text label, so a heading's text is never read as markup; growth is added to
// the inherited font's pixel size.
QLabel* heading(const QString& text, int growth, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(font.pixelSize() + growth);
    label->setFont(font);
    return label;
}

} // namespace

WelcomePanel::WelcomePanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("WelcomePanel"));
    setAccessibleName(QStringLiteral("Welcome"));
    // Drawn over the empty page area in the window's own colour.
    setAutoFillBackground(true);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(12, 8, 12, 8);
    columns->setSpacing(24);

    auto* start = new QVBoxLayout;
    start->setSpacing(8);
    start->addWidget(heading(QStringLiteral("Welcome to Corvantis"), 4, this));
    auto* about = new QLabel(QStringLiteral("Corvantis makes a player character for a naval career, one step at a "
                                            "time: six characteristics, then enlistment, schooling and term after "
                                            "term of duty until the character musters out. You make each choice; "
                                            "the dice do the rest, and every roll is written to the log with what "
                                            "it needed."),
                             this);
    about->setObjectName(QStringLiteral("WelcomeText"));
    about->setTextFormat(Qt::PlainText);
    about->setWordWrap(true);
    start->addWidget(about);
    start->addSpacing(4);
    // Each button is described by its object name, its label and the signal its click emits, so
    // the loop below builds all three alike.
    const struct {
        const char* name;
        QString text;
        void (WelcomePanel::*signal)();
    } buttons[] = {
        {"WelcomeRollButton", QStringLiteral("Roll a Character (Ctrl+R)"), &WelcomePanel::rollRequested},
        {"WelcomeOpenButton", QStringLiteral("Open a Character\u2026"), &WelcomePanel::openRequested},
        {"WelcomeGenerateButton", QStringLiteral("Generate a Crew\u2026"), &WelcomePanel::generateRequested},
    };
    for (const auto& item : buttons) {
        auto* button = new QPushButton(item.text, this);
        button->setObjectName(QLatin1String(item.name));
        // Return presses the button that has the keyboard, as Space does:
        // no page's Continue is there to take it before the first Roll.
        button->setAutoDefault(true);
        // Connecting clicked straight to a signal re-emits it; clicked's checked argument is
        // dropped, since these signals take none.
        connect(button, &QPushButton::clicked, this, item.signal);
        start->addWidget(button);
    }
    start->addStretch(1);
    // The stretch factors 11 and 9 share spare width between the two columns in that ratio.
    columns->addLayout(start, 11);

    recent_ = new QVBoxLayout;
    recent_->setSpacing(3);
    recent_->addWidget(heading(QStringLiteral("Recent Characters"), 0, this));
    noRecent_ = new QLabel(QStringLiteral("The characters you open or save will be listed here."), this);
    noRecent_->setWordWrap(true);
    noRecent_->setTextFormat(Qt::PlainText);
    recent_->addWidget(noRecent_);
    // The stretch stays last, so entries inserted before it keep to the top of the column.
    recent_->addStretch(1);
    columns->addLayout(recent_, 9);
}

void WelcomePanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Rebuilding from paths_ rewrites every link with the palette now in force.
    if (event->type() == QEvent::PaletteChange)
        setRecentFiles(paths_);
}

void WelcomePanel::setRecentFiles(const QStringList& paths)
{
    // The paths are stored first, because a later palette change rebuilds the list from them.
    paths_ = paths;
    // Old entries are deleted rather than reused, since the number of paths may change.
    qDeleteAll(entries_);
    entries_.clear();
    const QStringList labels = RecentFiles::labels(paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        auto* entry = new QLabel(this);
        entry->setObjectName(QStringLiteral("WelcomeRecent_%1").arg(i));
        // A label wider than 230 pixels loses its middle and keeps its start and end. The full
        // label stays in the accessible name, and the path stays in the tooltip.
        const QString shown = entry->fontMetrics().elidedText(labels[i], Qt::ElideMiddle, 230);
        // The label is HTML-escaped, so a name with < or & shows as written. The href is a fixed
        // word, because the lambda carries the path.
        entry->setText(QStringLiteral("<a href=\"open\">%1</a>").arg(shown.toHtmlEscaped()));
        entry->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        entry->setToolTip(display_text::toolTip(QDir::toNativeSeparators(path)));
        entry->setAccessibleName(labels[i]);
        entry->setAccessibleDescription(QDir::toNativeSeparators(path));
        connect(entry, &QLabel::linkActivated, this, [this, path] { Q_EMIT recentRequested(path); });
        // Index i + 1 puts each entry after the heading at index 0 and keeps newest-first order;
        // the third path lands at index 3.
        recent_->insertWidget(static_cast<int>(i) + 1, entry);
        entries_ << entry;
    }
    // With no paths only the placeholder shows; any path hides it.
    noRecent_->setVisible(paths.isEmpty());
}
