#pragma once
// Printing the calculator the main window shows: the mode question, the
// printer (one printer kept for the run, shared with "Printer Setup"), the page
// header, the screenshot and the text report.

#include <QDate>
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "output/printreport.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;
class TStatusBar;
class TTabControl;

namespace FormPrintHelper {

enum PrintMode { Screenshot = 0, TextReport = 1, Cancelled = 2 };
constexpr int kScreenshotButton = 100;
constexpr int kTextReportButton = 101;

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

int RoundHalfUp(double x);
TRect FitRectKeepAspect(int imageWidth, int imageHeight, int areaWidth, int areaHeight);
// A quarter inch at the device's resolution.
int MarginFor(const QPaintDevice& device);

// Every "&&" becomes "&", left to right.
QString SingleAmpersands(const QString& text);
// The selected tab's caption, or "(current section)".
QString SectionName(const TTabControl* tabs);
QString PrintDialogFailedText(unsigned code);

// Fonts of the printed page: metric twins of the classic sans and fixed-pitch faces.
QFont HeaderFont(int pointSize, bool bold);
QFont ReportFont(bool bold);

// Draws title, section, date and the rule; returns where content starts. Leaves an 8 pt regular font.
int DrawPageHeader(QPainter& painter, const QString& title, const QString& section, int pageWidth, int margin,
                   const QDate& date = QDate::currentDate());

// One piece of report text on a page.
struct ReportItem {
    int page = 0;
    int x = 0;
    int y = 0;
    QString text;
    bool bold = false;
};

struct ReportPage {
    int startY = 0;  // below the header on the first page
    int margin = 0;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
};

// Places the report's lines on pages: headings at group changes and for lines marked as headings,
// lines that do not fit the width wrapped at a blank (or at the last character that fits), a new
// page at the bottom limit.
std::vector<ReportItem> LayoutReport(const std::vector<PrintLine>& lines, const ReportPage& page,
                                     const std::function<int(const QString&)>& textWidth);

// Each prints one job; they throw Exception on failure, after aborting the job.
void PrintScreenshot(QWidget* panel, const QString& title, const QString& section, QPrinter& printer);
// The report also carries the warnings of the window's status bar (none without one) that mark
// values on the panel.
void PrintTextReport(QWidget* panel, const QString& title, const QString& section, QPrinter& printer,
                     const TStatusBar* status = nullptr);

int AskPrintMode(QWidget* owner, const QString& section);
bool ChoosePrinter(QWidget* window, QPrinter& printer);
void PrintCurrentSection(QWidget* window, TTabControl* tabs, QWidget* panel, QPrinter& printer,
                         const TStatusBar* status = nullptr);

}  // namespace FormPrintHelper
