#include "settings/decimalcomma.h"

#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "settings/splash.h"

QString DecimalSeparatorText;

bool DecimalCommaOn() { return Form1 && Form1->Label165->Caption() == QLatin1String("1"); }

bool DecimalCommaOff() { return Form1 && Form1->Label165->Caption() == QLatin1String("0"); }

QString ResultText(const QString& formatted)
{
    if (!DecimalCommaOn()) return formatted;
    QString shown = formatted;
    const qsizetype dot = shown.indexOf(QLatin1Char('.'));
    if (dot >= 0) shown[dot] = QLatin1Char(',');
    return shown;
}

double StrToFloatPointOrComma(const QString& s)
{
    QString text = s;
    for (QChar& c : text)
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) c = FormatSettings.DecimalSeparator;
    double value = 0;
    if (TryStrToFloat(text, value)) return value;
    return StrToFloat(s);  // the error names what the user typed
}

QString Twin(const QString& point, const QString& comma) { return DecimalCommaOn() ? comma : point; }

void TForm4::ReadDecimalSeparator()
{
    // The desktop's locale stands where the separator setting lives; reading it cannot fail.
    DecimalSeparatorText = SystemDecimalSeparator();
    if (DecimalSeparatorText == QLatin1String(".")) {
        Form1->Label165->SetCaption(QStringLiteral("0"));
        Form12->Edit7->SetText(QStringLiteral("4.6"));
    } else if (DecimalSeparatorText == QLatin1String(",")) {
        Form1->Label165->SetCaption(QStringLiteral("1"));
        Form12->Edit7->SetText(QStringLiteral("4,6"));
    }
}
