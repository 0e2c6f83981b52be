/*
 * Prints the section shown on the current tab, as a picture of its panel or as a text list of its
 * fields. PrintCurrentSection leads: it asks for the kind of print, then for the printer, and
 * calls PrintScreenshot or PrintTextReport. Both gather their content first and then draw through
 * InJob, which runs the same drawing code on a scratch file and again on the chosen printer. A
 * failure while drawing travels up as an exception and is shown as a message. The printer object
 * belongs to the main window and is used again for later prints.
 */
#include "output/print.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cmath>

#include "app/form1.h"
#include "gui/application.h"
#include "gui/events.h"
#include "gui/tabcontrol.h"

namespace FormPrintHelper {

namespace {

const QString kCaption = QStringLiteral("Quillon PCB Trellan - Print");
const QString kCannotStartJob = QStringLiteral("The printer could not start the print job.");
// The print dialog's "printer not found" failure: the only way Qt's dialog fails is an unusable printer.
constexpr unsigned kPrinterNotFound = 0x100B;

// QPainter places a text by its baseline, so the ascent is added to y. The metrics are taken for
// the painter's device, since the same point size covers more pixels at a higher resolution.
void DrawTextAt(QPainter& painter, int x, int y, const QString& text)
{
    // Texts are placed by their top-left corner.
    painter.drawText(x, y + QFontMetrics(painter.font(), painter.device()).ascent(), text);
}

int TextHeight(const QFont& font, QPaintDevice* device, const QString&) { return QFontMetrics(font, device).height(); }

// The printable area of the printer in device pixels.
QRect PrintableArea(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()); }

// Draws one job with body(painter, device) on the device; a failure ends the job and goes on.
template <class Body>
void DrawJob(QPrinter& device, Body& body)
{
    // The job is aborted before the painter ends, because ending it would complete the job. The
    // exception is passed on, so a failed rehearsal keeps InJob from reaching the real printer.
    QPainter painter;
    if (!painter.begin(&device)) throw Exception(kCannotStartJob);
    try {
        body(painter, device);
    } catch (...) {
        device.abort();
        painter.end();
        throw;
    }
    painter.end();
}

// Qt cannot take back a job once begun: its file and system printers print whatever was drawn
// before a failure. So the job is first drawn on a scratch file with the same page and
// resolution, and only a job that draws there whole goes to the chosen printer; a failure
// prints nothing and leaves a chosen file as it was.
template <class Body>
void InJob(QPrinter& printer, Body body)
{
    {
        // Declared before the rehearsal printer, so it is destroyed after it: the scratch file is
        // finished with before its folder is removed.
        QTemporaryDir scratchDir;
        if (!scratchDir.isValid()) throw Exception(kCannotStartJob);
        QPrinter rehearsal(QPrinter::ScreenResolution);
        rehearsal.setOutputFormat(QPrinter::PdfFormat);
        rehearsal.setOutputFileName(scratchDir.filePath(QStringLiteral("rehearsal.pdf")));
        // Margins, font sizes and page breaks all follow from the resolution and the page layout,
        // so both must match the chosen printer for the rehearsal to meet the same limits.
        rehearsal.setResolution(printer.resolution());
        rehearsal.setPageLayout(printer.pageLayout());
        DrawJob(rehearsal, body);
    }
    // The body runs a second time here, so it must leave the data it captured unchanged.
    DrawJob(printer, body);
}

}  // namespace

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int RoundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// The smaller of the two scales is used, so the whole image fits, and small images are enlarged. A
// 400 x 200 image in a 1000 x 800 area has scales 2.5 and 4; it becomes 1000 x 500 with Left 0 and
// Top 150. The result is relative to the area, so the caller adds the area's own corner. A size of
// zero or less gives a default rectangle.
TRect FitRectKeepAspect(int imageWidth, int imageHeight, int areaWidth, int areaHeight)
{
    if (imageWidth <= 0 || imageHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
    const double s =
        std::min(static_cast<double>(areaWidth) / imageWidth, static_cast<double>(areaHeight) / imageHeight);
    const int w = RoundHalfUp(imageWidth * s);
    const int h = RoundHalfUp(imageHeight * s);
    TRect r;
    r.Left = (areaWidth - w) / 2;
    r.Top = (areaHeight - h) / 2;
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;
    return r;
}

// A quarter of an inch in the device's own pixels: 150 at 600 dots per inch.
int MarginFor(const QPaintDevice& device) { return device.logicalDpiY() / 4; }

// A tab caption writes "&&" for a visible "&". Each pair becomes one, so "R&&D" gives "R&D" and
// "&&&&" gives "&&"; a lone "&" stays.
QString SingleAmpersands(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == QLatin1Char('&') && i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) ++i;
    }
    return out;
}

