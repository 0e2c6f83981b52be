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

QString ResultNumber(double value)
{
    QString text = FloatToStr(value);  // the user's separator: a point or a comma in the decided modes
    if (!DecimalCommaOn()) text.replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
    return text;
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

QString Twin(const QString& point)
{
    QString text = point;
    return DecimalCommaOn() ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
}

QString DecimalText(const QString& point)
{
    if (DecimalCommaOff()) return point;
    // The conversion reads the separator it was set up with; in the comma mode that is the comma.
    const QChar separator = DecimalCommaOn() ? QLatin1Char(',') : FormatSettings.DecimalSeparator;
    QString text = point;
    return text.replace(QLatin1Char('.'), separator);
}

QString DecimalText(const char* point) { return DecimalText(QString::fromLatin1(point)); }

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
