#include "settings/decimalcomma.h"

#include "app/form1.h"
#include "settings/splash.h"

QString DecimalSeparatorText;

bool DecimalCommaOn() { return Form1 && Form1->Label165->Caption() == QLatin1String("1"); }

bool DecimalCommaOff() { return Form1 && Form1->Label165->Caption() == QLatin1String("0"); }

QString ResultText(const QString& formatted)
{
    if (!DecimalCommaOn()) return formatted;
    // The rule is for the number: a point right after a digit. A unit's point ("Sq.mils")
    // has none before it, and neither has anything after "+INF" or "-NAN".
    QString shown = formatted;
    for (qsizetype i = 1; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('.') && shown[i - 1].isDigit()) {
            shown[i] = QLatin1Char(',');
            break;
        }
    }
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

QString DecimalText(const char* point, const char* comma, double value)
{
    if (DecimalCommaOn()) return QString::fromLatin1(comma);
    if (DecimalCommaOff()) return QString::fromLatin1(point);
    return FloatToStr(value);
}

void TForm4::ReadDecimalSeparator()
{
    // The desktop's locale stands where the separator setting lives; reading it cannot fail.
    DecimalSeparatorText = SystemDecimalSeparator();
    if (DecimalSeparatorText == QLatin1String(".")) {
        Form1->Label165->SetCaption(QStringLiteral("0"));
    } else if (DecimalSeparatorText == QLatin1String(",")) {
        Form1->Label165->SetCaption(QStringLiteral("1"));
    }
}
