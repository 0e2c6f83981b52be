#pragma once
// The windows besides the main one that the unit switch, the micrometre option and the end of
// an import solve right after the main window. Each window registers its own solve, so the
// settings and the import need not know which windows there are.

#include "gui/events.h"

// Registers a window's solve; it is dropped when the window goes.
void AddOtherWindowSolve(QObject* window, TNotifyEvent solve);
// Runs the solves of the windows there are, in the order they were registered.
void SolveOtherWindows(TObject* Sender);
