#pragma once
// The application object the tests run in (see AppTestMain.cpp), and its
// main window, started on first use.

#include "app/widgets/App.h"

class MainWindow;

App& testApp();
MainWindow& startedWindow();
