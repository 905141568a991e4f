#pragma once
// The main window: the wizard's Form drawn as widgets. Every widget mirrors
// one Control; a click is forwarded to Main, which runs the page handler and
// changes the Form, which the widgets then show.

#include "wizard/Host.h"

#include <QHash>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>

class Control;
class Form;
class Main;
class Session;
class CharacterPanel;
class FinalResult;
class OddsStrip;
class QStackedWidget;
class ReplayProgress;

class MainWindow : public QMainWindow, public Host {
    Q_OBJECT
public:
    // Presents the session's wizard; the session outlives the window.
    explicit MainWindow(Session& session);
    ~MainWindow() override;

    Main& main() { return *main_; }
    // The screen y where the header ends and the page panel begins.
    int pagePanelTop() const;
    // The page panel's area in the central widget: empty until a character
    // is rolled or opened.
    static QRect pageArea();

    void showMessages(const QStringList& texts) override;
    // "Discard the character in progress?" with Save, Discard and Cancel.
    bool confirmDiscard() override;
    void actionEnded() override;
    void viewsRefreshed() override;
    // What the question's Save runs: "Save Character…", true when it saved.
    void setSaveCommand(std::function<bool()> save) { save_ = std::move(save); }
    // What the final page's Print runs: "Print VLB Form 2…".
    void setPrintCommand(std::function<void()> print) { print_ = std::move(print); }
    QString pickSkill(const QString& label, const QStringList& offered,
                      const std::function<QString(const QString&)>& describe) override;
    std::optional<std::vector<int>> askDice(const DiceQuestion& question) override;
    WeaponChoice pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>& describe,
                            const std::function<bool(const QString&)>& held) override;
    void replayProgress(long long done, long long total) override;
    // What "Roll" does, from the menu's "Roll a New Character" (Ctrl+R).
    void rollNewCharacter();

Q_SIGNALS:
    void closing();
    // A user action ended, or is about to open a dialog: the character, the
    // odds and the rolls may have changed.
    void actionFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Return and Enter that no widget used press the page's Continue.
    void keyPressEvent(QKeyEvent* event) override;
    // The arrow keys on a radio button select the next or previous member.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeWidget(Control& control, QWidget* parent, QPoint origin);
    void centreLabelsOnFields(const Form& form);
    // Accessible names for what has no caption of its own.
    void nameForScreenReaders(const Form& form);
    // Tab goes through each page by rows, top to bottom.
    void orderTabStops(const Form& form);
    // Each choice's odds as its accessible description.
    void describeOdds();
    // Tells a screen reader the page changed, naming its heading.
    void announcePage();
    // Moves the contents to the middle of a window larger than they are.
    void keepContentsCentred();
    // The odds, the panel, the status line and the title, as the character stands.
    void showCharacter();
    void connectWidget(Control& control, QWidget* widget);
    void mirror(const Control& control);
    void pressDefault();
    // A radio group is one Tab stop: its selected member, or its first
    // enabled one when none is selected.
    void radioTabStops(const Control& member);
    // The keyboard focus on the shown page's first choice, or its Continue
    // button, or "Roll" when the page offers nothing.
    void focusPage();

    Main* main_;
    std::unique_ptr<ReplayProgress> replayProgress_;
    QStackedWidget* pages_ = nullptr;
    QHash<const Control*, QWidget*> widgets_;
    std::function<bool()> save_;
    std::function<void()> print_;
    bool pageEntered_ = false;
    OddsStrip* odds_ = nullptr;
    CharacterPanel* panel_ = nullptr;
    FinalResult* finalResult_ = nullptr;
    FinalResult* refusedResult_ = nullptr;
    std::uint64_t rollsShown_ = 0; // rollsMade() when the status line was written
    int savesShown_ = 0;
    int opensShown_ = 0;
};
