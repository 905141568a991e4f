// Corvantis: start-up. The application object builds the menu bar and opens
// the main window, which locates the two databases in the resource folder.
// A file named on the command line is how the Linux desktop asks for a
// character file to be opened; the program takes no other arguments.
#include "app/SingleInstance.h"
#include "app/widgets/App.h"

#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    App app(argc, argv);
    // Qt has already taken its own options out of the arguments.
    const QStringList arguments = App::arguments().mid(1);
    if (arguments.size() > 1)
        std::fprintf(stderr, "corvantis: opens one character file; ignoring the other arguments\n");

    // A double-click on a saved character while a window is open starts the
    // program again. A second window would reset the character the first is
    // working on, so the file goes to the running window instead.
    SingleInstance instance(app.characterDatabase());
    const QString handed = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).absoluteFilePath();
    switch (instance.start(handed)) {
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::Unanswered:
        std::fprintf(stderr,
                     "corvantis: Corvantis is already running on %s but does not answer; not starting a second one\n",
                     qPrintable(app.characterDatabase()));
        return 1;
    case SingleInstance::Start::Running:
        break;
    }
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, &App::secondStart);

    app.start();
    if (!arguments.isEmpty())
        app.Event_OpenDocument(arguments.front());
    return App::exec();
}
