/*
 * A fixed-size tool window whose children sit at hand-set positions. The version field takes its
 * colours from greyVersion, which runs once during construction and again whenever the widget's
 * palette changes.
 */
#include "app/widgets/AboutBox.h"

#include "wizard/widgets/Emblem.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

AboutBox::AboutBox(const QString& resourceFolder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(QStringLiteral("About Corvantis"));
    // Every child geometry below is absolute within this 428 by 201 area, so changing the size
    // means moving the children too.
    setFixedSize(428, 201);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("AboutLogo"));
    logo->setGeometry(20, 14, 64, 64);
    // The emblem is asked for at the label's 64 by 64 size and at its device pixel ratio.
    logo->setPixmap(emblem(resourceFolder, logo->size(), logo->devicePixelRatioF()));

    auto* title = new QLabel(QStringLiteral("Corvantis"), this);
    title->setObjectName(QStringLiteral("AboutTitle"));
    title->setGeometry(96, 14, 105, 23);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    title->setFont(bold);

    version_ = new QLineEdit(versionText(CORVANTIS_VERSION_MAJOR, CORVANTIS_VERSION_MINOR), this);
    version_->setObjectName(QStringLiteral("AboutVersion"));
    version_->setGeometry(213, 19, 179, 22);
    version_->setFrame(false);
    // This call must follow the creation of version_, which greyVersion dereferences.
    greyVersion();

    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("AboutInfo"));
    info->setGeometry(96, 49, 312, 112);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setText(QStringLiteral("A character generator for a science-fiction role-playing game: it takes a character "
                                 "through a naval career, roll by roll, from enlistment to mustering out.\n\n"
                                 "Program written by the Corvantis developers.\n"
                                 "The game and its career rules remain the property of their rights holder."));

    // The licence as its identifier, under the credits. Plain text in the
    // palette's own colours, so that it reads in a dark theme as well.
    auto* licence = new QLabel(QStringLiteral("GPL-3.0-or-later"), this);
    licence->setObjectName(QStringLiteral("AboutLicence"));
    licence->setTextFormat(Qt::PlainText);
    licence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    licence->setGeometry(96, 165, 312, 18);
}

// Grey from the palette, so that the text reads in a dark theme too, and
// again whenever the palette changes.
void AboutBox::greyVersion()
{
    QPalette grey = palette();
    // The field's background and text take the palette's button colours rather than its input
    // colours.
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    grey.setColor(QPalette::Text, grey.color(QPalette::ButtonText));
    version_->setPalette(grey);
}

void AboutBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The base handler runs first. On a palette change the grey is rebuilt from the new palette,
    // since the palette set on version_ keeps the colours taken from the old one.
    if (event->type() == QEvent::PaletteChange)
        greyVersion();
}

QString AboutBox::versionText(int major, int minor)
{
    // For example, versionText(2, 7) gives "Version 2.7"; numbers are not padded, so a minor of 10
    // gives "2.10".
    return QStringLiteral("Version ") + QString::number(major) + QLatin1Char('.') + QString::number(minor);
}
