#pragma once
// The main menu as data: each row is one item under its parent, in order. The calculators'
// items stand in one row and come from the calculator table (app/calculators.h), whose build
// checks that none of their names is one of the names here.

struct MainMenuRow {
    const char* parent;  // "" for an item of the bar itself
    const char* name;    // null: the calculators' items, in tab order, from the calculator table
    const char* caption;
};

inline constexpr MainMenuRow kMainMenu[] = {
    {"", "File1", "&File"},
    {"File1", "PrinterSetup1", "Printer &Setup"},
    {"File1", "Print1", "&Print Form"},
    {"File1", "N1", "-"},
    {"File1", "Export1", "&Export"},
    {"File1", "Import1", "&Import"},
    {"File1", "N2", "-"},
    {"File1", "Exit1", "&Exit"},
    {"", "ProgramFunction1", "&Program Function"},
    {"ProgramFunction1", nullptr, nullptr},
    {"ProgramFunction1", "N3", "-"},
    {"ProgramFunction1", "Unsupported1", "Unsupported"},
    {"Unsupported1", "Crosstalk1", "Crosstalk Calculator"},
    {"", "Tools1", "&Tools"},
    {"Tools1", "Calculator1", "&Calculator"},
    {"Tools1", "ASCIIEditor1", "&ASCII Editor"},
    {"Tools1", "N4", "-"},
    {"Tools1", "CopperWeight1", "&Program Options"},
    {"", "EDAResources1", "&EDA Resources"},
    {"EDAResources1", "Resources2", "&Resources"},
    {"", "Help1", "&Help"},
    {"Help1", "HelpTopics1", "&Help Topics"},
    {"Help1", "N5", "-"},
    {"Help1", "Disclaimer1", "&Program Disclaimer"},
    {"Help1", "References1", "Program &References"},
    {"Help1", "N6", "-"},
    {"Help1", "About1", "&About PCB Trellan"},
    {"Help1", "EULA1", "&EULA"},
    {"Help1", "ReinstallRegistryKeys1", "Re&install Registry Keys"},
    {"", "Divider1", "|"},
    {"", "Feedback1", "&Contact Quillon PCB Design, Inc."},
    {"Feedback1", "SendFeedbackToQuillonPCBDesignInc1", "&Send Program Feedback To Quillon PCB Design, Inc."},
    {"Feedback1", "N7", "-"},
    {"Feedback1", "ContactQuillonPCBDesignInc1", "&Contact Quillon PCB Design, Inc."},
    {"Feedback1", "N8", "-"},
    {"Feedback1", "PCBDesignServices1", "&PCB Design Services"},
    {"Feedback1", "ElectronicEngineeringServices1", "&Electronic Engineering Services"},
    {"Feedback1", "SoftwareDevelopmentServices1", "S&oftware Development Services"},
    {"Feedback1", "ConsultingServices1", "Consultin&g Services"},
    {"Feedback1", "RFEngineeringServices1", "RF Engineer&ing Services"},
    {"Feedback1", "PCBAssemblyServices1", "PCB &Assembly Services"},
    {"Feedback1", "PCBManufacturingServices1", "PCB &Manufacturing Services"},
    {"Feedback1", "N9", "-"},
    {"Feedback1", "FollowQuillonPCBDesignonFacebook1", "Follow Quillon PCB Design on &Facebook"},
    {"Feedback1", "FollowQuillonPCBDesignonLinkedIn3", "Follow Quillon PCB Design on &X"},
    {"Feedback1", "FollowQuillonPCBDesignonLinkedIn1", "Follow Quillon PCB Design on &LinkedIn"},
    {"Feedback1", "FollowQuillonPCBDesignonLinkedIn2", "&Follow Quillon PCB Design on &YouTube"},
    {"Feedback1", "N10", "-"},
    {"Feedback1", "About2", "About &Quillon PCB Design, Inc."},
};