// The index is checked against the tab list, so no selection (-1) gives the placeholder and not a
// read outside the list.
QString SectionName(const TTabControl* tabs)
{
    const int i = tabs->TabIndex();
    if (i < 0 || i >= tabs->Tabs().size()) return QStringLiteral("(current section)");
    return SingleAmpersands(tabs->Tabs().at(i));
}

// The code is padded to four upper-case hexadecimal digits: 0x2A is shown as 0x002A.
QString PrintDialogFailedText(unsigned code)
{
    return QStringLiteral("Print dialog failed (CommDlgExtendedError=0x%1).")
        .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// The style hint steers the choice of a substitute where the named font is not installed.
QFont HeaderFont(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"), pointSize);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    return f;
}

// PrintTextReport measures with the regular face only and uses those widths for bold headings as
// well. That holds as long as both faces have the same character width, so a proportional font
// must not be put here.
QFont ReportFont(bool bold)
{
    QFont f(QStringLiteral("Liberation Mono"), 9);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setBold(bold);
    return f;
}

// Returns the y where the content may start, 14 pixels below the rule. With a margin of 100 and
// text heights of 50, 45 and 35, the section stands at 156, the date at 205 and the rule at 250,
// and 264 is returned. The painter keeps the date's small font, so the caller sets its own before
// drawing text.
int DrawPageHeader(QPainter& painter, const QString& title, const QString& section, int pageWidth, int margin,
                   const QDate& date)
{
    const int m = margin;
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(HeaderFont(12, true));
    DrawTextAt(painter, m, m, title);
    const int h1 = TextHeight(painter.font(), painter.device(), title);

    painter.setFont(HeaderFont(11, true));
    DrawTextAt(painter, m, m + h1 + 6, section);
    const int h2 = TextHeight(painter.font(), painter.device(), section);

    painter.setFont(HeaderFont(8, false));
    DrawTextAt(painter, m, m + h1 + h2 + 10,
               QStringLiteral("Date: ") + QLocale::system().toString(date, QLocale::ShortFormat));
    const int h3 = TextHeight(painter.font(), painter.device(), QStringLiteral("Date"));

    const int y = m + h1 + h2 + h3 + 20;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(m, y, pageWidth - m, y);
    painter.setPen(QPen(Qt::black, 1));
    return y + 14;
}

namespace {

// Pieces of a text no wider than the width: broken at the last blank that fits, else at the last character.
QStringList Wrapped(const QString& text, int width, const std::function<int(const QString&)>& textWidth)
{
    // With a width of 10 characters, "Trace width 12 mm" becomes "Trace", "width 12" and "mm". The
    // rest is added after the loop, so an empty text still gives one empty piece.
    QStringList pieces;
    QString rest = text;
    while (textWidth(rest) > width && rest.size() > 1) {
        // Starts at 1, so that each round takes at least one character and the loop ends even
        // where the width is too small for any.
        qsizetype fit = 1;
        while (fit < rest.size() && textWidth(rest.left(fit + 1)) <= width) ++fit;
        // One character past the fit is searched too: a blank right behind a word that just fills
        // the width lets the word stay whole.
        const qsizetype blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
        // A blank at 0 does not count, as breaking there would give an empty piece. The blank
        // broken at is dropped.
        if (blank > 0) {
            pieces << rest.left(blank);
            rest = rest.mid(blank + 1);
        } else {
            pieces << rest.left(fit);
            rest = rest.mid(fit);
        }
    }
    pieces << rest;
    return pieces;
}

}  // namespace

// Works out positions only and draws nothing; text is measured through textWidth. Items come out
// in reading order with page numbers that never fall, which PrintTextReport relies on when it
// starts new pages.
std::vector<ReportItem> LayoutReport(const std::vector<PrintLine>& lines, const ReportPage& page,
                                     const std::function<int(const QString&)>& textWidth)
{
    std::vector<ReportItem> items;
    const int m = page.margin;
    const int bottom = page.height - m;
    const int lh = page.lineHeight;
    const int indent = m + 24;
    // With a page width of 1000 and a margin of 50, values start at 74 and have 876 pixels.
    // Headings start at the margin and have 900.
    const int width = page.width - m - indent;
    int sheet = 0;
    int y = page.startY;
    if (lines.empty()) {
        items.push_back({0, m, y, QStringLiteral("(No printable field values on this tab.)"), false});
        return items;
    }
    // Called before a piece is placed. With a height of 1000, a margin of 50 and lines of 20, a
    // piece at 930 still fits and one at 931 goes to the next page. Later pages start at the top
    // margin, since only the first carries the header.
    auto room = [&] {
        if (y + lh > bottom) {
            ++sheet;
            y = m;
        }
    };
    // Starts empty, so lines without a group at the top get no heading. A line without a group
    // also resets it, so a group that resumes after such a line gets its heading again.
    QString group;
    for (const PrintLine& line : lines) {
        if (line.Group != group) {
            group = line.Group;
            if (!group.isEmpty()) {
                room();
                y += lh / 2;
                items.push_back({sheet, m, y, group, true});
                y += lh;
            }
        }
        if (line.Heading) {
            // A caption heading rows of its box looks like the box's own heading.
            room();
            y += lh / 2;
            for (const QString& piece : Wrapped(LineText(line), page.width - 2 * m, textWidth)) {
                room();
                items.push_back({sheet, m, y, piece, true});
                y += lh;
            }
            continue;
        }
        for (const QString& piece : Wrapped(LineText(line), width, textWidth)) {
            room();
            items.push_back({sheet, indent, y, piece, false});
            y += lh;
        }
    }
    return items;
}

void PrintScreenshot(QWidget* panel, const QString& title, const QString& section, QPrinter& printer)
{
    // Captured before the job, while the window shows the calculator.
    const QPixmap shot = panel->grab();
    InJob(printer, [&](QPainter& painter, QPrinter& device) {
        const int m = MarginFor(device);
        const QRect page = PrintableArea(device);
        const int y0 = DrawPageHeader(painter, title, section, page.width(), m);
        const TRect r = FitRectKeepAspect(shot.width(), shot.height(), page.width() - 2 * m, page.height() - y0 - m);
        // Header and margins can use up a small page. The error is raised during the rehearsal,
        // before anything is sent to the chosen printer.
        if (r.Width() <= 0 || r.Height() <= 0)
            throw Exception(QStringLiteral("Printable area is too small for this form."));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(QRect(m + r.Left, y0 + r.Top, r.Width(), r.Height()), shot);
    });
}

void PrintTextReport(QWidget* panel, const QString& title, const QString& section, QPrinter& printer,
                     const TStatusBar* status)
{
    // Built once before the job, so the rehearsal and the real print show the same values. Without
    // a status bar the list of warnings is empty.
    const std::vector<PrintLine> lines =
        BuildPrintLines(panel, status ? StatusBarWarnings(*status) : std::vector<MarkedWarning>());
    InJob(printer, [&](QPainter& painter, QPrinter& device) {
        ReportPage page;
        page.margin = MarginFor(device);
        const QRect area = PrintableArea(device);
        page.width = area.width();
        page.height = area.height();
        page.startY = DrawPageHeader(painter, title, section, page.width, page.margin);
        // Measured for the device drawn on, so the widths are in the same pixels as the page size.
        const QFontMetrics metrics(ReportFont(false), &device);
        page.lineHeight = metrics.height() + 3;
        const auto items = LayoutReport(lines, page, [&](const QString& s) { return metrics.horizontalAdvance(s); });
        int sheet = 0;
        for (const ReportItem& item : items) {
            if (item.page != sheet) {
                if (!device.newPage()) throw Exception(QStringLiteral("The printer could not start a new page."));
                sheet = item.page;
            }
            painter.setFont(ReportFont(item.bold));
            DrawTextAt(painter, item.x, item.y, item.text);
        }
    });
}

int AskPrintMode(QWidget*, const QString& section)
{
    const QString quoted = QLatin1Char('"') + section + QLatin1Char('"');
    try {
        const int code = Application->Dialogs().TaskDialog(
            kCaption, QStringLiteral("Print: ") + section,
            QStringLiteral("Choose how to print ") + quoted +
                QStringLiteral(". Only this section is printed, not the others."),
            {{QStringLiteral("Screenshot"),
              QStringLiteral("Print the current on-screen view of this tab as an image (what you see)."),
              kScreenshotButton},
             {QStringLiteral("Text Report"),
              QStringLiteral("List this tab's field labels and values as plain text (one value per line)."),
              kTextReportButton}});
        // Any other code, such as that of a closed dialog, counts as cancelled.
        return code == kScreenshotButton ? Screenshot : code == kTextReportButton ? TextReport : Cancelled;
    } catch (...) {
        // Asks the same question in a plain message box when the task dialog throws: Yes stands
        // for the screenshot, No for the text report.
        const int answer = MessageDlg(QStringLiteral("Print the ") + quoted +
                                          QStringLiteral(" tab.\n\nYes  = Screenshot (current view)\n"
                                                         "No   = Text Report (field values)"),
                                      TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
        return answer == mrYes ? Screenshot : answer == mrNo ? TextReport : Cancelled;
    }
}

bool ChoosePrinter(QWidget*, QPrinter& printer)
{
    // Without any printer installed the dialog opens on printing to a file.
    if (printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer object outlives a print, so a copy count chosen last time is set back to 1.
    printer.setCopyCount(1);
    switch (Application->Dialogs().PrintDialog(printer)) {
    case PrintDialogOutcome::Cancelled: return false;
    case PrintDialogOutcome::Failed: ShowMessage(PrintDialogFailedText(kPrinterNotFound)); return false;
    case PrintDialogOutcome::Confirmed: break;
    }
    // Asked after the dialog, which may have changed the output format. Printing to a file without
    // a file name is refused like an invalid printer.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!printer.isValid() || (toFile && printer.outputFileName().isEmpty())) {
        ShowMessage(QStringLiteral(
            "Could not apply the selected printer settings. Please try again, or pick a different printer."));
        return false;
    }
    return true;
}

void PrintCurrentSection(QWidget* window, TTabControl* tabs, QWidget* panel, QPrinter& printer,
                         const TStatusBar* status)
{
    if (!window || !tabs || !panel) return;
    const QString section = SectionName(tabs);
    const int mode = AskPrintMode(window, section);
    if (mode == Cancelled) return;
    if (!ChoosePrinter(window, printer)) return;
    const QString title = window->windowTitle();
    // Only an Exception becomes a message here; other kinds go on to the caller, as does whatever
    // the two questions above throw.
    try {
        if (mode == TextReport) {
            PrintTextReport(panel, title, section, printer, status);
        } else {
            PrintScreenshot(panel, title, section, printer);
        }
    } catch (const Exception& e) {
        ShowMessage(QStringLiteral("Print failed: ") + e.Message());
    }
}

}  // namespace FormPrintHelper

// The same object is returned each time, so settings made for one print are still there at the
// next.
QPrinter& TForm1::ProgramPrinter()
{
    // Made on first use: asking the print system for its printers is slow and most runs never print.
    if (!printer_) printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TForm1::SetUpPrinting()
{
    // Component, event, handler.
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    // The main menu must hold an item named "Print1", as the result is used at once. The button
    // and the item are enabled last, when their handlers are in place.
    TMenuItem* print = MainMenu1->Find(QStringLiteral("Print1"));
    print->OnClick = [this](TObject* s) { Print1Click(s); };
    Button2->SetEnabled(true);
    print->setEnabled(true);
}

void TForm1::Button2Click(TObject*)
{
    FormPrintHelper::PrintCurrentSection(this, TabControl1, Panel1, ProgramPrinter(), StatusBar1);
}

void TForm1::Print1Click(TObject* Sender) { Button2Click(Sender); }
