#pragma once
// The main window: the frame with its tab strip, shared panels, menu and
// status bar. Each calculator adds its own members in its own source files.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/calculatorid.h"
#include "gui/controls.h"
#include "gui/tabcontrol.h"
#include "output/datafile.h"
#include "settings/unitswitch.h"
#include "ui_form1.h"
#include "ui_bandwidthpanel.h"
#include "ui_conductorpanel.h"
#include "ui_conversion.h"
#include "ui_diffpairpanel.h"
#include "ui_embeddedpanel.h"
#include "ui_erpanel.h"
#include "ui_fusingpanel.h"
#include "ui_impedancepanel.h"
#include "ui_mechanical.h"
#include "ui_ohmslawpanel.h"
#include "ui_pdnpanel.h"
#include "ui_ppmxtalpanel.h"
#include "ui_reactancepanel.h"
#include "ui_padstackpanel.h"
#include "ui_planarpanel.h"
#include "ui_spacingpanel.h"
#include "ui_viapanel.h"
#include "ui_thermalpanel.h"
#include "ui_wavelengthpanel.h"

class QPrinter;

// The frame and each calculator panel come from their own window definitions.
class TForm1 : public TForm,
               public Ui::TForm1Frame,
               public Ui::MechanicalPanel,
               public Ui::ConversionPanel,
               public Ui::EmbeddedPanel,
               public Ui::PlanarPanel,
               public Ui::ConductorPanel,
               public Ui::FusingPanel,
               public Ui::SpacingPanel,
               public Ui::ImpedancePanel,
               public Ui::ErEffectivePanel,
               public Ui::BandwidthPanel,
               public Ui::WavelengthPanel,
               public Ui::DiffPairPanel,
               public Ui::ViaPanel,
               public Ui::OhmsLawPanel,
               public Ui::ThermalPanel,
               public Ui::PdnPanel,
               public Ui::PpmXtalPanel,
               public Ui::ReactancePanel,
               public Ui::PadstackPanel {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

    TMainMenu* MainMenu1 = nullptr;
    TTimer* Timer1 = nullptr;

    // The calculators by their stored numbers (app/calculatorid.h); their tab places come
    // from the calculator table (app/calculators.h).
    using Calculator = ::Calculator;
    static constexpr int CalculatorCount = ::CalculatorCount;
    // The group box of a calculator (its row's box).
    TGroupBox* CalculatorBox(Calculator c) const;

    // Handlers of the frame.
    void Button3Click(TObject* Sender);  // show handler: the start-up sequence
    void Timer1Timer(TObject* Sender);   // status clock

    // ---- Solve cycle (solve.cpp)
    void Solve(TObject* Sender);
    int SolveCycles = 0;  // cycles started since the window was built
    void Dispatch(Calculator c);
    void Button1Click(TObject* Sender) { Solve(Sender); }
    void CheckTempRise();
    void CheckAmbientTemp();
    void UpdateConductorTemperature();
    void UpdateWireVoltageDrop();
    void UpDown1Click(TObject* Sender, TUDBtnType Button);
    void UpDown2Click(TObject* Sender, TUDBtnType Button);
    void UpDown1Changing(TObject* Sender, bool& AllowChange);
    void UpDown2Changing(TObject* Sender, bool& AllowChange);
    void Edit1Exit(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void UpDown2Exit(TObject* Sender);

    // ---- Calculator switch (switch.cpp)
    // Each calculator's section below starts with its three members of the calculator table:
    // the set-up that fills its group box, its calculation routine and its switch handler.
    void SwitchCalculator(Calculator c, TObject* Sender);
    void TabControl1Change(TObject* Sender);
    // What panels contribute to the switch: states written from their own controls at
    // the time of a switch, the pad type that allows "Solve!", whether a plane is present.
    PerCalculator<std::function<void()>> SwitchConditions;
    std::function<bool()> PadTypeAllowsSolve;
    std::function<bool()> PlanePresent;
    // The via count's caption in the Information panel, where and as large as the window's
    // definition has it: the pair calculator's notice borrows that label and moves and widens it.
    QRect ViaCountCaptionRect() const { return viaCountCaptionRect_; }

    // ---- Sub-type selector and plane group (subtype.cpp)
    void RadioGroup3Click(TObject* Sender);
    void RadioGroup5Click(TObject* Sender);
    // Each calculator's block of the sub-type selector, run with the selected item.
    PerCalculator<std::function<void(int item)>> SubtypeBlocks;
    // Each calculator's block of the plane group (the via calculator's modes).
    PerCalculator<std::function<void(int item)>> PlaneBlocks;
    void SetPlatingControlsEnabled(bool enabled);
    void SetBaseControlsEnabled(bool enabled);

    // ---- Copper stack (copperstack.cpp) and substrate (substrate.cpp)
    // With showText false the caller writes the copper text itself, later (ShowCopperText).
    void ComputeCopperStack(bool plated, bool showText = true);
    void ShowCopperText();
    void RadioGroup4Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    // Item texts of " Base Copper Weight " and " Plating Thickness " for the units
    // (metric: micrometres) and the decimal-comma mode, for whoever refills the lists.
    static QStringList BaseCopperItems(bool metric);
    static QStringList PlatingItems(bool metric);
    void ComboBox1Change(TObject* Sender);
    void Edit7Click(TObject* Sender);
    void Edit7Exit(TObject* Sender);
    void Edit66Click(TObject* Sender);
    void Edit66Exit(TObject* Sender);

    // ---- Unit switch and micrometre mode (settings/unitswitch.cpp)
    void RadioGroup6Click(TObject* Sender);
    // The length boxes of every panel, converted by the unit switch and the micrometre option.
    std::vector<UnitRow> UnitRows;
    void AddUnitRows(std::initializer_list<UnitRow> rows);
    // Metric boxes between millimetres and micrometres; throws, changing nothing, when a box holds no number.
    void ConvertMicrometres(bool toMicrons);
    // Panels' own steps: after the unit switch's boxes, lists and plane group, and after the micrometre boxes.
    std::vector<std::function<void(TObject* Sender)>> AfterUnitConversion;
    std::vector<std::function<void(bool toMicrons)>> AfterMicrometreConversion;
    // ---- end of unit switch

    // ---- Start-up (settings/startup.cpp)
    // Panels' default texts that the settings loader writes (boxes without a design text).
    std::vector<std::function<void()>> StartupDefaults;
    // Panels' own steps when the loader applies the stored current model (item 0, 1 or 2).
    std::vector<std::function<void(int ipcVersion)>> StartupIpcVersion;
    // ---- end of start-up

    // ---- Conductor Properties and the current model (calc/conductor/)
    // Conductor Properties (conductorpanel.cpp)
    void SetUpConductorPanel();
    void SolveConductorProperties();
    void ConductorProperties1Click(TObject* Sender) { SwitchCalculator(Calculator::ConductorProperties, Sender); }
    // Current model on the program-wide state: CrossSection (square mils, or square
    // millimetres for the metric routine) and TempRise in, AreaFactor out.
    void ComputeAreaFactor();
    void ComputeAreaFactorMetric();
    // Loaded conductor temperature of the load current into Label320.
    void ShowLoadedTemperatureF();
    void ShowLoadedTemperatureC();
    // Relabels the width/current row for " Solve For ", then solves.
    void swap_current_width_labels(TObject* Sender = nullptr);
    void RadioGroup8Click(TObject* Sender);
    void RadioGroup15Click(TObject* Sender);
    void RadioGroup2Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    // Shows the one cross-section drawing of the parallel, plane and layer choices.
    void ApplyConductorSketch();
    // What the Options window writes into this panel when its current model or etch
    // factor changes: the help button, mode text, " Solve For ", modifier inputs and
    // parallel choice; the etch text and picture.
    void ShowCurrentModel(int ipcVersion);
    void ShowEtchFactor(int item);
    // SolveConductorProperties in its parts (calc/conductor/conductorsolve.cpp).
    void ReadConductorInputs(const struct ConductorRun& run);
    void SolveConductorCurrentOrWidth(struct ConductorRun& run);
    void ShowConductorElectrical(const struct ConductorRun& run);
    static QString CurrentModelCaption(int ipcVersion);
    // ---- end of conductor properties

    // ---- Fusing current, conductor spacing, material warning (calc/conductor/, app/warning.cpp)
    // Fusing Current (fusingpanel.cpp)
    void SetUpFusingPanel();
    void SolveFusingCurrent();
    void FuseCurrent1Click(TObject* Sender) { SwitchCalculator(Calculator::FusingCurrent, Sender); }
    void ShowFusingEtchFactor(int item);  // Label380 and the etch picture of the fusing panel
    void Button17Click(TObject* Sender);  // "Onderdonk Multiplier"
    static QString FusingReferenceAddress();
    // Minimum conductor spacing (spacingpanel.cpp)
    void SetUpSpacingPanel();
    void SolveConductorSpacing();
    void ConductorSpacing1Click(TObject* Sender) { SwitchCalculator(Calculator::ConductorSpacing, Sender); }
    void RadioGroup9Click(TObject* Sender);   // voltage class
    void RadioGroup10Click(TObject* Sender);  // device type
    void Button11Click(TObject* Sender);      // "IPC-2221C Values"
    static QString SpacingReferenceAddress();
    // The current results the material-temperature warning paints.
    void SetCurrentResultsColor(const QColor& color);
    // ---- end of fusing and spacing

    // ---- Conductor Impedance and Er Effective (calc/impedance/)
    // Conductor Impedance (impedancepanel.cpp)
    void SetUpImpedancePanel();
    void SolveConductorImpedance();
    void RFImpedances1Click(TObject* Sender) { SwitchCalculator(Calculator::ConductorImpedance, Sender); }
    void BitBtn3Click(TObject* Sender);       // help on the coplanar waveguide's fixed copper
    void RadioGroup24Click(TObject* Sender);  // " Formula Selection " of the asymmetric stripline
    // Er Effective (erpanel.cpp)
    void SetUpErEffectivePanel();
    void SolveErEffective();
    void ErEffective1Click(TObject* Sender) { SwitchCalculator(Calculator::ErEffective, Sender); }
    void Button16Click(TObject* Sender);  // "Er Effective Information"
    // ---- end of conductor impedance

    // ---- Bandwidth and wavelength (calc/impedance/)
    // Bandwidth (bandwidthpanel.cpp)
    void SetUpBandwidthPanel();
    void SolveBandwidth();
    void SignalProperties1Click(TObject* Sender) { SwitchCalculator(Calculator::Bandwidth, Sender); }
    void RadioGroup12Click(TObject* Sender);  // input method: risetime or frequency
    void RadioGroup20Click(TObject* Sender);  // frequency unit
    void TrackBar2Change(TObject* Sender);    // rise-distance factor
    void TrackBar3Change(TObject* Sender);    // wavelength fraction
    void Button10Click(TObject* Sender);      // "Speed of Light"
    // Wavelength (wavelengthpanel.cpp)
    void SetUpWavelengthPanel();
    void SolveWavelength();
    void WavelengthCalculator1Click(TObject* Sender) { SwitchCalculator(Calculator::Wavelength, Sender); }
    void RadioGroup22Click(TObject* Sender);  // input method: period or frequency
    void RadioGroup21Click(TObject* Sender);  // time or frequency unit
    void TrackBar4Change(TObject* Sender);    // wavelength fraction
    void Button4Click(TObject* Sender);       // "Er Eff Calculator"
    void Button5Click(TObject* Sender);       // "Send to Wavelength Calculator" (Er Effective panel)
    void Button7Click(TObject* Sender);       // "Wavelength Information"
    void Button8Click(TObject* Sender);       // "Er Effective Information"
    void Button9Click(TObject* Sender);       // "Speed of Light"
    // Reference pages of these panels (the Er Effective panel links the same page as Button8).
    static const QString SpeedOfLightPage;
    static const QString ErEffectivePage;
    static const QString WavelengthPage;
    // Set while a hand-off puts the wavelength input method in place: its handlers then do not solve.
    bool WavelengthHandOff = false;
    // ---- end of bandwidth and wavelength

    // ---- Data files (output/dataexport.cpp)
    void Export1Click(TObject* Sender);
    void Import1Click(TObject* Sender);
    void ImportConductorImpedance(TObject* Sender);
    void ImportConductorProperties(TObject* Sender);
    void ImportDifferentialPairs(TObject* Sender);
    void ImportViaProperties(TObject* Sender);
    QStringList ExportBuffer;  // the lines of the file being written
    QStringList ImportBuffer;  // the lines of the file last read
    datafile::Record ImportRecord;
    QString DataFileFolder;  // where the file dialogs start: the last data file's folder, for this run
    // ---- end of data files
    // ---- Differential pairs (calc/diffpair/)
    // Differential pairs (diffpairpanel.cpp)
    void SetUpDiffPairPanel();
    void SolveDifferentialPairs();
    void DifferentialPairs1Click(TObject* Sender) { SwitchCalculator(Calculator::DifferentialPairs, Sender); }
    // Zdiff of the last solve of this calculator (the band and "Send to Via Calculator" read it)
    // and the band multipliers of the tolerance slider.
    double DifferentialImpedance = 0;
    double ZdiffToleranceUpper = 0;
    double ZdiffToleranceLower = 0;
    // Inputs of the last pair solve in its working unit; a nested solve leaves its own here
    // for the interrupted one to go on with.
    double PairCoupledLength = 0;
    double PairRiseTime = 0;     // ns
    double PairVoltage = 0;      // volts
    double PairTargetZdiff = 0;  // ohms
    // Set while the solve that a broadside fit check started runs: that solve does not check again.
    bool PairFitCheckSolving = false;
    void SetZdiffTolerance();
    void CheckBox7Click(TObject* Sender);
    void TrackBar1Change(TObject* Sender);
    void ComboBox5Change(TObject* Sender);
    void Edit151Click(TObject* Sender);
    void Edit151Exit(TObject* Sender);
    void BitBtn6Click(TObject* Sender);
    void Button18Click(TObject* Sender);  // "Send to Via Calculator"
    void BitBtn8Click(TObject* Sender);   // reference page on coupled lines and crosstalk
    static const QString CrosstalkPage;
    // ---- end of differential pairs
    // ---- Via Properties (calc/via/)
    // Via Properties (viapanel.cpp)
    void SetUpViaPanel();
    void SolveViaProperties();
    void ViaProperties1Click(TObject* Sender) { SwitchCalculator(Calculator::ViaProperties, Sender); }
    void CheckBox5Click(TObject* Sender);  // "Full Plane Opening": swaps the stub drawing
    void BitBtn7Click(TObject* Sender);    // "!" beside the insertion loss
    void BitBtn9Click(TObject* Sender);    // reference page on via stubs
    void BitBtn10Click(TObject* Sender);   // reference page on via modelling
    // The plane group's block on this tab: single via (0) or via stub length (1).
    void ArrangeViaMode(int item);
    // The layer set's block: rows, results, drawing and default inputs.
    void ShowViaLayerSet(int item);
    // What the Options window's current model writes into this panel.
    void ShowViaCurrentModel(int ipcVersion);
    // "Send to Via Calculator" hands the pair's impedance text to the stub mode's box.
    void SetViaStubImpedance(const QString& text);
    static const QString ViaStubsPage;
    static const QString ViaModellingPage;
    // The capacitance a microvia keeps from the previous solve, pF.
    double ViaCapacitance = 0;
    // ---- end of via properties
    // ---- Ohm's Law, Thermal Management, PDN, PPM-XTAL and XL-XC Reactance (calc/utility/)
    // Ohm's Law (ohmslawpanel.cpp)
    void SetUpOhmsLawPanel();
    void SolveOhmsLaw();
    void OhmsLaw1Click(TObject* Sender) { SwitchCalculator(Calculator::OhmsLaw, Sender); }
    void RadioGroup13Click(TObject* Sender);  // E-I-R " Solve For "
    void TabControl3Change(TObject* Sender);  // the nine sub-calculators
    void CheckBox6Click(TObject* Sender);     // "Solve for LED Current"
    void RadioGroup16Click(TObject* Sender);  // " R Count " of "R Series"
    void RadioGroup23Click(TObject* Sender);  // " R Count " of "R Parallel"
    void RadioGroup25Click(TObject* Sender);  // counts of "C Series", "C Parallel", "L Series", "L Parallel"
    void RadioGroup27Click(TObject* Sender);
    void RadioGroup29Click(TObject* Sender);
    void RadioGroup31Click(TObject* Sender);
    void RadioGroup26Click(TObject* Sender);  // their " Units "
    void RadioGroup28Click(TObject* Sender);
    void RadioGroup30Click(TObject* Sender);
    void RadioGroup32Click(TObject* Sender);
    // The unit of the last capacitor or inductor total, and the last series-current text.
    QString ComponentUnitText;
    QString SeriesCurrentText;
    // Thermal Management (thermalpanel.cpp)
    void SetUpThermalPanel();
    void SolveThermalManagement();
    void ThermalManagement1Click(TObject* Sender) { SwitchCalculator(Calculator::ThermalManagement, Sender); }
    // PDN (pdnpanel.cpp)
    void SetUpPdnPanel();
    void SolvePdnImpedance();
    void PDNImpedance1Click(TObject* Sender) { SwitchCalculator(Calculator::PdnCalculator, Sender); }
    void CheckBox4Click(TObject* Sender);  // "DC" of the plane reactance
    void UpDown4Changing(TObject* Sender, bool& AllowChange);
    void UpDown4Click(TObject* Sender, TUDBtnType Button);
    void UpDown5Changing(TObject* Sender, bool& AllowChange);
    void UpDown5Click(TObject* Sender, TUDBtnType Button);
    // PPM-XTAL (ppmxtalpanel.cpp)
    void SetUpPpmXtalPanel();
    void SolvePpmXtal();
    void PPMCalculator1Click(TObject* Sender) { SwitchCalculator(Calculator::PpmXtal, Sender); }
    void BitBtn5Click(TObject* Sender);  // help on crystal load capacitors
    static const QString CrystalLoadPage;
    // XL-XC Reactance (reactancepanel.cpp)
    void SetUpReactancePanel();
    void SolveReactance();
    void XlXCReactance1Click(TObject* Sender) { SwitchCalculator(Calculator::Reactance, Sender); }
    void RadioGroup19Click(TObject* Sender);  // frequency unit
    void RadioGroup17Click(TObject* Sender);  // capacitance unit
    void RadioGroup18Click(TObject* Sender);  // inductance unit
    // ---- end of Ohm's Law, Thermal Management, PDN, PPM-XTAL and XL-XC Reactance
    // ---- Padstack Calculator (calc/padstack/)
    // Padstack (padstackpanel.cpp)
    void SetUpPadstackPanel();
    void SolvePadstack();
    void Padstacks1Click(TObject* Sender) { SwitchCalculator(Calculator::Padstack, Sender); }
    void RadioGroup14Click(TObject* Sender);  // " Pad Calculator Type "
    void RadioGroup7Click(TObject* Sender);   // " Pad Style "
    void ComboBox2Change(TObject* Sender);    // "Hole Type"
    void ComboBox4Change(TObject* Sender);    // BGA ball size
    // Refills the ball list in a text form (padstack::BgaVariant) and presets the land boxes.
    void FillBallList(int variant);
    // Annular ring and isolation width last read as numbers in "Thru-Hole Pad" (mils or mm).
    double PadAnnularRing = 0;
    double PadIsolationWidth = 0;
    // What the pad style switch saves and brings back, with a point.
    QString SavedAnnularRingText;
    QString SavedIsolationWidthText;
    // ---- end of padstack calculator
    // ---- Printing (output/print.cpp)
    void SetUpPrinting();
    void Button2Click(TObject* Sender);  // "Print"
    void Print1Click(TObject* Sender);   // "&Print Form"
    // The printer of the run: "Printer Setup" and every print share it.
    QPrinter& ProgramPrinter();
    std::shared_ptr<QPrinter> printer_;
    // ---- end of printing
    // ---- Mechanical, conversion, embedded resistors, planar inductors (calc/utility/)
    // Mechanical information (mechanical.cpp)
    void SetUpMechanicalPanel();
    void SolveMechanicalInformation();
    void Mechanical1Click(TObject* Sender) { SwitchCalculator(Calculator::MechanicalInformation, Sender); }
    void BitBtn11Click(TObject* Sender);  // "!": the one-wire voltage drop advisory
    // Conversions (conversion.cpp)
    void SetUpConversionPanel();
    void SolveConversions();
    void ConversionData1Click(TObject* Sender) { SwitchCalculator(Calculator::Conversions, Sender); }
    void CheckBox3Click(TObject* Sender);  // swap: rectangular to polar or back
    void CheckBox2Click(TObject* Sender);  // swap: degrees to radians or back
    void BitBtn4Click(TObject* Sender);    // "Send": the polar angle to the angular converter
    void Button6Click(TObject* Sender);    // "SI Prefixes"
    void Button12Click(TObject* Sender);   // "dBm Chart"
    void Button13Click(TObject* Sender);   // "Ohms Law"
    void Button14Click(TObject* Sender);   // "Capacitor uF-nF-pF"
    void Button19Click(TObject* Sender);   // "Resistor calculator"
    // What "Send" carries: the angle text of the last rectangular-to-polar solve, and the
    // angle read by the last polar-to-rectangular solve.
    QString PolarAngleText;
    double PolarInputAngle = 0;
    // Embedded resistors (embeddedpanel.cpp)
    void SetUpEmbeddedPanel();
    void SolveEmbeddedResistors();
    void EmbeddedRs1Click(TObject* Sender) { SwitchCalculator(Calculator::EmbeddedResistors, Sender); }
    void RadioGroup11Click(TObject* Sender);  // " PTF Embedded Type  "
    // Planar inductors (planarpanel.cpp)
    void SetUpPlanarPanel();
    void SolvePlanarInductors();
    void PlanarInductors1Click(TObject* Sender) { SwitchCalculator(Calculator::PlanarInductors, Sender); }
    void Button15Click(TObject* Sender);  // "Planar Inductances"
    // ---- end of mechanical, conversion, embedded resistors, planar inductors

    // ---- Menu and button commands (commands.cpp)
    void BindMenuCommands();
    void Exit1Click(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void PrinterSetup1Click(TObject* Sender);
    void Crosstalk1Click(TObject* Sender);
    void Calculator1Click(TObject* Sender);
    void ASCIIEditor1Click(TObject* Sender);
    void CopperWeight1Click(TObject* Sender);
    void Resources2Click(TObject* Sender);
    void HelpTopics1Click(TObject* Sender);
    void Disclaimer1Click(TObject* Sender);
    void References1Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void EULA1Click(TObject* Sender);
    void SendFeedbackToQuillonPCBDesignInc1Click(TObject* Sender);
    void ReinstallRegistryKeys1Click(TObject* Sender);
    void Label301Click(TObject* Sender);
    void Button23Click(TObject* Sender);  // "PCB Design Rules" of the conversion panel
    void Button24Click(TObject* Sender);  // hidden button: the export buffer window
    // The maker's pages: each control of the link table opens its own address.
    void WebLinkClick(TObject* Sender);
    static QString WebLinkAddress(const QString& controlName);
    // ---- end of menu and button commands

    // ---- Input-box keys (keys.cpp)
    void SolveOnEnter(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void SwallowEnterKey(TObject* Sender, QChar& Key);
    enum class EnterKey { SolveAndSwallow, SwallowOnly, SolveOnly };
    // Binds the Enter behaviour to a panel's boxes, lists and check boxes.
    void BindEnterKeys(EnterKey kind, std::initializer_list<QWidget*> controls);

    // The clock text of the status bar: long time, two blanks, short date.
    static QString ClockText();

private:
    QRect viaCountCaptionRect_;
    void ApplySharedStates(Calculator c);
    void ApplyInformationPanel(Calculator c);
    void RefillSubtypes(Calculator c);
    void RefillPlaneGroup(Calculator c, bool comma);
    void BuildMainMenu();
    void BindFrameEvents();

    // Each part of the window binds its own controls' events.
    void BindSolveCycleEvents();  // solve.cpp
    void BindSwitchEvents();      // switch.cpp
    void BindSubtypeEvents();     // subtype.cpp
    void BindCopperEvents();      // copperstack.cpp
    void BindSubstrateEvents();   // substrate.cpp
    void ImportBlock(TObject* Sender);
};

extern TForm1* Form1;

// The program's web address, shown in the caption.
extern const QString MakerWebAddress;
