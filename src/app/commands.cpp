// Menu and button commands of the main window: leaving the program, the other
// windows, pages and documents through the shell, the outside tools.
#include <QCoreApplication>
#include <QVariant>

#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "gui/application.h"
#include "gui/shell.h"
#include "output/about.h"
#include "output/edaresources.h"
#include "output/exportbuffer.h"
#include "output/references.h"
#include "settings/installer.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

// The maker's pages behind the controls that open one: control name, path on the maker's site.
struct WebLink {
    const char* control;
    const char* path;
};

constexpr WebLink kWebLinks[] = {
    {"HelpTopics1", "/pcb-trellan/help"},
    {"SendFeedbackToQuillonPCBDesignInc1", "/pcb-trellan/feedback"},
    {"ContactQuillonPCBDesignInc1", "/contact"},
    {"PCBDesignServices1", "/services/pcb-design"},
    {"ElectronicEngineeringServices1", "/services/electronic-engineering"},
    {"SoftwareDevelopmentServices1", "/services/software-development"},
    {"ConsultingServices1", "/services/consulting"},
    {"RFEngineeringServices1", "/services/rf-engineering"},
    {"PCBAssemblyServices1", "/services/pcb-assembly"},
    {"PCBManufacturingServices1", "/services/pcb-manufacturing"},
    {"FollowQuillonPCBDesignonFacebook1", "/follow/facebook"},
    {"FollowQuillonPCBDesignonLinkedIn3", "/follow/x"},
    {"FollowQuillonPCBDesignonLinkedIn1", "/follow/linkedin"},
    {"FollowQuillonPCBDesignonLinkedIn2", "/follow/youtube"},
    {"About2", "/about"},
    {"Image6", "/"},
    {"Image43", "/follow/facebook"},
    {"Image77", "/follow/instagram"},
    {"Image44", "/follow/linkedin"},
    {"Image55", "/follow/x"},
    {"Image57", "/follow/youtube"},
};

using Command = void (TForm1::*)(TObject*);

struct MenuBinding {
    const char* item;
    Command handler;
};

constexpr MenuBinding kMenuBindings[] = {
    {"PrinterSetup1", &TForm1::PrinterSetup1Click},
    {"Export1", &TForm1::Export1Click},
    {"Import1", &TForm1::Import1Click},
    {"Exit1", &TForm1::Exit1Click},
    {"Crosstalk1", &TForm1::Crosstalk1Click},
    {"Calculator1", &TForm1::Calculator1Click},
    {"ASCIIEditor1", &TForm1::ASCIIEditor1Click},
    {"CopperWeight1", &TForm1::CopperWeight1Click},
    {"Resources2", &TForm1::Resources2Click},
    {"HelpTopics1", &TForm1::HelpTopics1Click},
    {"Disclaimer1", &TForm1::Disclaimer1Click},
    {"References1", &TForm1::References1Click},
    {"About1", &TForm1::About1Click},
    {"EULA1", &TForm1::EULA1Click},
    {"ReinstallRegistryKeys1", &TForm1::ReinstallRegistryKeys1Click},
    {"SendFeedbackToQuillonPCBDesignInc1", &TForm1::SendFeedbackToQuillonPCBDesignInc1Click},
};

// Exit and close store the two temperature texts as they stand. A store that
// cannot be written is reported and the program still ends: keeping the user
// in a program they asked to leave would not save the values either.
void StoreTemperatures(TForm1* form)
{
    TempRiseSetting = form->Edit1->Text();
    AmbientTempSetting = form->Edit2->Text();
    try {
        StoreSettingsOrThrow(QStringLiteral("Temperature_R"), TempRiseSetting, QStringLiteral("Temperature_A"),
                             AmbientTempSetting);
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
}

// A non-modal show that brings the window to the front.
void ShowInFront(TForm* window)
{
    // Showing a hidden window puts it in front already.
    const bool wasVisible = window->isVisible();
    window->Show();
    if (wasVisible) window->raise();
    window->activateWindow();
}

// The windows that disable the main window enable it again when they go away.
// Their classes are not ours, so the handler is added on first use (they are
// created after the main window) and keeps whatever hide handler they have.
void ShowWithMainWindowDisabled(TForm1* main, TForm* window)
{
    static const char* const kHooked = "reenablesMainWindow";
    if (!window->property(kHooked).toBool()) {
        window->setProperty(kHooked, true);
        TNotifyEvent previous = window->OnHide;
        window->OnHide = [main, previous](TObject* Sender) {
            main->SetEnabled(true);
            if (previous) previous(Sender);
        };
    }
    main->SetEnabled(false);
    ShowInFront(window);
}

void StartTool(const QStringList& programs, const QString& what)
{
    if (Shell().StartProgram(programs)) return;
    ShowMessage(QStringLiteral("No %1 is installed. Install one of these programs to use this command: %2.")
                    .arg(what, programs.join(QStringLiteral(", "))));
}

}  // namespace

