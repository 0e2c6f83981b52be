// The status clock and the material-temperature warning, refreshed by the main
// window's timer. The tick only reads the temperatures; it never solves.
#include "app/form1.h"
#include "app/globals.h"
#include "gui/numconv.h"
#include "gui/panelstyle.h"

namespace {

// The via's and the conductor's current: what the warning paints and what it is about.
std::vector<QWidget*> CurrentResults(const TForm1& f) { return {f.Edit10, f.Edit17}; }
// The material's Tg, the limit the warning holds the temperatures to.
std::vector<QWidget*> TemperatureLimit(const TForm1& f) { return {f.Edit66}; }

}  // namespace

void TForm1::SetCurrentResultsColor(const QColor& color)
{
    Edit10->SetFontColor(color);
    Edit17->SetFontColor(color);
}

void TForm1::Timer1Timer(TObject*)
{
    QLabel* const panel = StatusBar1->PanelLabel(1);
    const auto showClock = [&] {
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StatusBar1->SetPanelText(1, ClockText());
    };

    const QString tg = Edit66->Text();
    if (tg.isEmpty()) {
        // The box is being typed into: the colours stay as they are.
        showClock();
        return;
    }
    if (tg == QLatin1String("N/A")) {
        showClock();
        SetCurrentResultsColor(kNavy);
        return;
    }
    // A text that is no number keeps the last limit and the clock until it is one again,
    // rather than raising a conversion error every 750 ms.
    double limit = 0;
    if (!TryStrToFloat(tg, limit)) {
        showClock();
        return;
    }
    MaterialTg = limit;
    const bool exceeded =
        TempRise + AmbientTemp > MaterialTg || LoadedTemperatureC > MaterialTgC || LoadedTemperatureF > MaterialTgF;
    if (exceeded) {
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Marked on the results, so that a printed page of their calculator says it too, next to
        // the limit: the temperature it speaks of may be another calculator's.
        StatusBar1->SetPanelText(1, QStringLiteral("WARNING! Material temperature exceeded!"), CurrentResults(*this),
                                 TemperatureLimit(*this));
        SetCurrentResultsColor(kRed);
    } else {
        showClock();
        SetCurrentResultsColor(kNavy);
    }
}
