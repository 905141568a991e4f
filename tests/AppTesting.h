#pragma once
// The application object the tests run in (see AppTestMain.cpp), and its
// main window, started on first use.

#include "app/widgets/App.h"

class Main;
class MainWindow;

App& testApp();
MainWindow& startedWindow();

// What the window tests share, by the names they use.
namespace app_testing {

inline MainWindow& window()
{
    return startedWindow();
}
Main& main();
// "Roll" clicked with every die showing `face`.
void rollCharacter(int face);
// A character rolled with fours and enlisted in the Planetary Navy with a
// roll of twelve: on the academy page.
void enlist();

} // namespace app_testing
