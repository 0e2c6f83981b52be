#pragma once
// Splash window shown during start-up.

#include <QElapsedTimer>
#include <QMap>

#include "gui/controls.h"
#include "ui_splash.h"

class TForm4 : public TForm, public Ui::TForm4Def {
    Q_OBJECT
public:
    explicit TForm4(QWidget* owner = nullptr);

    // Decides the decimal-comma mode from the user's decimal separator.
    void ReadDecimalSeparator();
    // The settings loader: the splash window's show handler.
    void FormShow(TObject* Sender);
    // The loader's steps; FormShow reports what stops them.
    void LoadSettings(TObject* Sender);

    // The eighteen stored texts as the loader read them.
    QMap<QString, QString> StartupSettings;
    // Runs from when the splash is first seen; the animation's steps are due by it.
    QElapsedTimer AnimationClock;
    // An error stopped the loader (and was shown).
    bool LoaderStopped = false;
};

extern TForm4* Form4;

// The splash animation's pause per step (101 steps); tests set it to 0.
extern int SplashStepMilliseconds;