void TForm1::BindMenuCommands()
{
    // Component, event, handler.
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    for (const MenuBinding& b : kMenuBindings) {
        const Command handler = b.handler;
        MainMenu1->Find(QString::fromLatin1(b.item))->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    }
    for (const WebLink& link : kWebLinks) {
        TMenuItem* item = MainMenu1->Find(QString::fromLatin1(link.control));
        if (item && !item->OnClick) item->OnClick = [this](TObject* s) { WebLinkClick(s); };
    }
    for (TImage* image : {Image6, Image43, Image77, Image44, Image55, Image57})
        image->OnClick = [this](TObject* s) { WebLinkClick(s); };
    Label301->OnClick = [this](TObject* s) { Label301Click(s); };
    Button24->OnClick = [this](TObject* s) { Button24Click(s); };
    // "PCB Design Rules" sits on the conversion panel once that panel carries it.
    if (auto* rules = findChild<TButton*>(QStringLiteral("Button23")))
        rules->OnClick = [this](TObject* s) { Button23Click(s); };
}

void TForm1::Exit1Click(TObject*)
{
    StoreTemperatures(this);
    Shell().EndProgram(0);
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    StoreTemperatures(this);
    CanClose = true;
}

void TForm1::PrinterSetup1Click(TObject*)
{
    // Whatever is chosen becomes the printer that printing uses; the outcome is not needed here.
    [[maybe_unused]] const bool chosen = Application->Dialogs().PrinterSetup(ProgramPrinter());
}

void TForm1::Crosstalk1Click(TObject*) { ShowInFront(Form12); }

void TForm1::Calculator1Click(TObject*) { StartTool(DesktopCalculators(), QStringLiteral("desktop calculator")); }

void TForm1::ASCIIEditor1Click(TObject*) { StartTool(DesktopTextEditors(), QStringLiteral("text editor")); }

void TForm1::CopperWeight1Click(TObject*) { ShowInFront(Form6); }

void TForm1::Resources2Click(TObject*) { ShowInFront(Form9); }

void TForm1::Button24Click(TObject*) { ShowInFront(Form10); }

void TForm1::HelpTopics1Click(TObject*) { Shell().Open(WebLinkAddress(QStringLiteral("HelpTopics1"))); }

void TForm1::SendFeedbackToQuillonPCBDesignInc1Click(TObject*)
{
    Shell().Open(WebLinkAddress(QStringLiteral("SendFeedbackToQuillonPCBDesignInc1")));
}

void TForm1::Disclaimer1Click(TObject*)
{
    ShowMessage(QStringLiteral("The calculations performed in this program are for reference only."));
}

void TForm1::References1Click(TObject*) { ShowWithMainWindowDisabled(this, Form5); }

void TForm1::About1Click(TObject*) { ShowWithMainWindowDisabled(this, Form2); }

void TForm1::Button23Click(TObject*) { ShowWithMainWindowDisabled(this, Form11); }

void TForm1::EULA1Click(TObject*)
{
    // Like every shell request, a missing document or handler shows nothing.
    Shell().Open(QCoreApplication::applicationDirPath() + QStringLiteral("/EULA.pdf"));
}

void TForm1::ReinstallRegistryKeys1Click(TObject*) { ShowInFront(Form8); }

void TForm1::Label301Click(TObject*)
{
    ShowMessage(
        QStringLiteral("For whatever reason, the registry keys were not installed. This is usually due to "
                       "insufficient admin rights. Please run the registry key installer now."));
    ShowInFront(Form8);
}

void TForm1::WebLinkClick(TObject* Sender)
{
    const QString address = Sender ? WebLinkAddress(Sender->objectName()) : QString();
    if (!address.isEmpty()) Shell().Open(address);
}

QString TForm1::WebLinkAddress(const QString& controlName)
{
    for (const WebLink& link : kWebLinks)
        if (controlName == QLatin1String(link.control))
            return QStringLiteral("https://") + MakerWebAddress + QString::fromLatin1(link.path);
    return QString();
}
