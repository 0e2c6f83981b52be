// Printing: the fit of the screenshot, the page header on an image at printer
// resolutions, the report's pages, and the print command answered through the
// dialog service, printing to PDF files.
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>

#include "app/form1.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/pdftext.h"
#include "output/print.h"

namespace {

using FormPrintHelper::PrintLine;
using FormPrintHelper::ReportItem;
using FormPrintHelper::TRect;

// Ties go towards positive infinity, not away from zero: -2.5 gives -2, where std::round would
// give -3.
TEST(PrintFit, RoundHalfUp)
{
    EXPECT_EQ(FormPrintHelper::RoundHalfUp(2.5), 3);
    EXPECT_EQ(FormPrintHelper::RoundHalfUp(-2.5), -2);
    EXPECT_EQ(FormPrintHelper::RoundHalfUp(2.49), 2);
}

// The smaller of the two scales wins and the spare room is halved. For 945 x 657 in 4500 x 6000
// the width decides: 4500 / 945 is about 4.762, the height becomes 3129, and (6000 - 3129) / 2 =
// 1435.5 is cut to 1435. Right and Bottom are Left and Top plus the size, so Bottom is 1435 + 3129
// = 4564. A side of zero or less, in the image or the area, gives the default rectangle.
TEST(PrintFit, KeepsTheAspectAndCentres)
{
    struct Case {
        int iw, ih, aw, ah;
        TRect r;
    };
    for (const Case& c :
         {Case{945, 657, 4500, 6000, {0, 1435, 4500, 4564}}, Case{945, 657, 6000, 3000, {842, 0, 5157, 3000}},
          Case{100, 50, 50, 50, {0, 12, 50, 37}},  // scaled down as well as up
          Case{945, 657, 0, 3000, {}}, Case{945, 657, 4500, -5, {}}, Case{0, 657, 4500, 6000, {}}}) {
        SCOPED_TRACE(testing::Message() << c.iw << "x" << c.ih << " in " << c.aw << "x" << c.ah);
        const TRect r = FormPrintHelper::FitRectKeepAspect(c.iw, c.ih, c.aw, c.ah);
        EXPECT_EQ(r.Left, c.r.Left);
        EXPECT_EQ(r.Top, c.r.Top);
        EXPECT_EQ(r.Right, c.r.Right);
        EXPECT_EQ(r.Bottom, c.r.Bottom);
    }
}

// Pairs are taken from the left and a single ampersand left over stays, which is why three and
// four both come out as two. The error code is padded to four hex digits, but a longer one is not
// cut.
TEST(PrintText, SectionAndFailureTexts)
{
    EXPECT_EQ(FormPrintHelper::SingleAmpersands("Bandwidth && Max Conductor Length"),
              "Bandwidth & Max Conductor Length");
    EXPECT_EQ(FormPrintHelper::SingleAmpersands("a&&&b"), "a&&b");
    EXPECT_EQ(FormPrintHelper::SingleAmpersands("a&&&&b"), "a&&b");
    EXPECT_EQ(FormPrintHelper::PrintDialogFailedText(0x1008), "Print dialog failed (CommDlgExtendedError=0x1008).");
    EXPECT_EQ(FormPrintHelper::PrintDialogFailedText(0xA), "Print dialog failed (CommDlgExtendedError=0x000A).");
    EXPECT_EQ(FormPrintHelper::PrintDialogFailedText(0x12345), "Print dialog failed (CommDlgExtendedError=0x12345).");
}

// The resolution is set in dots per metre, 300 dpi being 11811, because a painter on the image
// turns point sizes into pixels by it. Without it the header's fonts would not grow with dpi.
QImage Page(int dpi, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

// Half grey is the limit, so faint smoothing at the edge of a stroke does not count as ink.
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(PrintPage, HeaderSitsInsideTheMarginsWithItsRule)
{
    for (int dpi : {300, 600}) {
        SCOPED_TRACE(dpi);
        QImage image = Page(dpi, dpi * 8, dpi * 3);
        const int m = FormPrintHelper::MarginFor(image);
        // The margin is a quarter of an inch at both resolutions.
        EXPECT_EQ(m, dpi == 600 ? 150 : 75);
        int y = 0;
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            y = FormPrintHelper::DrawPageHeader(painter, "Quillon PCB Design Trellan",
                                                "Bandwidth & Max Conductor Length", image.width(), m,
                                                QDate(2026, 12, 12));
            // What is drawn after the header starts from the painter state left here, so the bold
            // title font and the thick pen of the rule must not leak out.
            EXPECT_EQ(painter.font().pointSize(), 8);
            EXPECT_FALSE(painter.font().bold());
            EXPECT_EQ(painter.pen().width(), 1);
        }
        // The 2-pixel rule runs from margin to margin, 14 pixels above the content.
        const int rule = y - 14;
        // A 2-pixel stroke at this height covers the rows rule - 1 and rule. The light checks at
        // rule + 2 and rule - 3 leave one row of slack on either side.
        EXPECT_TRUE(Dark(image, m, rule));
        EXPECT_TRUE(Dark(image, image.width() - m - 1, rule));
        EXPECT_TRUE(Dark(image, image.width() / 2, rule - 1));
        EXPECT_FALSE(Dark(image, image.width() / 2, rule + 2));
        EXPECT_FALSE(Dark(image, image.width() / 2, rule - 3));
        EXPECT_FALSE(Dark(image, m - 2, rule));
        // Nothing above or left of the margins.
        for (int x = 0; x < image.width(); x += 3)
            for (int yy = 0; yy < m; ++yy) ASSERT_FALSE(Dark(image, x, yy));
        // Here the column just left of the margin is not checked; the rule's end is only required
        // to be gone at m - 2.
        for (int yy = 0; yy < image.height(); yy += 3)
            for (int x = 0; x < m - 1; ++x) ASSERT_FALSE(Dark(image, x, yy));
        // The title's 12 points and the 8-point date line put the rule about 0.6 inch below the margin.
        EXPECT_NEAR(static_cast<double>(rule - m) / dpi, 0.58, 0.08);
    }
}

// ---- The report's pages --------------------------------------------------------

PrintLine Line(const char* group, const char* label, const char* value)
{
    PrintLine l;
    l.Group = QString::fromUtf8(group);
    l.Label = QString::fromUtf8(label);
    l.Value = QString::fromUtf8(value);
    return l;
}

// Ten device pixels per character.
int Width(const QString& s) { return static_cast<int>(s.size()) * 10; }

// Writes each item as page:x,y, then B if bold, then the text, so that a whole layout compares as
// one list. The text is filled in last, so a percent sign in it cannot be taken for a placeholder.
QStringList Items(const std::vector<ReportItem>& items)
{
    QStringList out;
    for (const ReportItem& i : items)
        out << QStringLiteral("%1:%2,%3%4 %5").arg(i.page).arg(i.x).arg(i.y).arg(i.bold ? "B" : "").arg(i.text);
    return out;
}

// A line fits while its top plus 40 stays within height - margin: 925 for the default height, 425
// for a height of 500. Text starts at 200 on the first page, as if below a header.
FormPrintHelper::ReportPage Sheet(int height = 1000)
{
    FormPrintHelper::ReportPage p;
    p.startY = 200;
    p.margin = 75;
    p.width = 1000;
    p.height = height;
    p.lineHeight = 40;
    return p;
}

// A heading adds a gap of 20 before itself, then each line takes 40: 200 + 20 = 220 for the
// heading, 260 for its first line, and 300 + 20 = 320 for the next heading. The line without a
// group gets no heading but still ends the group before it, so "Inputs" is headed again at 560. A
// colon or equals sign closing a label becomes a single colon, and a line without a label prints
// its value alone.
TEST(PrintReportLayout, HeadingsAtEveryGroupChange)
{
    const std::vector<PrintLine> lines = {Line("Inputs", "Width:", "10.0"), Line("Results", "Zo =", "50"),
                                          Line("Inputs", "Height", "5"), Line("", "", "N/A"),
                                          Line("Inputs", "Er", "4.6")};
    EXPECT_EQ(Items(FormPrintHelper::LayoutReport(lines, Sheet(), Width)),
              (QStringList{"0:75,220B Inputs", "0:99,260 Width: 10.0", "0:75,320B Results", "0:99,360 Zo: 50",
                           "0:75,420B Inputs", "0:99,460 Height: 5", "0:99,500 N/A", "0:75,560B Inputs",
                           "0:99,600 Er: 4.6"}));
}

// The notice stands at the margin, 75, not at the indent of 99 that report lines have, and without
// a heading's gap above it.
TEST(PrintReportLayout, NoLinesPrintsTheNotice)
{
    EXPECT_EQ(Items(FormPrintHelper::LayoutReport({}, Sheet(), Width)),
              QStringList{"0:75,200 (No printable field values on this tab.)"});
}

TEST(PrintReportLayout, ALineBelowTheBottomStartsTheNextPageAtTheMargin)
{
    // Bottom limit 425: lines at 200, 240, ... 360 fit (360 + 40 <= 425), 400 does not.
    std::vector<PrintLine> lines;
    // The byte array is a temporary that lives until the end of this statement; Line has copied
    // the digits into its own strings by then.
    for (int i = 0; i < 7; ++i) lines.push_back(Line("", "", QByteArray::number(i).constData()));
    const QStringList items = Items(FormPrintHelper::LayoutReport(lines, Sheet(500), Width));
    EXPECT_EQ(items, (QStringList{"0:99,200 0", "0:99,240 1", "0:99,280 2", "0:99,320 3", "0:99,360 4", "1:99,75 5",
                                  "1:99,115 6"}));
}

TEST(PrintReportLayout, LongLinesWrapAtTheSameIndent)
{
    // 826 pixels of room: 82 characters.
    const QString words = QString("word ").repeated(30).trimmed();
    const QString solid = QString("x").repeated(100);
    const auto items = FormPrintHelper::LayoutReport(
        {Line("", "Notes:", words.toUtf8().constData()), Line("", "", solid.toUtf8().constData())}, Sheet(), Width);
    // "Notes: " and the 149 characters of words make 156, hence two pieces; the 100 characters
    // without a blank split into 82 and 18.
    ASSERT_EQ(items.size(), 4u);
    QString joined;
    for (const ReportItem& i : items) {
        EXPECT_EQ(i.x, 99);
        EXPECT_LE(Width(i.text), 1000 - 75 - 99) << i.text.toStdString();
    }
    // The blank at the break belongs to neither piece, so putting one back must restore the line.
    EXPECT_EQ(items[0].text + " " + items[1].text, "Notes: " + words) << "broken at a blank";
    EXPECT_FALSE(items[0].text.endsWith(' '));
    EXPECT_EQ(items[2].text + items[3].text, solid) << "no blank: broken at the last character that fits";
    EXPECT_EQ(items[2].text.size(), 82);
    EXPECT_EQ(items[3].y - items[2].y, 40);
}

// 200 characters break into 82, 82 and 36. The bottom limit is 320 - 75 = 245, so the piece at 200
// fits, ending at 240, and the next would end at 280. It moves to page 1 at 75, and the last piece
// follows at 115.
TEST(PrintReportLayout, WrappedPiecesBreakPagesToo)
{
    const QString solid = QString("x").repeated(200);
    const auto items = FormPrintHelper::LayoutReport({Line("", "", solid.toUtf8().constData())}, Sheet(320), Width);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].page, 0);
    EXPECT_EQ(items[1].page, 1);
    EXPECT_EQ(items[1].y, 75);
    EXPECT_EQ(items[2].page, 1);
}

