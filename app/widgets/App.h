#pragma once
// The application object: the main window, the menu bar and its handlers,
// and the secondary windows (log, skill browser, about box), each created on
// first use and then kept.

#include "app/Shell.h"
#include "app/widgets/GenerateDialog.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <memory>

class AboutBox;
class RecentFiles;
class Settings;
class WelcomePanel;
class LogWindow;
class MainWindow;
class Session;
class QAction;
class QMenu;
class QPrinter;
class RosterWindow;
class SkillBrowser;

class App : public QApplication, public ShellView {
    Q_OBJECT
public:
    // The resource folder is the bundle's, found from the executable, unless
    // a tool that lives outside the bundle names one.
    App(int& argc, char** argv, const QString& resourceFolder = QString());
    ~App() override;

    // The character database this program works on: the bundle's own, or
    // the user's copy of an installed one, made on the first call. Known
    // before any window exists, so that a second start can be told apart.
    QString characterDatabase();
    // A tool's own throwaway copy instead, named before start().
    void useScratchDatabase(const QString& path);

    // Opens the session, builds the menus and the main window and shows it.
    void start();
    Session& session() { return *session_; }
    // What the program remembers between runs; the files last opened or saved.
    Settings& settings() { return *settings_; }
    RecentFiles& recentFiles() { return *recent_; }
    // The welcome over the empty page area, until the first character.
    WelcomePanel* welcome() const;

    // ShellView
    void setLogWindowVisible(bool visible) override;
    void setSkillsWindowVisible(bool visible) override;
    void showAboutBox() override;
    void menuTextsChanged() override;

    bool _AboutMenuItem_Action();
    bool _ShowLogMenuItem_Action();
    bool _FilePrintMenuItem_Action();
    bool _FilePageSetupMenuItem_Action();
    bool _ShowSkillsMenuItem_Action();
    bool _FileOpenMenuItem_Action();
    bool _FileSaveMenuItem_Action();

    // The desktop asks for a file to be opened: from the command line on
    // Linux (`corvantis FILE.vcx2`), by a file-open event on the Mac.
    void Event_OpenDocument(const QString& path);

    // A later `corvantis` for the same character database handed over its
    // file (empty when it had none) and ended: the window comes to the
    // front, and the file opens as if named on the command line, once no
    // dialog or user action is in its way.
    void secondStart(const QString& path);

    // Printing: the last confirmed page setup, kept until the program quits.
    QString PrintSettings;
    std::unique_ptr<QPrinter> PrintSetup;

protected:
    bool event(QEvent* event) override;

private:
    void buildMenuBar();
    // "Save Character…": the save dialog, then the save; true when saved.
    bool saveWithDialog();
    LogWindow& logWindow();
    // The main window where it and the log window beside it fit the screen.
    void placeMainWindow();
    void fitMainWindow();
    void openHandedOverFile();
    void addGenerateCommand(QMenu* file, QAction* after);
    void showGenerateDialog();
    void showRoster(const GenerateDialog::Finished& finished);
    void showWelcome();
    // The welcome goes once a character is rolled or opened.
    void dismissWelcome();
    // Opens a file of the recent list, or says it is gone and drops it.
    void openRecent(const QString& path);
    // A file just opened or saved goes to the top of the recent list.
    void noteFiled();
    // The window's place and the drawer, kept as the window closes.
    void rememberWindow();
    int rememberedDrawerWidth() const;

    std::unique_ptr<Settings> settings_;
    RecentFiles* recent_ = nullptr;
    QPointer<WelcomePanel> welcome_;
    int opensNoted_ = 0;
    int savesNoted_ = 0;
    std::unique_ptr<Session> session_; // outlives the window, which presents it
    QString resources_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<Shell> shell_;
    LogWindow* log_ = nullptr;
    int drawerWidth_ = 0; // the log drawer's width, kept while it is closed
    SkillBrowser* skills_ = nullptr;
    AboutBox* about_ = nullptr;
    GenerateDialog* generate_ = nullptr;
    RosterWindow* roster_ = nullptr;
    QHash<QString, QAction*> items_;
    QStringList pendingOpens_;  // files the desktop handed over before the window existed
    QString characterDatabase_; // empty until asked for
    bool scratch_ = false;
    QString handedOver_;   // the file a later start handed over, waiting for a dialog to close
    QTimer handOverRetry_; // looks again whether the way is clear
};
