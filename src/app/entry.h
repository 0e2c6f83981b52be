#pragma once
// The entry routine: application title, the ten windows, the message loop.

extern const char* const ApplicationTitle;

// Loads the font configuration on a helper thread while the Qt application object
// sets itself up (call it first): the first window needs it, and it takes a while.
void LoadFontConfigurationAhead();
// Builds the splash window ahead of the others and puts it on screen, so it is
// seen while the rest of the program is built.
void ShowSplashEarly();
// Creates the ten windows in the program's order (main window first); a splash
// already shown early is kept.
void CreateForms();
// Destroys them again (the program's end; tests build and drop them many times).
void DestroyForms();
// The style and the helper threads the program draws with (after the Qt application
// object exists); the benchmarks draw with them too.
void SetUpDrawing();
// Steps of the entry routine after the Qt application object exists; returns 0.
int RunProgram();
