#include "app/entry.h"

#include <QApplication>
#include <QThreadPool>
#include <fontconfig/fontconfig.h>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/form1.h"
#include "app/globals.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "output/about.h"
#include "output/edaresources.h"
#include "output/exportbuffer.h"
#include "output/references.h"
#include "settings/installer.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/splash.h"
#include "settings/themes.h"

const char* const ApplicationTitle = "Quillon PCB Design Trellan";

#ifdef __GLIBC__
// Set as the program loads, before any thread starts: one thread draws the windows, and
// a malloc arena for each helper thread (the window system's reader, a picture drawn
// ahead) would only hold on to memory.
[[maybe_unused]] static const int kOneMallocArena = mallopt(M_ARENA_MAX, 1);
#endif

void LoadFontConfigurationAhead()
{
    // Font configuration loads once per process and may be asked for from any thread;
    // when the first window asks, it is ready.
    std::thread([] { FcInit(); }).detach();
}

// The pictures live in a static library; register them before any window needs one.
static void InitResources() { Q_INIT_RESOURCE(resources); }

void ShowSplashEarly()
{
    InitResources();
    // The splash picture, at the size its window shows it, is drawn on a worker thread
    // while the window is built (were the two ever to differ, it is drawn when shown).
    PrerenderPicture(QStringLiteral(":/images/splash.svg"), QSize(761, 609));
    Form4 = new TForm4();
    Form4->ShowEarly();
    Form4->AnimationClock.start();
}

void CreateForms()
{
    InitResources();
    ResetProgramState();
    // What the windows and the start-up store goes to the file in one write at the
    // start-up's end.
    CollectSettingWrites();
    Form1 = new TForm1();
    Form2 = new TForm2();
    if (!Form4) Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
    Form8 = new TForm8();
    Form9 = new TForm9();
    Form10 = new TForm10();
    Form11 = new TForm11();
    Form12 = new TForm12();
}

void DestroyForms()
{
    // A start-up that never ran still leaves what was stored in the file.
    WriteCollectedSettings();
    // Reverse order of creation; the main window last.
    delete Form12;
    Form12 = nullptr;
    delete Form11;
    Form11 = nullptr;
    delete Form10;
    Form10 = nullptr;
    delete Form9;
    Form9 = nullptr;
    delete Form8;
    Form8 = nullptr;
    delete Form6;
    Form6 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

void SetUpDrawing()
{
    QApplication::setStyle(CreateThemeStyle());
    // Qt hands large fills and image conversions to a pool of threads, one per core;
    // for windows of this size waking them costs more than it saves (and each keeps a
    // stack), so one helper thread serves them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

int RunProgram()
{
    try {
        SetUpDrawing();
        InitFormatSettings();
        Application->SetTitle(QString::fromLatin1(ApplicationTitle));
        ShowSplashEarly();
        CreateForms();
        Form1->Show();
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (...) {
        // Anything but the form library's own exceptions shows with an empty text.
        Application->ShowException(Exception(QString()));
    }
    DestroyForms();
    return 0;
}
