#pragma once
#include <QString>

// The program's start in a probe process: reports the first paint of the splash
// window ("splash") or of the main window, without the splash pauses ("main") or
// with them ("main-with-splash"), on standard output and ends.
int RunStartupProbe(const QString& which);
