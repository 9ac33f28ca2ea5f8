#include "core/captions/Captions.h"

using namespace Qt::StringLiterals;

namespace {

TCaptions english()
{
    TCaptions c;
    c.AddScene = u"Add scene"_s;
    c.InsertScene = u"Insert scene"_s;
    c.DeleteScene = u"Delete Scene"_s;
    c.SceneSummary = u"Scene summary"_s;
    c.RedLabel = u"Red"_s;
    c.GreenLabel = u"Green"_s;
    c.BlueLabel = u"Blue"_s;
    c.WhiteLabel = u"White"_s;
    c.PlayingScene = {u"playing scene "_s, u" of "_s};
    c.ColourBarSelection = u"Colour bar selection"_s;
    c.AllBars = u"All bars"_s;
    c.UpperBars = u"Upper bars"_s;
    c.LowerBars = u"Lower bars"_s;
    c.ExportWhite = u"Export data\r\nfor white LEDs "_s;
    c.MenuFile = u"File"_s;
    c.MenuNew = u"New"_s;
    c.MenuOpen = u"Open"_s;
    c.MenuSave = u"Save"_s;
    c.MenuQuit = u"Quit"_s;
    c.MenuDevice = u"Device"_s;
    c.MenuImportExport = u"Import/Export"_s;
    c.MenuImportFrom = u"Import from"_s;
    c.MenuExportTo = u"Export to"_s;
    c.MenuLanguage = u"Language"_s;
    c.MenuHelp = u"Help"_s;
    c.MenuInfo = u"Information"_s;
    c.MenuUserManual = u"User manual"_s;
    c.FileAccessError = u"data access error"_s;
    c.WhiteNotice = {u"The white LEDs are part of this sequence."_s,
                     u"Please note that the option \"Include white LEDs\""_s,
                     u"has to be checked for all other sequences "_s, u"for this luminaire!"_s,
                     u"Continue?"_s};
    c.FileExportedAs = u"File exported as "_s;
    c.ImportTitle = u"Import sequence from Vantix"_s;
    c.AssignSequenceTo = u"Assign Sequence to..."_s;
    c.AssignNone = u"No Assignment"_s;
    c.AssignPowerOn = u"Power On Level "_s;
    c.AssignRedLevel1 = u"Reduction Level 1"_s;
    c.AssignRedLevel2 = u"Reduction Level 2"_s;
    c.SelectedDeviceLabel = u"Selected Device: "_s;
    c.FileNotCompatible = u"File is not compatible"_s;
    c.BasicSettingsTab = u"Basic Settings"_s;
    c.MemoryTab = u"Memory"_s;
    c.PowerOnLevelLabel = u"PowerOnLevel "_s;
    c.RedLevel1Label = u"Reduction Level 1"_s;
    c.RedLevel2Label = u"Reduction Level 2"_s;
    c.ReductionMode = u"Reduction Mode"_s;
    c.ReductionOff = u"Reduction Off"_s;
    c.ReductionAt0V = u"Reduction at Signal 0V"_s;
    c.ReductionAt230V = u"Reduction at Signal 230V"_s;
    c.ReductionByTimer = u"Reduction by Timer"_s;
    c.TimeARed1 = u"Time A red1"_s;
    c.TimeBRed1 = u"Time B red1"_s;
    c.TimeARed2 = u"Time A red2"_s;
    c.TimeBRed2 = u"Time B red2"_s;
    c.HourUnit = u"h"_s;
    c.ConfigValueError =
        u"Configuration file \"%1\", section [%2], key %3: \"%4\" is not a number.\r\n"
        u"The standard value is used instead."_s;
    c.ConfigWriteError = u"The configuration file \"%1\" could not be written:\r\n%2"_s;
    c.ConfigUnreadable =
        u"The configuration file \"%1\" could not be read: %2\r\n\r\n"
        u"The program runs as without a configuration file this time (standard values, no "
        u"device list) and leaves the file untouched: nothing is written into it until it can "
        u"be read again at the next start."_s;
    c.PlayButton = u"Play"_s;
    c.StopButton = u"Stop"_s;
    c.SceneDownButton = u"Scene down"_s;
    c.SceneUpButton = u"Scene up"_s;
    c.LuminairePicture = u"Luminaire"_s;
    c.SceneSelector = u"Scene"_s;
    c.MenuReport = u"Report (PDF)\u2026"_s;
    c.ReportWrittenAs = u"Report written as "_s;
    c.ReportTitle = u"Commissioning report"_s;
    c.ReportProgram = u"Program"_s;
    c.ReportDevice = u"Device"_s;
    c.ReportGTIN = u"GTIN"_s;
    c.ReportFirmware = u"Firmware (hex)"_s;
    c.ReportSource = u"From file"_s;
    c.ReportUnsaved = u"not saved"_s;
    c.ReportCreated = u"Report created"_s;
    c.ReportDateFormat = u"yyyy-MM-dd HH:mm"_s;
    c.ReportSettingsFile = u"Settings file SHA-256"_s;
    c.ReportFileSize = u"%1 lines, %2 bytes"_s;
    c.ReportExportRefused = u"none: the export refuses this work"_s;
    c.ReportReasons = u"Reasons"_s;
    c.ReportWarnings = u"Warnings"_s;
    c.ReportFeatureWord = u"Feature word (hex)"_s;
    c.ReportFeatureWordWritten = u"%1 in the settings file (%2 with bit 6 for FluxConst)"_s;
    c.ReportNoMode = u"no reduction mode (bits 0\u20132 are %1)"_s;
    c.ReportOutsideRange = u"* outside the range the editor sets; shown as the file has it"_s;
    c.ReportAssignment = u"Sequence assignment"_s;
    c.ReportWhiteIncluded = u"White LEDs included"_s;
    c.ReportYes = u"yes"_s;
    c.ReportNo = u"no"_s;
    c.ReportNone = u"none"_s;
    c.ReportNoSequences = u"This device has no colour sequences."_s;
    c.ReportSequence = u"Sequence %1"_s;
    c.ReportServes = u"serves: %1"_s;
    c.ReportNotAssigned = u"not assigned"_s;
    c.ReportScenes = u"%1 scene(s)"_s;
    c.ReportSceneColumn = u"Scene"_s;
    c.ReportFadeColumn = u"Fade time [step]"_s;
    c.ReportHoldColumn = u"Hold time [step]"_s;
    c.ReportContinued = u"(continued)"_s;
    c.ReportCycleTime = u"Cycle time (all fade and hold times)"_s;
    c.ReportPage = u"Page %1 of %2"_s;
    c.ReportFooterChecksum = u"Settings file SHA-256: %1"_s;
    c.ReportFooterRefused = u"No settings file: the export refuses this work (reasons on page 1)"_s;
    c.ReportSignTechnician = u"Technician"_s;
    c.ReportSignCustomer = u"Customer"_s;
    c.ReportSignLine = u"Date, name, signature"_s;
    c.ReportSignSite = u"Site"_s;
    c.ReportSiteLine = u"Address, building, room"_s;
    c.ReportUnusedSequence = u"not assigned: %1, cycle time %2"_s;
    c.ManualContents = u"Contents"_s;
    c.SceneAccessible = u"Scene "_s;
    c.ProblemEmptyLine = u"empty line"_s;
    c.ProblemTooFewItems = u"too few items: %1 where %2 are needed"_s;
    c.ProblemNoWholeNumber = u"item %1 (\u00AB%2\u00BB) is no whole number"_s;
    c.ProblemEmptyProjectFile = u"the file is empty; a project file begins with the device name"_s;
    c.ProblemLegacyDeviceUnknown = u"a project file of the older form belongs to the device %1, "
                                   u"which the configuration does not list"_s;
    c.ProblemTooManyScenes = u"more than %1 scenes in sequence %2"_s;
    c.ProblemNoDeviceName = u"empty line where the device name belongs"_s;
    c.ProblemUnknownDevice = u"the configuration lists no device of this name"_s;
    c.ProblemBasicLineMissing = u"the line of the basic settings is missing"_s;
    c.ProblemSequenceIndex = u"sequence index %1; it must be 0, 1 or 2"_s;
    c.ProblemCannotCreate = u"cannot create the file: %1"_s;
    c.ProblemCannotWrite = u"cannot write the file: %1"_s;
    c.ProblemCannotOpen = u"cannot open the file: %1"_s;
    c.ProblemNotOpenForReading = u"the file is not open for reading"_s;
    c.ProblemCannotRead = u"cannot read the file: %1"_s;
    c.ProblemProfileUnreadable =
        u"the profile of device %1 cannot be read: configuration file \"%2\", section [%3], "
        u"key %4: \"%5\" is not a number"_s;
    c.ProblemNotCompatible =
        u"File is not compatible: no device of the configuration has the GTIN \u00AB%1\u00BB "
        u"of lines 1 to 6"_s;
    c.ProblemDataByteNoHex = u"the data byte (characters 5 and 6) is no hexadecimal number"_s;
    c.ProblemBlockOneLine =
        u"the block of sequence %1 ends after 1 line; a block holds ten lines per scene"_s;
    c.ProblemBlockLines =
        u"the block of sequence %1 ends after %2 lines; a block holds ten lines per scene"_s;
    c.ProblemBlockScenes =
        u"the block of sequence %1 holds %2 scenes; a sequence holds at most %3"_s;
    c.ProblemBlockNotClosed = u"a sequence block that begins here is never closed by an end "
                              u"marker (data FF, tag 03)"_s;
    c.ProblemFirmwareRange = u"the device profile's firmware value FW is %1; a settings file "
                             u"line holds only 0 \u2026 255"_s;
    c.ProblemSettingRange = u"%1 is %2; a settings file line holds only 0 \u2026 255"_s;
    c.ProblemSceneValue255 = u"sequence %1, scene %2: %3 is %4; the value 255 would read back "
                             u"as the end of the sequence"_s;
    c.ProblemSceneValueRange =
        u"sequence %1, scene %2: %3 is %4; a scene value lies in 0 \u2026 254"_s;
    c.ProblemStartAddress = u"the start address of sequence %1 (extMem%1_Addr_HH \u00AB%2\u00BB, "
                            u"extMem%1_Addr_LL \u00AB%3\u00BB) is no hexadecimal number"_s;
    c.ProblemBlockCrossesDigit =
        u"the block of sequence %1 runs from %2 to %3 and leaves the addresses that begin with "
        u"%4; it cannot be imported back"_s;
    c.ProblemStartDigit =
        u"the start address text of sequence %1 (extMem%1_Addr_HH \u00AB%2\u00BB) does not "
        u"begin with the digit %3 that the block's lines begin with; the block cannot be "
        u"imported back"_s;
    c.ProblemBlocksOverlap = u"the block of sequence %1 (%2) overlaps the block of sequence %3 "
                             u"(%4) at address %5"_s;
    c.ProblemBlocksSameDigit = u"the blocks of sequences %1 and %2 both start with the digit %3; "
                               u"the import cannot tell them apart"_s;
    c.ProblemBlockOverlapsGtin = u"the block of sequence %1 (%2) overlaps the address of GTIN "
                                 u"line %3 (GTIN_ADDR) at %4"_s;
    c.ProblemBlockOverlapsFirmware = u"the block of sequence %1 (%2) overlaps the address of the "
                                     u"firmware line (FW_addr) at %3"_s;
    c.ProblemBlockOverlapsSetting =
        u"the block of sequence %1 (%2) overlaps the address of %3 (%4) at %5"_s;
    c.ProblemsMore = u"\u2026 (%1 more)"_s;
    c.ProblemStrayCarriageReturn =
        u"a carriage return (CR) without a line feed inside the line; lines end with CR LF"_s;
    c.ProblemProjectLastLineCut = u"the last line is cut short: it has no line end and only "
                                  u"%1 of its %2 items"_s;
    c.ProblemSettingsLastLineCut = u"the last line is cut short: it has no line end and is not "
                                   u"a whole line of eight hexadecimal digits"_s;
    c.ProblemReadSceneValue255 =
        u"a scene value of 255 (a lower-case ff); a scene value lies in 0 \u2026 254"_s;
    c.MenuEdit = u"Edit"_s;
    c.MenuUndo = u"Undo"_s;
    c.MenuRedo = u"Redo"_s;
    c.MenuCopyScenes = u"Copy scenes"_s;
    c.MenuPasteScenes = u"Paste scenes"_s;
    c.MenuSceneEarlier = u"Move scene earlier"_s;
    c.MenuSceneLater = u"Move scene later"_s;
    c.MenuPreviousScene = u"Previous scene"_s;
    c.MenuNextScene = u"Next scene"_s;
    c.MenuApplyFadeHold = u"Apply fade and hold to all scenes"_s;
    c.MenuPlayback = u"Playback"_s;
    c.MenuPlay = u"Play"_s;
    c.MenuStop = u"Stop"_s;
    c.MenuSpeed = {u"Speed \u00d71"_s, u"Speed \u00d710"_s, u"Speed \u00d760"_s};
    c.MenuTimeline = u"Timeline\u2026"_s;
    c.TimelineTitle = u"Timeline"_s;
    c.CycleTime = u"Cycle time: "_s;
    c.MenuSetFadeHold = u"Set fade and hold\u2026"_s;
    c.FadeHoldTitle = u"Set fade and hold"_s;
    c.FadeHoldFade = u"Fade time:"_s;
    c.FadeHoldHold = u"Hold time:"_s;
    c.FadeHoldStep = u"step"_s;
    c.DecimalPoint = u"."_s;
    c.FadeHoldInvalid = u"Type a time of 0 to 8 h, e.g. 2.5 s or 1 min 30 s"_s;
    c.TimeEmpty = u"Type a time, e.g. 2 s, 1,5 s or 1 min 30"_s;
    c.TimeNotATime = u"\"%1\" is no time; type e.g. 2 s, 1,5 s or 1 min 30"_s;
    c.TimeUnknownUnit = u"\"%1\" is no unit of time; use h, min, s or ms"_s;
    c.TimeUnitOrder = u"Each unit once, from hours down to milliseconds"_s;
    c.TimeMissingUnit = u"A number in \"%1\" has no unit"_s;
    c.TimeTooLong = u"Longer than the longest time, 8 h"_s;
    c.CopyScenesTitle = u"Copy scenes"_s;
    c.CopyFromLabel = u"From scene"_s;
    c.CopyToLabel = u"to scene"_s;
    c.PasteTooMany =
        u"The scenes cannot be pasted: the sequence holds %1 scenes; %2 more would exceed "
        u"the limit of 100."_s;
    c.PasteNoScenes = u"The clipboard holds no scenes that can be pasted.\r\n%1"_s;
    c.SaveChanges = u"Save changes?"_s;
    c.MenuRecentFiles = u"Recent files"_s;
    c.MenuClearRecent = u"Clear list"_s;
    c.RecentFileMissing =
        u"The file no longer exists:\r\n%1\r\nIt has been removed from the list."_s;
    c.DropNotAWorkFile =
        u"%1\r\nis neither a project file nor a settings file; nothing was changed."_s;
    c.LongSettingsName =
        u"The programming device reads file names of at most 8 characters before .SET.\r\n"
        u"Save as \u201c%1\u201d instead of \u201c%2\u201d?\r\n"
        u"(No: keep the long name; Cancel: write nothing.)"_s;
    c.ShortNameExists = u"\u201c%1\u201d already exists.\r\nDo you want to replace it?"_s;
    c.UserManualMissing = u"The user manual cannot be found:\r\n%1"_s;
    c.UserManualNotOpened =
        u"The user manual cannot be opened: the desktop has no program for PDF files, or the "
        u"program failed.\r\n%1"_s;
    c.OpenFolderQuestion = u"Open the folder %1?"_s;
    c.FolderNotOpened = u"The folder cannot be opened either:\r\n%1"_s;
    c.ConfigNotKept =
        u"Your settings cannot be kept: the folder %1 cannot be written.\r\nThis run uses the "
        u"shipped settings; the "
        u"language, the device and the window's place you choose now are forgotten when the "
        u"program ends."_s;
    c.SaveButton = u"Save"_s;
    c.DiscardButton = u"Discard"_s;
    c.CancelButton = u"Cancel"_s;
    c.ProblemSceneLineItems =
        u"%1 items; a scene line has 13, or 14 with its sequence index first"_s;
    c.ProblemSceneValueOutside = u"%1 is %2; it must lie in 0 \u2026 %3"_s;
    c.ProblemSceneDurationNegative = u"%1 is %2; a duration is not negative"_s;
    c.ProblemNoSceneLines = u"no scene lines"_s;
    c.ProblemSceneLinesTooMany = u"%1 scenes; a sequence holds at most %2"_s;
    c.ReasonDiskFull = u"the disk is full"_s;
    c.ReasonReadOnly = u"the disk is read-only"_s;
    c.ReasonNoPermission = u"you have no permission for it"_s;
    c.ReasonNotFound = u"it or its folder does not exist"_s;
    c.ReasonIsFolder = u"a folder stands where the file belongs"_s;
    c.ProblemFileKept = u"the file was left as it was"_s;
    c.ProblemNoFileWritten = u"no file was written"_s;
    c.ProblemCannotSync = u"cannot write the file to the disk: %1"_s;
    c.ProblemCannotReadBack = u"cannot read the written file back: %1"_s;
    c.ProblemReadBackDiffers = u"the written file does not read back as written (%1 of %2 bytes)"_s;
    c.ProblemCannotReplace = u"cannot replace the file: %1"_s;
    c.ProblemReplacedDamaged = u"the file was replaced but does not read back as written: its "
                               u"new content is damaged and its old content is lost"_s;
    c.ProblemWrittenDamaged =
        u"the file was written but does not read back as written: its content is damaged"_s;
    c.ProblemFileTooLarge =
        u"the file is %1 bytes large; no file of this program comes near %2 bytes, so it is "
        u"not read"_s;
    c.ExcerptLength = u"(%1 characters)"_s;
    c.ProblemNotAProjectFile = u"This is not a project file of this program."_s;
    c.UnknownDeviceFile = u"The settings file is for the device with the GTIN %1; the "
                          u"configuration knows %2."_s;
    c.NoticeFileLacks = u"the file lacks what an export always writes: %1; the import keeps "
                        u"the values New gives them"_s;
    c.NoticeSettingLine = u"the %1 line"_s;
    c.NoticeSequenceBlock = u"the block of sequence %1"_s;
    c.ProblemListCut = u"more problems follow; only the first %1 are listed"_s;
    c.SceneListFull = u"A sequence holds at most 100 scenes."_s;
    c.PictureDescription = u"Upper bars: red %1 %, green %2 %, blue %3 %; lower bars: red "
                           u"%4 %, green %5 %, blue %6 %; white %7 %"_s;
    c.RecoveryQuestion = u"Work that was not saved when the editor last ended has been kept:\r\n"
                         u"%1, as it stood at %2.\r\n"
                         u"Restore it? \u201cDiscard\u201d deletes it for good."_s;
    c.RecoveryNewWork = u"a new work"_s;
    c.RecoveryDamaged = u"A kept copy of unsaved work cannot be read, so it was not loaded; it "
                        u"has been put aside as %1."_s;
    c.RestoreButton = u"Restore"_s;
    c.MenuGenerate = u"Generate scenes\u2026"_s;
    c.GenerateTitle = u"Generate scenes"_s;
    c.GeneratePattern = u"Pattern"_s;
    c.GeneratePatterns = {u"Colour wheel"_s, u"Gradient"_s, u"Pulse"_s};
    c.GenerateCount = u"Scenes"_s;
    c.GenerateFrom = u"From"_s;
    c.GenerateTo = u"To"_s;
    c.GenerateFade = u"Fade"_s;
    c.GenerateHold = u"Hold"_s;
    c.GenerateBars = u"Bars"_s;
    c.MenuCompare = u"Compare with file\u2026"_s;
    c.CompareTitle = u"Compare with file"_s;
    c.CompareWhere = u"Where"_s;
    c.CompareThisWork = u"This work"_s;
    c.CompareTheFile = u"The file"_s;
    c.CompareSame = u"The file programs the luminaire exactly like this work"_s;
    c.CompareSameFiles = u"%1 and %2 program the luminaire the same way"_s;
    c.CompareOneDifference = u"1 difference"_s;
    c.CompareDifferences = u"%1 differences"_s;
    c.CompareRefusedWork = u"The export refuses this work, so it cannot be compared:"_s;
    c.CompareRefusedFile = u"The export refuses the file, so it cannot be compared:"_s;
    c.CompareScene = u"scene"_s;
    c.CompareScenes = u"scenes"_s;
    c.CompareAbsent = u"absent"_s;
    c.ComparePresent = u"present"_s;
    c.CompareRedUpper = u"red, upper bars"_s;
    c.CompareRedLower = u"red, lower bars"_s;
    c.CompareGreenUpper = u"green, upper bars"_s;
    c.CompareGreenLower = u"green, lower bars"_s;
    c.CompareBlueUpper = u"blue, upper bars"_s;
    c.CompareBlueLower = u"blue, lower bars"_s;
    c.CompareWhite = u"white"_s;
    c.CompareWhiteAux = u"second white value"_s;
    c.CompareFade = u"fade time"_s;
    c.CompareHold = u"hold time"_s;
    c.LeadSettingsDamaged =
        u"The settings file \u201c%1\u201d is damaged or incomplete, so nothing was changed; "
        u"export it again, or read it from the luminaire again with the programming device."_s;
    c.LeadProjectDamaged =
        u"The project file \u201c%1\u201d is damaged or incomplete, so nothing was changed; "
        u"open a backup copy of it, or import the settings file exported from it."_s;
    c.ProblemNotAWorkFile =
        u"This is neither a project file nor a settings file of this program."_s;
    c.CliConfigMissing = u"%1: the configuration file does not exist"_s;
    c.CliConfigUnreadable = u"%1: cannot read the configuration file: %2"_s;
    c.CliNoCommand = u"no command given"_s;
    c.CliUnknownCommand = u"unknown command %1"_s;
    c.CliArgumentCount = u"%1 takes %2 file name(s), not %3"_s;
    c.CliUnknownOption = u"unknown option %1"_s;
    c.CliConfigNeedsFile = u"--config needs a file name"_s;
    c.CliLangValue = u"--lang takes de or en"_s;
    c.CliVerboseOnlyDiff = u"--verbose applies only to diff"_s;
    c.CliTryHelp = u"Try 'lumetrytool-cli --help'."_s;
    c.CliReportTwinMissing = u"the report is drawn by %1, which is missing"_s;
    c.CliReportTwinFailed = u"cannot start %1 to draw the report: %2"_s;
    c.CliLongName = u"%1: the programming device reads file names of at most 8 characters "
                    u"before .SET; this one has %2"_s;
    c.CliExportRefuses = u"the export refuses this work: %1"_s;
    c.CliWhiteGoesOn = u"This is a notice only: the settings file is written. Check the other "
                       u"sequences before you program the luminaire."_s;
    c.CliWarning = u"warning: "_s;
    c.CliNote = u"note: "_s;
    c.CliImported = u"Imported %1 for device %2 as %3"_s;
    c.CliCheckedProject = u"%1: project file for device %2, no problems; scenes per sequence: %3"_s;
    c.CliCheckedSettings =
        u"%1: settings file for device %2, no problems; scenes per sequence: %3"_s;
    c.CliDescribedProject = u"Project file %1, described as the settings file its export "
                            u"writes (line numbers are that file's):"_s;
    c.CliDescribedSettings = u"Settings file %1"_s;
    c.CliDevice = u"Device: %1 (GTIN %2)"_s;
    c.CliLines = u"Lines, in file order:"_s;
    c.CliLine = u"line %1: "_s;
    c.CliAboveFull = u"above 100%"_s;
    c.CliHoursMinutes = u"%1 h %2 min"_s;
    c.CliMode = u"mode %1"_s;
    c.CliFluxBit = u"bit 6 (FluxConst) set"_s;
    c.CliFurtherBits = u"further bits %1"_s;
    c.CliAssignmentText = u"power-on level: %1; reduction level 1: %2; reduction level 2: %3; "
                          u"white LEDs %4"_s;
    c.CliSequence = u"sequence %1"_s;
    c.CliIncluded = u"included"_s;
    c.CliNotIncluded = u"not included"_s;
    c.CliNoStep = u"no valid step"_s;
    c.CliSequenceScenes = u"Sequence %1, %2 scene(s):"_s;
    c.CliScene = u"scene %1: lower R %2 G %3 B %4, upper R %5 G %6 B %7, white %8 (aux %9)"_s;
    c.CliSceneSteps = u"fade step %1 (%2), hold step %3 (%4)"_s;
    c.CliNoBlock = u"Sequence %1: no block in the file; the import leaves the fresh scene"_s;
    c.CliHelp =
        u"lumetrytool-cli %1: the Lumetry Tool's files on the command line\n"
        u"\n"
        u"Usage: lumetrytool-cli [--config FILE] [--lang de|en] COMMAND ARGUMENTS\n"
        u"       lumetrytool-cli --version | --help\n"
        u"\n"
        u"Commands:\n"
        u"  export PROJECT.lmt OUT.SET  write the Vantix settings file of a project, byte for "
        u"byte\n"
        u"                              as the editor's export writes it (OUT.SET is used as "
        u"given;\n"
        u"                              a name of more than 8 characters before .SET is warned "
        u"of)\n"
        u"  import IN.SET OUT.lmt       write the project file of what the editor holds after\n"
        u"                              importing IN.SET\n"
        u"  check FILE                  check a project or settings file (told apart by content);\n"
        u"                              prints each problem as FILE:LINE: message\n"
        u"  describe FILE               print a settings file decoded for a person; a project "
        u"file\n"
        u"                              is described as the settings file its export writes\n"
        u"  report FILE OUT.pdf         write the commissioning report (A4 PDF) of a project or\n"
        u"                              settings file (told apart by content, as check does)\n"
        u"  diff A B                    compare what two project or settings files program (a\n"
        u"                              project as its export writes it); prints one line per\n"
        u"                              difference, at most 200, as WHERE: A's value \u2192 B's "
        u"value\n"
        u"  plan FILE (--on HH:MM --off HH:MM | --lat DEG --lon DEG --date YYYY-MM-DD [--tz ZONE]\n"
        u"       [--on-offset MIN] [--off-offset MIN]) [--year YYYY] [--csv]\n"
        u"                              what the luminaire does through a night: its segments\n"
        u"                              (state, level, sequence), hours and output; a place's\n"
        u"                              night runs from sunset to sunrise, each moved by its\n"
        u"                              offset; --year every night of a year; --csv as CSV\n"
        u"\n"
        u"Options:\n"
        u"  --config FILE  the configuration file to read (default: Lumetrytool_V2_05.ini beside\n"
        u"                 this program, else the user's in ~/.config/Lumetrytool/, made from the\n"
        u"                 installed one at the first use)\n"
        u"  --lang de|en   the language of the messages and of the report (default: Language= of\n"
        u"                 the configuration file; English while no language is chosen there)\n"
        u"  --verbose      diff: say so in one line when the files program the same\n"
        u"  --version      print the program's version\n"
        u"  -h, --help     show this text\n"
        u"\n"
        u"Exit status: 0 success, 1 invalid input (no output file is written), 2 usage error.\n"
        u"diff: 0 the files program the same, 1 they differ, 2 it cannot tell (a usage error, a\n"
        u"file that cannot be read or is damaged, or a work whose export is refused)."_s;
    c.MenuNightPlan = u"Night plan…"_s;
    c.PlanTitle = u"Night plan"_s;
    c.PlanSourceTimes = u"Switch times"_s;
    c.PlanSourceSun = u"Place and date"_s;
    c.PlanSwitchOn = u"Switch-on"_s;
    c.PlanSwitchOff = u"Switch-off"_s;
    c.PlanLatitude = u"Latitude"_s;
    c.PlanLongitude = u"Longitude"_s;
    c.PlanZone = u"Time zone"_s;
    c.PlanDate = u"Date"_s;
    c.PlanOnOffset = u"Switch-on after sunset (min)"_s;
    c.PlanOffOffset = u"Switch-off after sunrise (min)"_s;
    c.PlanPlay = u"Play the night"_s;
    c.PlanStop = u"Stop"_s;
    c.PlanSpeed = u"Speed"_s;
    c.PlanSpeedItem = u"%1 h per second"_s;
    c.PlanPreviewNote =
        u"A preview of this program's reading of the settings, not of the driver itself."_s;
    c.PlanYearHeading = u"Year %1"_s;
    c.PlanChartName = u"Chart of the night"_s;
    c.PlanYearName = u"Picture of the year"_s;
    c.PlanStatePowerOn = u"Power-on level"_s;
    c.PlanStateRed1 = u"Reduction level 1"_s;
    c.PlanStateRed2 = u"Reduction level 2"_s;
    c.PlanSequence = u"Sequence %1"_s;
    c.PlanNoSequence = u"no sequence"_s;
    c.PlanNight = u"Night from %1 to %2, %3 h"_s;
    c.PlanHours = u"Hours: power-on level %1, reduction level 1 %2, reduction level 2 %3"_s;
    c.PlanOutput = u"Output %1 % of a whole night at the power-on level (levels read as linear)"_s;
    c.PlanNoOutput = u"Output: nothing to compare with (power-on level 0 or no night)"_s;
    c.PlanSignalNote =
        u"Reduction level 1 follows the control signal, which this program cannot know: the plan shows the power-on level all night."_s;
    c.PlanOffNote = u"Reduction off: the whole night at the power-on level."_s;
    c.PlanNoModeNote = u"The feature word holds no reduction mode: no reduction is shown."_s;
    c.PlanSun =
        u"Sunset %1, sunrise %2 at %3, %4 (%5); switch-on %6 min after sunset, switch-off %7 min after sunrise"_s;
    c.PlanPolarDay = u"%1: polar day, the sun does not set: no night"_s;
    c.PlanPolarNight = u"%1: polar night, the sun does not rise: the switch does not switch off"_s;
    c.PlanYear =
        u"Year %1 at %2, %3: %4 nights; power-on level %5 h, reduction level 1 %6 h, reduction level 2 %7 h"_s;
    c.PlanYearAverage =
        u"Average night: power-on level %1, reduction level 1 %2, reduction level 2 %3"_s;
    c.PlanYearPolar = u"Not counted: %1 polar day(s), %2 polar night(s)"_s;
    c.PlanAssumedNight = u"No place is kept: a night of 18:00–06:00 is shown."_s;
    c.PlanLongestNight = u"The longest night of %1 at the place: %2"_s;
    c.CliPlanSource =
        u"plan needs --on and --off, or --lat and --lon with --date or --year; --on-offset and --off-offset go with a place"_s;
    c.CliOptionNeedsValue = u"%1 needs a value"_s;
    c.CliPlanOnlyPlan = u"%1 applies only to plan"_s;
    c.CliPlanBadValue = u"%2 is no valid value for %1"_s;
    c.CliPlanBadZone = u"unknown time zone %1"_s;
    return c;
}

TCaptions german()
{
    TCaptions c;
    c.AddScene = u"Szene hinzufügen"_s;
    c.InsertScene = u"Szene einfügen"_s;
    c.DeleteScene = u"Szene löschen"_s;
    c.SceneSummary = u"Szenenübersicht"_s;
    c.RedLabel = u"Rot"_s;
    c.GreenLabel = u"Grün"_s;
    c.BlueLabel = u"Blau"_s;
    c.WhiteLabel = u"Weiß"_s;
    c.PlayingScene = {u"Es läuft Szene "_s, u" von "_s};
    c.ColourBarSelection = u"Auswahl Farbstreifen"_s;
    c.AllBars = u"alle Streifen"_s;
    c.UpperBars = u"obere Streifen"_s;
    c.LowerBars = u"untere Streifen"_s;
    c.ExportWhite = u"Daten für\r\nweiße LEDs\r\nexportieren "_s;
    c.MenuFile = u"Datei"_s;
    c.MenuNew = u"Neu"_s;
    c.MenuOpen = u"Öffnen"_s;
    c.MenuSave = u"Speichern"_s;
    c.MenuQuit = u"Beenden"_s;
    c.MenuDevice = u"Gerät"_s;
    c.MenuImportExport = u"Importieren/Exportieren"_s;
    c.MenuImportFrom = u"Importieren von"_s;
    c.MenuExportTo = u"Exportieren nach"_s;
    c.MenuLanguage = u"Sprache"_s;
    c.MenuHelp = u"Hilfe"_s;
    c.MenuInfo = u"Info"_s;
    c.MenuUserManual = u"Bedienungsanleitung"_s;
    c.FileAccessError = u"Fehler im Dateizugriff"_s;
    c.WhiteNotice = {u"Die weissen LEDs sind Bestandteil dieser Sequenz."_s,
                     u"Bitte beachten Sie, dass das Häckchen und ggf."_s,
                     u"die Werte auch bei allen anderen Sequenzen "_s,
                     u"für diese Leuchte gesetzt sein müssen!"_s, u"Fortfahren?"_s};
    c.FileExportedAs = u"Datei exportiert unter "_s;
    c.ImportTitle = u"Sequenzen von der Vantix importieren"_s;
    c.AssignSequenceTo = u"Sequenz zuweisen..."_s;
    c.AssignNone = u"keine Zuweisung"_s;
    c.AssignPowerOn = u"Einschaltwert "_s;
    c.AssignRedLevel1 = u"Reduzierwert 1"_s;
    c.AssignRedLevel2 = u"Reduzierwert 2"_s;
    c.SelectedDeviceLabel = u"Gewähltes Gerät: "_s;
    c.FileNotCompatible = u"Datei ist nicht kompatibel"_s;
    c.BasicSettingsTab = u"Grundeinstellungen"_s;
    c.MemoryTab = u"Speicherplatz"_s;
    c.PowerOnLevelLabel = u"Einschaltwert "_s;
    c.RedLevel1Label = u"Reduzierwert 1"_s;
    c.RedLevel2Label = u"Reduzierwert 2"_s;
    c.ReductionMode = u"Reduzierbetrieb"_s;
    c.ReductionOff = u"Reduzierbetrieb aus"_s;
    c.ReductionAt0V = u"Reduzierung bei Signal 0V"_s;
    c.ReductionAt230V = u"Reduzierung bei Signal 230V"_s;
    c.ReductionByTimer = u"Reduzierung durch int. Timer"_s;
    c.TimeARed1 = u"Zeit A red1"_s;
    c.TimeBRed1 = u"Zeit B red1"_s;
    c.TimeARed2 = u"Zeit A red2"_s;
    c.TimeBRed2 = u"Zeit B red2"_s;
    c.HourUnit = u"std"_s;
    c.ConfigValueError =
        u"Konfigurationsdatei \"%1\", Abschnitt [%2], Schlüssel %3: \"%4\" ist keine Zahl.\r\n"
        u"Stattdessen wird der Standardwert verwendet."_s;
    c.ConfigWriteError = u"Die Konfigurationsdatei \"%1\" konnte nicht geschrieben werden:\r\n%2"_s;
    c.ConfigUnreadable =
        u"Die Konfigurationsdatei \"%1\" konnte nicht gelesen werden: %2\r\n\r\n"
        u"Das Programm arbeitet diesmal wie ohne Konfigurationsdatei (Standardwerte, keine "
        u"Geräteliste) und lässt die Datei unverändert: Es schreibt nichts hinein, bis sie beim "
        u"nächsten Start wieder gelesen werden kann."_s;
    c.PlayButton = u"Abspielen"_s;
    c.StopButton = u"Stopp"_s;
    c.SceneDownButton = u"Szene ab"_s;
    c.SceneUpButton = u"Szene auf"_s;
    c.LuminairePicture = u"Leuchte"_s;
    c.SceneSelector = u"Szene"_s;
    c.MenuReport = u"Bericht (PDF)\u2026"_s;
    c.ReportWrittenAs = u"Bericht gespeichert unter "_s;
    c.ReportTitle = u"Inbetriebnahmeprotokoll"_s;
    c.ReportProgram = u"Programm"_s;
    c.ReportDevice = u"Gerät"_s;
    c.ReportGTIN = u"GTIN"_s;
    c.ReportFirmware = u"Firmware (hex)"_s;
    c.ReportSource = u"Aus Datei"_s;
    c.ReportUnsaved = u"nicht gespeichert"_s;
    c.ReportCreated = u"Bericht erstellt"_s;
    c.ReportDateFormat = u"dd.MM.yyyy HH:mm"_s;
    c.ReportSettingsFile = u"SHA-256 der Einstellungsdatei"_s;
    c.ReportFileSize = u"%1 Zeilen, %2 Bytes"_s;
    c.ReportExportRefused = u"keine: der Export lehnt diese Daten ab"_s;
    c.ReportReasons = u"Gründe"_s;
    c.ReportWarnings = u"Warnungen"_s;
    c.ReportFeatureWord = u"Feature-Wort (hex)"_s;
    c.ReportFeatureWordWritten = u"%1 in der Einstellungsdatei (%2 mit Bit 6 für FluxConst)"_s;
    c.ReportNoMode = u"kein Reduzierbetrieb (Bits 0\u20132 sind %1)"_s;
    c.ReportOutsideRange =
        u"* außerhalb des Bereichs, den der Editor einstellt; wie in der Datei gezeigt"_s;
    c.ReportAssignment = u"Sequenzzuweisung"_s;
    c.ReportWhiteIncluded = u"Weiße LEDs einbezogen"_s;
    c.ReportYes = u"ja"_s;
    c.ReportNo = u"nein"_s;
    c.ReportNone = u"keine"_s;
    c.ReportNoSequences = u"Dieses Gerät hat keine Farbsequenzen."_s;
    c.ReportSequence = u"Sequenz %1"_s;
    c.ReportServes = u"verwendet für: %1"_s;
    c.ReportNotAssigned = u"nicht zugewiesen"_s;
    c.ReportScenes = u"%1 Szene(n)"_s;
    c.ReportSceneColumn = u"Szene"_s;
    c.ReportFadeColumn = u"Überblendzeit [Stufe]"_s;
    c.ReportHoldColumn = u"Haltezeit [Stufe]"_s;
    c.ReportContinued = u"(Fortsetzung)"_s;
    c.ReportCycleTime = u"Zykluszeit (alle Überblend- und Haltezeiten)"_s;
    c.ReportPage = u"Seite %1 von %2"_s;
    c.ReportFooterChecksum = u"SHA-256 der Einstellungsdatei: %1"_s;
    c.ReportFooterRefused =
        u"Keine Einstellungsdatei: der Export lehnt diese Daten ab (Gründe auf Seite 1)"_s;
    c.ReportSignTechnician = u"Techniker"_s;
    c.ReportSignCustomer = u"Kunde"_s;
    c.ReportSignLine = u"Datum, Name, Unterschrift"_s;
    c.ReportSignSite = u"Standort"_s;
    c.ReportSiteLine = u"Adresse, Gebäude, Raum"_s;
    c.ReportUnusedSequence = u"nicht zugewiesen: %1, Zykluszeit %2"_s;
    c.ManualContents = u"Inhalt"_s;
    c.SceneAccessible = u"Szene "_s;
    c.ProblemEmptyLine = u"leere Zeile"_s;
    c.ProblemTooFewItems = u"zu wenige Einträge: %1, wo %2 nötig sind"_s;
    c.ProblemNoWholeNumber = u"Eintrag %1 (\u00AB%2\u00BB) ist keine ganze Zahl"_s;
    c.ProblemEmptyProjectFile =
        u"die Datei ist leer; eine Projektdatei beginnt mit dem Gerätenamen"_s;
    c.ProblemLegacyDeviceUnknown = u"eine Projektdatei der älteren Form gehört zum Gerät %1, "
                                   u"das die Konfiguration nicht aufführt"_s;
    c.ProblemTooManyScenes = u"mehr als %1 Szenen in Sequenz %2"_s;
    c.ProblemNoDeviceName = u"leere Zeile, wo der Gerätename stehen muss"_s;
    c.ProblemUnknownDevice = u"die Konfiguration führt kein Gerät dieses Namens"_s;
    c.ProblemBasicLineMissing = u"die Zeile der Grundeinstellungen fehlt"_s;
    c.ProblemSequenceIndex = u"Sequenznummer %1; sie muss 0, 1 oder 2 sein"_s;
    c.ProblemCannotCreate = u"die Datei kann nicht angelegt werden: %1"_s;
    c.ProblemCannotWrite = u"die Datei kann nicht geschrieben werden: %1"_s;
    c.ProblemCannotOpen = u"die Datei kann nicht geöffnet werden: %1"_s;
    c.ProblemNotOpenForReading = u"die Datei ist nicht zum Lesen geöffnet"_s;
    c.ProblemCannotRead = u"die Datei kann nicht gelesen werden: %1"_s;
    c.ProblemProfileUnreadable =
        u"das Profil des Geräts %1 kann nicht gelesen werden: Konfigurationsdatei \"%2\", "
        u"Abschnitt [%3], Schlüssel %4: \"%5\" ist keine Zahl"_s;
    c.ProblemNotCompatible =
        u"Datei ist nicht kompatibel: kein Gerät der Konfiguration hat die GTIN "
        u"\u00AB%1\u00BB der Zeilen 1 bis 6"_s;
    c.ProblemDataByteNoHex = u"das Datenbyte (Zeichen 5 und 6) ist keine Hexadezimalzahl"_s;
    c.ProblemBlockOneLine = u"der Block der Sequenz %1 endet nach 1 Zeile; ein Block hat zehn "
                            u"Zeilen je Szene"_s;
    c.ProblemBlockLines = u"der Block der Sequenz %1 endet nach %2 Zeilen; ein Block hat zehn "
                          u"Zeilen je Szene"_s;
    c.ProblemBlockScenes =
        u"der Block der Sequenz %1 enthält %2 Szenen; eine Sequenz hat höchstens %3"_s;
    c.ProblemBlockNotClosed = u"ein Sequenzblock, der hier beginnt, wird nie durch eine "
                              u"Endmarke (Daten FF, Kennung 03) abgeschlossen"_s;
    c.ProblemFirmwareRange = u"der Firmware-Wert FW des Geräteprofils ist %1; eine Zeile der "
                             u"Einstelldatei fasst nur 0 \u2026 255"_s;
    c.ProblemSettingRange = u"%1 ist %2; eine Zeile der Einstelldatei fasst nur 0 \u2026 255"_s;
    c.ProblemSceneValue255 = u"Sequenz %1, Szene %2: %3 ist %4; der Wert 255 würde beim Lesen "
                             u"als Ende der Sequenz gelten"_s;
    c.ProblemSceneValueRange =
        u"Sequenz %1, Szene %2: %3 ist %4; ein Szenenwert liegt in 0 \u2026 254"_s;
    c.ProblemStartAddress = u"die Startadresse der Sequenz %1 (extMem%1_Addr_HH \u00AB%2\u00BB, "
                            u"extMem%1_Addr_LL \u00AB%3\u00BB) ist keine Hexadezimalzahl"_s;
    c.ProblemBlockCrossesDigit =
        u"der Block der Sequenz %1 reicht von %2 bis %3 und verlässt die Adressen, die mit %4 "
        u"beginnen; er kann nicht zurück importiert werden"_s;
    c.ProblemStartDigit =
        u"der Text der Startadresse der Sequenz %1 (extMem%1_Addr_HH \u00AB%2\u00BB) beginnt "
        u"nicht mit der Ziffer %3, mit der die Zeilen des Blocks beginnen; der Block kann nicht "
        u"zurück importiert werden"_s;
    c.ProblemBlocksOverlap = u"der Block der Sequenz %1 (%2) überschneidet den Block der "
                             u"Sequenz %3 (%4) bei Adresse %5"_s;
    c.ProblemBlocksSameDigit = u"die Blöcke der Sequenzen %1 und %2 beginnen beide mit der "
                               u"Ziffer %3; der Import kann sie nicht unterscheiden"_s;
    c.ProblemBlockOverlapsGtin = u"der Block der Sequenz %1 (%2) überschneidet die Adresse der "
                                 u"GTIN-Zeile %3 (GTIN_ADDR) bei %4"_s;
    c.ProblemBlockOverlapsFirmware = u"der Block der Sequenz %1 (%2) überschneidet die Adresse "
                                     u"der Firmware-Zeile (FW_addr) bei %3"_s;
    c.ProblemBlockOverlapsSetting =
        u"der Block der Sequenz %1 (%2) überschneidet die Adresse von %3 (%4) bei %5"_s;
    c.ProblemsMore = u"\u2026 (%1 weitere)"_s;
    c.ProblemStrayCarriageReturn = u"ein Wagenrücklauf (CR) ohne Zeilenvorschub in der Zeile; "
                                   u"Zeilen enden mit CR LF"_s;
    c.ProblemProjectLastLineCut = u"die letzte Zeile ist abgeschnitten: sie hat kein "
                                  u"Zeilenende und nur %1 ihrer %2 Einträge"_s;
    c.ProblemSettingsLastLineCut = u"die letzte Zeile ist abgeschnitten: sie hat kein Zeilenende "
                                   u"und ist keine ganze Zeile aus acht Hexadezimalziffern"_s;
    c.ProblemReadSceneValue255 = u"ein Szenenwert von 255 (ein kleingeschriebenes ff); Szenenwerte "
                                 u"liegen in 0 \u2026 254"_s;
    c.MenuEdit = u"Bearbeiten"_s;
    c.MenuUndo = u"Rückgängig"_s;
    c.MenuRedo = u"Wiederherstellen"_s;
    c.MenuCopyScenes = u"Szenen kopieren"_s;
    c.MenuPasteScenes = u"Kopierte Szenen einfügen"_s;
    c.MenuSceneEarlier = u"Szene nach vorn verschieben"_s;
    c.MenuSceneLater = u"Szene nach hinten verschieben"_s;
    c.MenuPreviousScene = u"Vorherige Szene"_s;
    c.MenuNextScene = u"Nächste Szene"_s;
    c.MenuApplyFadeHold = u"Überblend- und Haltezeit für alle Szenen übernehmen"_s;
    c.MenuPlayback = u"Wiedergabe"_s;
    c.MenuPlay = u"Abspielen"_s;
    c.MenuStop = u"Anhalten"_s;
    c.MenuSpeed = {u"Tempo \u00d71"_s, u"Tempo \u00d710"_s, u"Tempo \u00d760"_s};
    c.MenuTimeline = u"Zeitverlauf\u2026"_s;
    c.TimelineTitle = u"Zeitverlauf"_s;
    c.CycleTime = u"Zykluszeit: "_s;
    c.MenuSetFadeHold = u"Überblend- und Haltezeit setzen\u2026"_s;
    c.FadeHoldTitle = u"Überblend- und Haltezeit setzen"_s;
    c.FadeHoldFade = u"Überblendzeit:"_s;
    c.FadeHoldHold = u"Haltezeit:"_s;
    c.FadeHoldStep = u"Stufe"_s;
    c.DecimalPoint = u","_s;
    c.FadeHoldInvalid = u"Geben Sie eine Zeit von 0 bis 8 h ein, z. B. 2,5 s oder 1 min 30 s"_s;
    c.TimeEmpty = u"Geben Sie eine Zeit ein, z. B. 2 s, 1,5 s oder 1 min 30"_s;
    c.TimeNotATime = u"„%1“ ist keine Zeit; geben Sie z. B. 2 s, 1,5 s oder 1 min 30 ein"_s;
    c.TimeUnknownUnit = u"„%1“ ist keine Zeiteinheit; verwenden Sie h, min, s oder ms"_s;
    c.TimeUnitOrder = u"Jede Einheit nur einmal, von Stunden bis Millisekunden"_s;
    c.TimeMissingUnit = u"Einer Zahl in „%1“ fehlt die Einheit"_s;
    c.TimeTooLong = u"Länger als die längste Zeit, 8 h"_s;
    c.CopyScenesTitle = u"Szenen kopieren"_s;
    c.CopyFromLabel = u"Von Szene"_s;
    c.CopyToLabel = u"bis Szene"_s;
    c.PasteTooMany =
        u"Die Szenen können nicht eingefügt werden: Die Sequenz hat %1 Szenen, %2 weitere "
        u"würden die Grenze von 100 überschreiten."_s;
    c.PasteNoScenes =
        u"Die Zwischenablage enthält keine Szenen, die eingefügt werden können.\r\n%1"_s;
    c.SaveChanges = u"Änderungen speichern?"_s;
    c.MenuRecentFiles = u"Zuletzt verwendet"_s;
    c.MenuClearRecent = u"Liste leeren"_s;
    c.RecentFileMissing =
        u"Die Datei gibt es nicht mehr:\r\n%1\r\nSie wurde aus der Liste entfernt."_s;
    c.DropNotAWorkFile =
        u"%1\r\nist weder eine Projektdatei noch eine Einstellungsdatei; nichts wurde "
        u"geändert."_s;
    c.LongSettingsName =
        u"Das Programmiergerät liest Dateinamen mit höchstens 8 Zeichen vor .SET.\r\n"
        u"Als \u201e%1\u201c statt \u201e%2\u201c speichern?\r\n"
        u"(Nein: den langen Namen behalten; Abbrechen: nichts schreiben.)"_s;
    c.ShortNameExists =
        u"\u201e%1\u201c ist bereits vorhanden.\r\nMöchten Sie die Datei ersetzen?"_s;
    c.UserManualMissing = u"Die Bedienungsanleitung ist nicht zu finden:\r\n%1"_s;
    c.UserManualNotOpened =
        u"Die Bedienungsanleitung lässt sich nicht öffnen: Der Desktop hat kein Programm für "
        u"PDF-Dateien, oder das Programm ist gescheitert.\r\n%1"_s;
    c.OpenFolderQuestion = u"Den Ordner %1 öffnen?"_s;
    c.FolderNotOpened = u"Auch der Ordner lässt sich nicht öffnen:\r\n%1"_s;
    c.ConfigNotKept =
        u"Ihre Einstellungen können nicht gespeichert werden: Der Ordner %1 ist nicht "
        u"beschreibbar.\r\nDieses Programm arbeitet "
        u"mit den mitgelieferten Einstellungen; Sprache, Gerät und Fensterlage, die Sie jetzt "
        u"wählen, sind beim Beenden vergessen."_s;
    c.SaveButton = u"Speichern"_s;
    c.DiscardButton = u"Verwerfen"_s;
    c.CancelButton = u"Abbrechen"_s;
    c.ProblemSceneLineItems =
        u"%1 Werte; eine Szenenzeile hat 13, oder 14 mit der Sequenznummer vorn"_s;
    c.ProblemSceneValueOutside = u"%1 ist %2; erlaubt ist 0 \u2026 %3"_s;
    c.ProblemSceneDurationNegative = u"%1 ist %2; eine Dauer ist nie negativ"_s;
    c.ProblemNoSceneLines = u"keine Szenenzeilen"_s;
    c.ProblemSceneLinesTooMany = u"%1 Szenen; eine Sequenz hat höchstens %2"_s;
    c.ReasonDiskFull = u"der Datenträger ist voll"_s;
    c.ReasonReadOnly = u"der Datenträger ist schreibgeschützt"_s;
    c.ReasonNoPermission = u"Ihnen fehlt die Berechtigung dafür"_s;
    c.ReasonNotFound = u"sie oder ihr Ordner existiert nicht"_s;
    c.ReasonIsFolder = u"an Stelle der Datei steht ein Ordner"_s;
    c.ProblemFileKept = u"die Datei blieb, wie sie war"_s;
    c.ProblemNoFileWritten = u"es wurde keine Datei geschrieben"_s;
    c.ProblemCannotSync = u"die Datei kann nicht auf den Datenträger geschrieben werden: %1"_s;
    c.ProblemCannotReadBack = u"die geschriebene Datei kann nicht zurückgelesen werden: %1"_s;
    c.ProblemReadBackDiffers =
        u"die geschriebene Datei liest sich nicht wie geschrieben (%1 von %2 Bytes)"_s;
    c.ProblemCannotReplace = u"die Datei kann nicht ersetzt werden: %1"_s;
    c.ProblemReplacedDamaged = u"die Datei wurde ersetzt, liest sich aber nicht wie geschrieben: "
                               u"ihr neuer Inhalt ist beschädigt, ihr alter verloren"_s;
    c.ProblemWrittenDamaged = u"die Datei wurde geschrieben, liest sich aber nicht wie "
                              u"geschrieben: ihr Inhalt ist beschädigt"_s;
    c.ProblemFileTooLarge =
        u"die Datei ist %1 Bytes groß; keine Datei dieses Programms kommt an %2 Bytes heran, "
        u"daher wird sie nicht gelesen"_s;
    c.ExcerptLength = u"(%1 Zeichen)"_s;
    c.ProblemNotAProjectFile = u"Dies ist keine Projektdatei dieses Programms."_s;
    c.UnknownDeviceFile = u"Die Einstelldatei gehört zum Gerät mit der GTIN %1; die "
                          u"Konfiguration kennt %2."_s;
    c.NoticeFileLacks = u"der Datei fehlt, was ein Export immer schreibt: %1; der Import "
                        u"behält die Werte, die Neu ihnen gibt"_s;
    c.NoticeSettingLine = u"die Zeile %1"_s;
    c.NoticeSequenceBlock = u"der Block der Sequenz %1"_s;
    c.ProblemListCut = u"weitere Probleme folgen; nur die ersten %1 sind aufgeführt"_s;
    c.SceneListFull = u"Eine Sequenz fasst höchstens 100 Szenen."_s;
    c.PictureDescription = u"Obere Streifen: Rot %1 %, Grün %2 %, Blau %3 %; untere Streifen: "
                           u"Rot %4 %, Grün %5 %, Blau %6 %; Weiß %7 %"_s;
    c.RecoveryQuestion = u"Arbeit, die beim letzten Beenden des Editors nicht gespeichert war, "
                         u"wurde aufbewahrt:\r\n%1, Stand %2.\r\n"
                         u"Wiederherstellen? \u201eVerwerfen\u201c löscht sie endgültig."_s;
    c.RecoveryNewWork = u"eine neue Arbeit"_s;
    c.RecoveryDamaged = u"Eine aufbewahrte Kopie ungesicherter Arbeit ist nicht lesbar und wurde "
                        u"darum nicht geladen; sie liegt jetzt als %1 beiseite."_s;
    c.RestoreButton = u"Wiederherstellen"_s;
    c.MenuGenerate = u"Szenen erzeugen\u2026"_s;
    c.GenerateTitle = u"Szenen erzeugen"_s;
    c.GeneratePattern = u"Muster"_s;
    c.GeneratePatterns = {u"Farbkreis"_s, u"Verlauf"_s, u"Pulsieren"_s};
    c.GenerateCount = u"Szenen"_s;
    c.GenerateFrom = u"Von"_s;
    c.GenerateTo = u"Nach"_s;
    c.GenerateFade = u"Überblendzeit"_s;
    c.GenerateHold = u"Haltezeit"_s;
    c.GenerateBars = u"Farbstreifen"_s;
    c.MenuCompare = u"Mit Datei vergleichen\u2026"_s;
    c.CompareTitle = u"Mit Datei vergleichen"_s;
    c.CompareWhere = u"Stelle"_s;
    c.CompareThisWork = u"Diese Arbeit"_s;
    c.CompareTheFile = u"Die Datei"_s;
    c.CompareSame = u"Die Datei programmiert die Leuchte genau wie diese Arbeit"_s;
    c.CompareSameFiles = u"%1 und %2 programmieren die Leuchte gleich"_s;
    c.CompareOneDifference = u"1 Unterschied"_s;
    c.CompareDifferences = u"%1 Unterschiede"_s;
    c.CompareRefusedWork =
        u"Der Export lehnt diese Arbeit ab, daher lässt sie sich nicht vergleichen:"_s;
    c.CompareRefusedFile =
        u"Der Export lehnt die Datei ab, daher lässt sie sich nicht vergleichen:"_s;
    c.CompareScene = u"Szene"_s;
    c.CompareScenes = u"Szenen"_s;
    c.CompareAbsent = u"nicht vorhanden"_s;
    c.ComparePresent = u"vorhanden"_s;
    c.CompareRedUpper = u"Rot, obere Streifen"_s;
    c.CompareRedLower = u"Rot, untere Streifen"_s;
    c.CompareGreenUpper = u"Grün, obere Streifen"_s;
    c.CompareGreenLower = u"Grün, untere Streifen"_s;
    c.CompareBlueUpper = u"Blau, obere Streifen"_s;
    c.CompareBlueLower = u"Blau, untere Streifen"_s;
    c.CompareWhite = u"Weiß"_s;
    c.CompareWhiteAux = u"zweiter Weißwert"_s;
    c.CompareFade = u"Überblendzeit"_s;
    c.CompareHold = u"Haltezeit"_s;
    c.LeadSettingsDamaged =
        u"Die Einstellungsdatei \u201e%1\u201c ist beschädigt oder unvollständig, daher wurde "
        u"nichts geändert; exportieren Sie sie erneut oder lesen Sie sie mit dem "
        u"Programmiergerät erneut aus der Leuchte aus."_s;
    c.LeadProjectDamaged =
        u"Die Projektdatei \u201e%1\u201c ist beschädigt oder unvollständig, daher wurde "
        u"nichts geändert; öffnen Sie eine Sicherungskopie oder importieren Sie die daraus "
        u"exportierte Einstellungsdatei."_s;
    c.ProblemNotAWorkFile =
        u"Dies ist weder eine Projektdatei noch eine Einstellungsdatei dieses Programms."_s;
    c.CliConfigMissing = u"%1: die Konfigurationsdatei existiert nicht"_s;
    c.CliConfigUnreadable = u"%1: die Konfigurationsdatei kann nicht gelesen werden: %2"_s;
    c.CliNoCommand = u"kein Befehl angegeben"_s;
    c.CliUnknownCommand = u"unbekannter Befehl %1"_s;
    c.CliArgumentCount = u"%1 nimmt %2 Dateinamen, nicht %3"_s;
    c.CliUnknownOption = u"unbekannte Option %1"_s;
    c.CliConfigNeedsFile = u"--config braucht einen Dateinamen"_s;
    c.CliLangValue = u"--lang nimmt de oder en"_s;
    c.CliVerboseOnlyDiff = u"--verbose gilt nur für diff"_s;
    c.CliTryHelp = u"Mehr mit 'lumetrytool-cli --help'."_s;
    c.CliReportTwinMissing = u"den Bericht zeichnet %1, und das fehlt"_s;
    c.CliReportTwinFailed = u"%1 kann nicht gestartet werden, um den Bericht zu zeichnen: %2"_s;
    c.CliLongName = u"%1: das Programmiergerät liest Dateinamen mit höchstens 8 Zeichen vor "
                    u".SET; dieser hat %2"_s;
    c.CliExportRefuses = u"der Export lehnt diese Daten ab: %1"_s;
    c.CliWhiteGoesOn = u"Dies ist nur ein Hinweis: die Einstellungsdatei wird geschrieben. "
                       u"Prüfen Sie die anderen Sequenzen, bevor Sie die Leuchte "
                       u"programmieren."_s;
    c.CliWarning = u"Warnung: "_s;
    c.CliNote = u"Hinweis: "_s;
    c.CliImported = u"%1 für das Gerät %2 importiert als %3"_s;
    c.CliCheckedProject =
        u"%1: Projektdatei für das Gerät %2, keine Probleme; Szenen je Sequenz: %3"_s;
    c.CliCheckedSettings =
        u"%1: Einstellungsdatei für das Gerät %2, keine Probleme; Szenen je Sequenz: %3"_s;
    c.CliDescribedProject = u"Projektdatei %1, beschrieben als die Einstellungsdatei, die ihr "
                            u"Export schreibt (Zeilennummern dieser Datei):"_s;
    c.CliDescribedSettings = u"Einstellungsdatei %1"_s;
    c.CliDevice = u"Gerät: %1 (GTIN %2)"_s;
    c.CliLines = u"Zeilen, in der Reihenfolge der Datei:"_s;
    c.CliLine = u"Zeile %1: "_s;
    c.CliAboveFull = u"über 100 %"_s;
    c.CliHoursMinutes = u"%1 Std. %2 Min."_s;
    c.CliMode = u"Betriebsart %1"_s;
    c.CliFluxBit = u"Bit 6 (FluxConst) gesetzt"_s;
    c.CliFurtherBits = u"weitere Bits %1"_s;
    c.CliAssignmentText = u"Einschaltwert: %1; Reduzierwert 1: %2; Reduzierwert 2: %3; "
                          u"weiße LEDs %4"_s;
    c.CliSequence = u"Sequenz %1"_s;
    c.CliIncluded = u"einbezogen"_s;
    c.CliNotIncluded = u"nicht einbezogen"_s;
    c.CliNoStep = u"keine gültige Stufe"_s;
    c.CliSequenceScenes = u"Sequenz %1, %2 Szene(n):"_s;
    c.CliScene = u"Szene %1: unten R %2 G %3 B %4, oben R %5 G %6 B %7, weiß %8 (aux %9)"_s;
    c.CliSceneSteps = u"Überblendstufe %1 (%2), Haltestufe %3 (%4)"_s;
    c.CliNoBlock = u"Sequenz %1: kein Block in der Datei; der Import lässt die neue Szene"_s;
    c.CliHelp =
        u"lumetrytool-cli %1: die Dateien des Lumetry Tools auf der Kommandozeile\n"
        u"\n"
        u"Aufruf: lumetrytool-cli [--config DATEI] [--lang de|en] BEFEHL ARGUMENTE\n"
        u"        lumetrytool-cli --version | --help\n"
        u"\n"
        u"Befehle:\n"
        u"  export PROJEKT.lmt AUS.SET  die Vantix-Einstellungsdatei eines Projekts schreiben, "
        u"Byte\n"
        u"                              für Byte wie der Export des Editors (AUS.SET wird so\n"
        u"                              verwendet; vor einem Namen mit mehr als 8 Zeichen vor "
        u".SET\n"
        u"                              wird gewarnt)\n"
        u"  import EIN.SET AUS.lmt      die Projektdatei dessen schreiben, was der Editor nach "
        u"dem\n"
        u"                              Import von EIN.SET hält\n"
        u"  check DATEI                 eine Projekt- oder Einstellungsdatei prüfen (am Inhalt\n"
        u"                              erkannt); jedes Problem als DATEI:ZEILE: Meldung\n"
        u"  describe DATEI              eine Einstellungsdatei lesbar ausgeben; eine Projektdatei\n"
        u"                              wird als die Einstellungsdatei beschrieben, die ihr "
        u"Export\n"
        u"                              schreibt\n"
        u"  report DATEI AUS.pdf        das Inbetriebnahmeprotokoll (A4-PDF) einer Projekt- oder\n"
        u"                              Einstellungsdatei schreiben (am Inhalt erkannt wie bei "
        u"check)\n"
        u"  diff A B                    vergleichen, womit zwei Projekt- oder Einstellungsdateien\n"
        u"                              die Leuchte programmieren (ein Projekt wie sein Export);\n"
        u"                              je Unterschied eine Zeile, höchstens 200, als\n"
        u"                              STELLE: Wert von A \u2192 Wert von B\n"
        u"  plan DATEI (--on HH:MM --off HH:MM | --lat GRAD --lon GRAD --date JJJJ-MM-TT\n"
        u"       [--tz ZONE] [--on-offset MIN] [--off-offset MIN]) [--year JJJJ] [--csv]\n"
        u"                              was die Leuchte in einer Nacht tut: ihre Abschnitte\n"
        u"                              (Zustand, Wert, Sequenz), Stunden und Leistung; die Nacht\n"
        u"                              eines Orts läuft von Sonnenunter- bis -aufgang, je um\n"
        u"                              den Versatz verschoben; --year jede Nacht eines Jahres;\n"
        u"                              --csv als CSV\n"
        u"\n"
        u"Optionen:\n"
        u"  --config DATEI die zu lesende Konfigurationsdatei (sonst Lumetrytool_V2_05.ini neben\n"
        u"                 diesem Programm, sonst die eigene in ~/.config/Lumetrytool/, beim "
        u"ersten\n"
        u"                 Mal aus der installierten angelegt)\n"
        u"  --lang de|en   die Sprache der Meldungen und des Protokolls (sonst Language= der\n"
        u"                 Konfigurationsdatei; Englisch, solange dort keine Sprache gewählt ist)\n"
        u"  --verbose      diff: auch gleiche Dateien in einer Zeile melden\n"
        u"  --version      die Version des Programms ausgeben\n"
        u"  -h, --help     diesen Text zeigen\n"
        u"\n"
        u"Rückgabewert: 0 Erfolg, 1 ungültige Eingabe (keine Ausgabedatei wird geschrieben),\n"
        u"2 falscher Aufruf.\n"
        u"diff: 0 die Dateien programmieren gleich, 1 sie unterscheiden sich, 2 es lässt sich "
        u"nicht\n"
        u"sagen (falscher Aufruf, eine Datei unlesbar oder beschädigt, oder ein Export abgelehnt)."_s;
    c.MenuNightPlan = u"Nachtplan…"_s;
    c.PlanTitle = u"Nachtplan"_s;
    c.PlanSourceTimes = u"Schaltzeiten"_s;
    c.PlanSourceSun = u"Ort und Datum"_s;
    c.PlanSwitchOn = u"Einschalten"_s;
    c.PlanSwitchOff = u"Ausschalten"_s;
    c.PlanLatitude = u"Breite"_s;
    c.PlanLongitude = u"Länge"_s;
    c.PlanZone = u"Zeitzone"_s;
    c.PlanDate = u"Datum"_s;
    c.PlanOnOffset = u"Einschalten nach Sonnenuntergang (min)"_s;
    c.PlanOffOffset = u"Ausschalten nach Sonnenaufgang (min)"_s;
    c.PlanPlay = u"Nacht abspielen"_s;
    c.PlanStop = u"Anhalten"_s;
    c.PlanSpeed = u"Tempo"_s;
    c.PlanSpeedItem = u"%1 h pro Sekunde"_s;
    c.PlanPreviewNote =
        u"Eine Vorschau, wie dieses Programm die Einstellungen liest, nicht des Treibers selbst."_s;
    c.PlanYearHeading = u"Jahr %1"_s;
    c.PlanChartName = u"Diagramm der Nacht"_s;
    c.PlanYearName = u"Bild des Jahres"_s;
    c.PlanStatePowerOn = u"Einschaltwert"_s;
    c.PlanStateRed1 = u"Reduzierwert 1"_s;
    c.PlanStateRed2 = u"Reduzierwert 2"_s;
    c.PlanSequence = u"Sequenz %1"_s;
    c.PlanNoSequence = u"keine Sequenz"_s;
    c.PlanNight = u"Nacht von %1 bis %2, %3 h"_s;
    c.PlanHours = u"Stunden: Einschaltwert %1, Reduzierwert 1 %2, Reduzierwert 2 %3"_s;
    c.PlanOutput = u"Leistung %1 % einer ganzen Nacht im Einschaltwert (Werte linear gelesen)"_s;
    c.PlanNoOutput = u"Leistung: kein Vergleich möglich (Einschaltwert 0 oder keine Nacht)"_s;
    c.PlanSignalNote =
        u"Reduzierwert 1 folgt dem Steuersignal, das dieses Programm nicht kennen kann: der Plan zeigt die ganze Nacht den Einschaltwert."_s;
    c.PlanOffNote = u"Reduzierbetrieb aus: die ganze Nacht im Einschaltwert."_s;
    c.PlanNoModeNote =
        u"Das Feature-Wort enthält keinen Reduzierbetrieb: es wird keine Reduzierung gezeigt."_s;
    c.PlanSun =
        u"Sonnenuntergang %1, Sonnenaufgang %2 bei %3, %4 (%5); Einschalten %6 min nach Sonnenuntergang, Ausschalten %7 min nach Sonnenaufgang"_s;
    c.PlanPolarDay = u"%1: Polartag, die Sonne geht nicht unter: keine Nacht"_s;
    c.PlanPolarNight =
        u"%1: Polarnacht, die Sonne geht nicht auf: der Schalter schaltet nicht aus"_s;
    c.PlanYear =
        u"Jahr %1 bei %2, %3: %4 Nächte; Einschaltwert %5 h, Reduzierwert 1 %6 h, Reduzierwert 2 %7 h"_s;
    c.PlanYearAverage = u"Mittlere Nacht: Einschaltwert %1, Reduzierwert 1 %2, Reduzierwert 2 %3"_s;
    c.PlanYearPolar = u"Nicht gezählt: %1 Polartag(e), %2 Polarnacht(-nächte)"_s;
    c.PlanAssumedNight = u"Kein Ort gespeichert: gezeigt wird eine Nacht von 18:00 bis 06:00."_s;
    c.PlanLongestNight = u"Die längste Nacht %1 am Ort: %2"_s;
    c.CliPlanSource =
        u"plan braucht --on und --off, oder --lat und --lon mit --date oder --year; --on-offset und --off-offset gehören zu einem Ort"_s;
    c.CliOptionNeedsValue = u"%1 braucht einen Wert"_s;
    c.CliPlanOnlyPlan = u"%1 gilt nur für plan"_s;
    c.CliPlanBadValue = u"%2 ist kein gültiger Wert für %1"_s;
    c.CliPlanBadZone = u"unbekannte Zeitzone %1"_s;
    return c;
}

} // namespace

bool isEnglish(const QString &language)
{
    return language == u"English";
}

TCaptions captionsFor(const QString &language)
{
    static const TCaptions en = english();
    static const TCaptions de = german();
    return isEnglish(language) ? en : de;
}

QString fillIn(const QString &pattern, const QStringList &args)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            int number = 0;
            while (end < pattern.size() && end < i + 3 && pattern.at(end).isDigit())
                number = number * 10 + pattern.at(end++).digitValue();
            if (number >= 1 && number <= args.size()) {
                out += args.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString userGuideName(const QString &fileName, const QString &language)
{
    QString name = fileName;
    name.chop(7);
    return name + (isEnglish(language) ? u"eng.pdf"_s : u"ger.pdf"_s);
}