// ---- The print command ---------------------------------------------------------

class PrintCommandTest : public ProgramTest {
protected:
    // The form has to be started before its printer can be set up. Every job then goes into a PDF
    // in this test's own folder, at a fixed 300 dpi, so pixel sizes do not depend on the machine's
    // printers.
    void SetUp() override
    {
        ProgramTest::SetUp();
        StartOn(QString());
        QPrinter& printer = Form1->ProgramPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setOutputFileName(Pdf());
    }
    QString Pdf() const { return out.filePath("form.pdf"); }
    // A missing file reads as empty bytes, which makes Pages() zero; tests that mean "no file" ask
    // QFile::exists instead.
    QByteArray PdfBytes() const
    {
        QFile f(Pdf());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Page objects of the PDF (not the page tree).
    int Pages() const
    {
        // Latin-1 turns every byte into one character, so the binary streams in between cannot
        // upset the search.
        return static_cast<int>(
            QString::fromLatin1(PdfBytes()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }
    // Only reads the records. Said() and ExpectOnlyMessages() forget them, so calls to this and to
    // Texts() belong before those.
    std::vector<DialogKind> Kinds() const
    {
        std::vector<DialogKind> k;
        for (const auto& r : dialogs->records) k.push_back(r.kind);
        return k;
    }
    // The questions and messages shown since the last look, without the print dialogs; then forgets them.
    QStringList Said()
    {
        QStringList said;
        for (const QString& text : TakeMessages())
            if (!text.isEmpty()) said << text;
        return said;
    }
    // The one argument fills both places, the heading and the sentence.
    static QString ModeQuestion(const QString& section)
    {
        return QStringLiteral("Print: %1\nChoose how to print \"%1\". Only this section is printed, not the others.")
            .arg(section);
    }
    // Each test gets a new fixture and so a new folder, which is deleted with it: no PDF carries
    // over from another test.
    QTemporaryDir out;
};

TEST_F(PrintCommandTest, ModeQuestionNamesTheSectionWithOneAmpersand)
{
    Form1->SwitchCalculator(Calculator::Bandwidth, nullptr);
    // Switching must not say anything; this also clears the records, so the count below covers the
    // click alone.
    ExpectOnlyMessages();
    // Answers are queued before the click, because the click returns only after the dialogs have
    // been answered.
    dialogs->answers.push_back(mrCancel);
    Form1->Button2->Click();
    ASSERT_EQ(dialogs->records.size(), 1u);
    EXPECT_EQ(dialogs->records[0].caption, "Quillon PCB Trellan - Print");
    EXPECT_EQ(Said(), QStringList{"Print: Bandwidth & Max Conductor Length\nChoose how to print \"Bandwidth & Max "
                                  "Conductor Length\". Only this section is printed, not the others."});
    EXPECT_FALSE(QFile::exists(Pdf())) << "cancelled: no print dialog, no job";
}

TEST_F(PrintCommandTest, CancelledPrintDialogPrintsAndShowsNothing)
{
    // The choice of how to print and the print dialog draw on separate queues. Here the first is
    // answered and the second cancelled, so both dialogs must appear, in that order, and no job
    // may follow.
    dialogs->answers.push_back(FormPrintHelper::kTextReportButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Cancelled);
    User::ChooseMenu("Print1");
    EXPECT_EQ(Kinds(), (std::vector<DialogKind>{DialogKind::Choice, DialogKind::Print}));
    EXPECT_EQ(Said(), QStringList{ModeQuestion("Via Properties")});
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintCommandTest, PrintDialogFailuresAreReported)
{
    dialogs->answers.push_back(FormPrintHelper::kScreenshotButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Failed);
    Form1->Button2->Click();
    // The code 0x100B comes with the scripted Failed outcome; the text must show it in the padded
    // form checked above.
    EXPECT_EQ(dialogs->Texts(DialogKind::Message), QStringList{"Print dialog failed (CommDlgExtendedError=0x100B)."});
    ExpectOnlyMessages({ModeQuestion("Via Properties"), "Print dialog failed (CommDlgExtendedError=0x100B)."});

    // A file printer without a file cannot print.
    Form1->ProgramPrinter().setOutputFileName(QString());
    // This time the dialog itself succeeds, so the complaint can come only from checking the
    // printer afterwards.
    dialogs->answers.push_back(FormPrintHelper::kScreenshotButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
    Form1->Button2->Click();
    EXPECT_EQ(Said(), (QStringList{ModeQuestion("Via Properties"),
                                   "Could not apply the selected printer settings. "
                                   "Please try again, or pick a different printer."}));
}

TEST_F(PrintCommandTest, ScreenshotAndReportPrintToTheChosenPrinter)
{
    for (int button : {FormPrintHelper::kScreenshotButton, FormPrintHelper::kTextReportButton}) {
        SCOPED_TRACE(button);
        // Without this the second round could pass on the PDF left by the first.
        QFile::remove(Pdf());
        dialogs->answers.push_back(button);
        dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
        Form1->Button2->Click();
        EXPECT_TRUE(dialogs->Texts(DialogKind::Message).isEmpty());
        EXPECT_EQ(dialogs->Texts(DialogKind::Choice),
                  QStringList{"Print: Via Properties\nChoose how to print \"Via Properties\". "
                              "Only this section is printed, not the others."});
        ExpectOnlyMessages({ModeQuestion("Via Properties")});
        EXPECT_TRUE(PdfBytes().startsWith("%PDF"));
        EXPECT_EQ(Pages(), 1);
    }
}

// The address is compared as well as the result: set-up changes the printer object in place, so a
// job sees those choices only if it uses that same object. The file name given in SetUp must
// survive both dialogs.
TEST_F(PrintCommandTest, PrinterSetupAndPrintingShareOnePrinter)
{
    User::ChooseMenu("PrinterSetup1");
    QPrinter* chosen = &Form1->ProgramPrinter();
    dialogs->answers.push_back(FormPrintHelper::kScreenshotButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
    Form1->Button2->Click();
    EXPECT_EQ(&Form1->ProgramPrinter(), chosen);
    EXPECT_EQ(Said(), QStringList{ModeQuestion("Via Properties")});
    EXPECT_TRUE(QFile::exists(Pdf())) << "printed where the set-up left the printer";
}

// When the dialog with named buttons fails, a plain question takes its place: Yes means the
// screenshot, No the text report, and Cancel ends the command. The print dialog follows the first
// two just as it does otherwise.
TEST_F(PrintCommandTest, FallbackQuestionWhenTheTaskDialogCannotBeShown)
{
    dialogs->taskDialogFails = true;
    dialogs->answers.push_back(mrNo);  // Text Report
    dialogs->printAnswers.push_back(PrintDialogOutcome::Cancelled);
    Form1->Button2->Click();
    ASSERT_EQ(dialogs->records.size(), 2u);
    EXPECT_EQ(dialogs->records[0].kind, DialogKind::Question);
    const QString question =
        "Print the \"Via Properties\" tab.\n\nYes  = Screenshot (current view)\n"
        "No   = Text Report (field values)";
    EXPECT_EQ(dialogs->records[0].text, question);
    EXPECT_EQ(dialogs->records[1].kind, DialogKind::Print);
    ExpectOnlyMessages({question});

    // The failure flag is still set, so this click gets the plain question too. The records were
    // cleared just above, and a lone Question therefore proves that no print dialog followed the
    // cancel.
    dialogs->answers.push_back(mrCancel);
    Form1->Button2->Click();
    EXPECT_EQ(Kinds(), std::vector<DialogKind>{DialogKind::Question});
    EXPECT_EQ(Said(), QStringList{question});
}

TEST_F(PrintCommandTest, TooSmallAPageAbortsTheJob)
{
    QPrinter& printer = Form1->ProgramPrinter();
    // Margins of 1 mm leave 28 mm, about 331 pixels at 300 dpi. Quarter-inch margins of 75 on two
    // sides bring that down to 181, and the header as measured above needs about that much by
    // itself.
    printer.setPageSize(QPageSize(QSizeF(30, 30), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    {
        // Starting a PDF job would overwrite this file, so its text surviving shows that the size
        // is checked before the job begins. The block closes the file, which writes the text out
        // before the print.
        QFile earlier(Pdf());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier print");
    }
    dialogs->answers.push_back(FormPrintHelper::kScreenshotButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
    Form1->Button2->Click();
    EXPECT_EQ(dialogs->Texts(DialogKind::Message),
              QStringList{"Print failed: Printable area is too small for this form."});
    EXPECT_EQ(PdfBytes(), "an earlier print") << "nothing printed, not even the page header";
    ExpectOnlyMessages({ModeQuestion("Via Properties"), "Print failed: Printable area is too small for this form."});

    // A page large enough takes the same job whole.
    printer.setPageSize(QPageSize(QSizeF(150, 150), QPageSize::Millimeter));
    // The printer and its file are unchanged apart from the page size. The one page counted below
    // must come from the new job, as the earlier text contains no page object.
    dialogs->answers.push_back(FormPrintHelper::kScreenshotButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
    Form1->Button2->Click();
    EXPECT_EQ(Said(), QStringList{ModeQuestion("Via Properties")});
    EXPECT_EQ(Pages(), 1);
}

TEST_F(PrintCommandTest, TheTextReportNamesEveryPadstackResult)
{
    // Each result's caption stands on its right; the caption above heads the rows below it.
    Form1->SwitchCalculator(Calculator::Padstack, nullptr);
    Form1->move(0, 0);
    // Lets the form handle the events queued by the switch and the move before the report reads
    // it.
    QApplication::processEvents();
    // Prints one text report from the form's present state and returns its texts. The old PDF goes
    // first, so a job that wrote nothing yields an empty list and not the previous report.
    auto print = [&] {
        QFile::remove(Pdf());
        dialogs->answers.push_back(FormPrintHelper::kTextReportButton);
        dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
        Form1->Button2->Click();
        EXPECT_TRUE(dialogs->Texts(DialogKind::Message).isEmpty());
        ExpectOnlyMessages({ModeQuestion("Padstack Calculator")});
        return PdfTexts(PdfBytes());
    };
    QStringList texts = print();
    const QStringList results = {
        "External Layers",       "Pad Diameter: 56.00 mils",   "Internal Signal Layers",     "Pad Diameter: 56.00 mils",
        "Internal Plane Layers", "Outer Diameter: 80.00 mils", "Inner Diameter: 56.00 mils", "Spoke Width: 10 mils"};
    // The results are compared as one unbroken run from the first heading. "Pad Diameter: 56.00
    // mils" occurs twice, and only its place after the right heading tells the external layers
    // from the internal ones.
    const qsizetype first = texts.indexOf(results.first());
    ASSERT_GE(first, 0) << texts.join('\n').toStdString();
    EXPECT_EQ(texts.mid(first, results.size()), results);
    EXPECT_TRUE(texts.contains("Annular Ring: 12 mils")) << texts.join('\n').toStdString();

    // A non-plated hole greys out the annular ring and isolation boxes, and their units with them.
    User::ClickRadioItem(Form1->RadioGroup7, 1);
    QApplication::processEvents();
    texts = print();
    // Makes sure there is a report at all; the loop below would pass on an empty list.
    EXPECT_TRUE(texts.contains("Hole Diameter: 32 mils")) << texts.join('\n').toStdString();
    for (const QString& t : texts) {
        EXPECT_FALSE(t.startsWith("Annular Ring") || t.startsWith("Isolation Width")) << t.toStdString();
        // Catches a unit printed on its own after its greyed-out value was left out.
        EXPECT_FALSE(t.endsWith(": mils")) << t.toStdString();
    }
}

TEST_F(PrintCommandTest, ALongReportGoesOnToMorePages)
{
    QPrinter& printer = Form1->ProgramPrinter();
    // With 5 mm margins the page has 50 mm of height, about 591 pixels at 300 dpi, too little for
    // this calculator's fields below the header. Unlike the screenshot, which needs its whole area
    // on one page, the report may go on to another.
    printer.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    Form1->SwitchCalculator(Calculator::ConductorProperties, nullptr);
    Form1->move(0, 0);
    QApplication::processEvents();
    dialogs->answers.push_back(FormPrintHelper::kTextReportButton);
    dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
    Form1->Button2->Click();
    EXPECT_EQ(Said(), QStringList{ModeQuestion("Conductor Properties")});
    EXPECT_GT(Pages(), 1);
}

}  // namespace
