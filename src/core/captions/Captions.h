#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Every user-visible text that depends on the language.
struct TCaptions
{
    QString AddScene;
    QString InsertScene;
    QString DeleteScene;
    QString SceneSummary;
    QString RedLabel;
    QString GreenLabel;
    QString BlueLabel;
    QString WhiteLabel;
    std::array<QString, 2> PlayingScene;
    QString ColourBarSelection;
    QString AllBars;
    QString UpperBars;
    QString LowerBars;
    QString ExportWhite;
    QString MenuFile;
    QString MenuNew;
    QString MenuOpen;
    QString MenuSave;
    QString MenuQuit;
    QString MenuDevice;
    QString MenuImportExport;
    QString MenuImportFrom;
    QString MenuExportTo;
    QString MenuLanguage;
    QString MenuHelp;
    QString MenuInfo;
    QString MenuUserManual;
    QString FileAccessError;
    std::array<QString, 5> WhiteNotice;
    QString FileExportedAs;
    QString ImportTitle;
    QString AssignSequenceTo;
    QString AssignNone;
    QString AssignPowerOn;
    QString AssignRedLevel1;
    QString AssignRedLevel2;
    QString SelectedDeviceLabel;
    QString FileNotCompatible;
    QString BasicSettingsTab;
    QString MemoryTab;
    QString PowerOnLevelLabel;
    QString RedLevel1Label;
    QString RedLevel2Label;
    QString ReductionMode;
    QString ReductionOff;
    QString ReductionAt0V;
    QString ReductionAt230V;
    QString ReductionByTimer;
    QString TimeARed1;
    QString TimeBRed1;
    QString TimeARed2;
    QString TimeBRed2;
    QString HourUnit;
    // Texts of this program's own checks, beyond the classic table.
    QString ConfigValueError; // %1 file, %2 section, %3 key, %4 offending text
    QString ConfigWriteError; // %1 file, %2 reason
    QString ConfigUnreadable; // %1 file, %2 reason
    // Names for assistive technology of the sequence page's controls that show a glyph or a
    // picture.
    QString PlayButton;
    QString StopButton;
    QString SceneDownButton;
    QString SceneUpButton;
    QString LuminairePicture;
    QString SceneSelector;
    // The commissioning report (PDF) and its File menu entry.
    QString MenuReport;
    QString ReportWrittenAs; // followed by CR LF and the file's full name
    QString ReportTitle;
    QString ReportProgram;
    QString ReportDevice;
    QString ReportGTIN;
    QString ReportFirmware;
    QString ReportSource;
    QString ReportUnsaved;
    QString ReportCreated;
    QString ReportDateFormat; // QDateTime format
    QString ReportSettingsFile;
    QString ReportFileSize;      // %1 lines, %2 bytes
    QString ReportExportRefused; // in place of the checksum
    QString ReportReasons;
    QString ReportWarnings;
    QString ReportFeatureWord;
    QString ReportFeatureWordWritten; // %1 the byte written, %2 the settings' value
    QString ReportNoMode;             // %1 the value of bits 0 … 2
    QString ReportOutsideRange;       // marks a value the editor cannot set
    QString ReportAssignment;
    QString ReportWhiteIncluded;
    QString ReportYes;
    QString ReportNo;
    QString ReportNone;
    QString ReportNoSequences;
    QString ReportSequence;    // %1 the sequence number
    QString ReportServes;      // %1 the states, joined
    QString ReportNotAssigned; // a sequence that serves no state
    QString ReportScenes;      // %1 the count
    QString ReportSceneColumn;
    QString ReportFadeColumn;
    QString ReportHoldColumn;
    QString ReportContinued;
    QString ReportCycleTime;
    QString ReportPage;           // %1 this page, %2 the page count
    QString ReportFooterChecksum; // %1 the SHA-256 in hex
    QString ReportFooterRefused;
    QString ReportSignTechnician;
    QString ReportSignCustomer;
    QString ReportSignLine;
    QString ReportSignSite;       // the field for where the luminaire is installed
    QString ReportSiteLine;       // under the site's line, what to write there
    QString ReportUnusedSequence; // %1 the scene count, %2 the cycle time; a sequence that
                                  // serves no operating state, in one line
    QString ManualContents;       // the heading of the manual's table of contents
    QString SceneAccessible;      // an overview picture's name for assistive technology, + number
    // What is wrong with a file read or written (FileProblem); %n are filled in by fillIn.
    QString ProblemEmptyLine;
    QString ProblemTooFewItems;   // %1 items found, %2 items needed
    QString ProblemNoWholeNumber; // %1 item number, %2 its text
    QString ProblemEmptyProjectFile;
    QString ProblemLegacyDeviceUnknown; // %1 device
    QString ProblemTooManyScenes;       // %1 most scenes, %2 sequence
    QString ProblemNoDeviceName;
    QString ProblemUnknownDevice;
    QString ProblemBasicLineMissing;
    QString ProblemSequenceIndex; // %1 index
    QString ProblemCannotCreate;  // %1 reason
    QString ProblemCannotWrite;   // %1 reason
    QString ProblemCannotOpen;    // %1 reason
    QString ProblemNotOpenForReading;
    QString ProblemCannotRead;        // %1 reason
    QString ProblemProfileUnreadable; // %1 device, %2 file, %3 section, %4 key, %5 text
    QString ProblemNotCompatible;     // %1 GTIN
    QString ProblemDataByteNoHex;
    QString ProblemBlockOneLine; // %1 sequence
    QString ProblemBlockLines;   // %1 sequence, %2 lines
    QString ProblemBlockScenes;  // %1 sequence, %2 scenes, %3 most scenes
    QString ProblemBlockNotClosed;
    // Checks of the export; the first are errors, the digit ones warnings.
    QString ProblemFirmwareRange;         // %1 value
    QString ProblemSettingRange;          // %1 setting, %2 value
    QString ProblemSceneValue255;         // %1 sequence, %2 scene, %3 field, %4 value
    QString ProblemSceneValueRange;       // %1 sequence, %2 scene, %3 field, %4 value
    QString ProblemStartAddress;          // %1 sequence, %2 HH text, %3 LL text
    QString ProblemBlockCrossesDigit;     // %1 sequence, %2 first, %3 last address, %4 digit
    QString ProblemStartDigit;            // %1 sequence, %2 HH text, %3 digit
    QString ProblemBlocksOverlap;         // %1, %3 sequences, %2, %4 ranges, %5 address
    QString ProblemBlocksSameDigit;       // %1, %2 sequences, %3 digit
    QString ProblemBlockOverlapsGtin;     // %1 sequence, %2 range, %3 GTIN line, %4 address
    QString ProblemBlockOverlapsFirmware; // %1 sequence, %2 range, %3 address
    QString ProblemBlockOverlapsSetting;  // %1 sequence, %2 range, %3 setting, %4 key, %5 addr.
    QString ProblemsMore;                 // %1 problems not listed
    QString ProblemStrayCarriageReturn;
    QString ProblemProjectLastLineCut;
    QString ProblemSettingsLastLineCut;
    QString ProblemReadSceneValue255;
    // The Edit menu, the scene clipboard and the question before unsaved work is lost.
    QString MenuEdit;
    QString MenuUndo;
    QString MenuRedo;
    QString MenuCopyScenes;
    QString MenuPasteScenes;
    QString MenuSceneEarlier;
    QString MenuSceneLater;
    QString MenuPreviousScene; // the scene before the shown one (the down arrow button)
    QString MenuNextScene;     // the scene after it (the up arrow button)
    QString MenuApplyFadeHold;
    // The Playback menu, the cycle time, the timeline and typed fade and hold times.
    QString MenuPlayback;
    QString MenuPlay;
    QString MenuStop;
    std::array<QString, 3> MenuSpeed; // ×1, ×10, ×60
    QString MenuTimeline;
    QString TimelineTitle; // the window's title before the sequence's name; the report's heading
    QString CycleTime;     // before the page's cycle time
    QString MenuSetFadeHold;
    QString FadeHoldTitle;
    QString FadeHoldFade;
    QString FadeHoldHold;
    QString FadeHoldStep;    // in "= 1 min 30 s, step 111"
    QString DecimalPoint;    // before a fraction of a second: "." or ","
    QString FadeHoldInvalid; // a typed time that is none of the scale
    // Why a typed time is refused; %1 the text or word at fault.
    QString TimeEmpty;
    QString TimeNotATime;
    QString TimeUnknownUnit;
    QString TimeUnitOrder;
    QString TimeMissingUnit;
    QString TimeTooLong;
    QString CopyScenesTitle;
    QString CopyFromLabel;
    QString CopyToLabel;
    QString PasteTooMany;  // %1 scenes on the page, %2 scenes to paste
    QString PasteNoScenes; // %1 what is wrong with the text
    QString SaveChanges;
    QString MenuRecentFiles;
    QString MenuClearRecent;
    QString RecentFileMissing;   // %1 the file
    QString DropNotAWorkFile;    // %1 the file
    QString LongSettingsName;    // %1 the shortened name, %2 the chosen one
    QString ShortNameExists;     // %1 the shortened name
    QString UserManualMissing;   // %1 the manual's full path
    QString UserManualNotOpened; // %1 the manual's full path
    QString OpenFolderQuestion;  // %1 the folder
    QString FolderNotOpened;     // %1 the folder
    QString ConfigNotKept;       // %1 the user's folder that cannot be written
    QString SaveButton;
    QString DiscardButton;
    QString CancelButton;
    QString ProblemSceneLineItems;        // %1 items found
    QString ProblemSceneValueOutside;     // %1 field, %2 value, %3 highest value
    QString ProblemSceneDurationNegative; // %1 field, %2 value
    QString ProblemNoSceneLines;
    QString ProblemSceneLinesTooMany; // %1 scenes, %2 most scenes
    // Why a file cannot be read or written, for the common causes (FileProblem::error).
    QString ReasonDiskFull;
    QString ReasonReadOnly;
    QString ReasonNoPermission;
    QString ReasonNotFound;
    QString ReasonIsFolder;
    // What became of the file after a failed write, behind "; ".
    QString ProblemFileKept;
    QString ProblemNoFileWritten;
    QString ProblemCannotSync;      // %1 reason
    QString ProblemCannotReadBack;  // %1 reason
    QString ProblemReadBackDiffers; // %1 bytes read back, %2 bytes written
    QString ProblemCannotReplace;   // %1 reason
    QString ProblemReplacedDamaged;
    QString ProblemWrittenDamaged;
    QString ProblemFileTooLarge; // %1 the file's size, %2 the largest read
    QString ExcerptLength;       // %1 the full length of a shortened excerpt
    QString ProblemNotAProjectFile;
    QString UnknownDeviceFile;   // %1 the GTIN found, %2 the devices the configuration knows
    QString NoticeFileLacks;     // %1 the parts, joined
    QString NoticeSettingLine;   // %1 the setting's name
    QString NoticeSequenceBlock; // %1 the sequence
    QString ProblemListCut;      // %1 how many are listed
    // Why Add scene and Insert scene are closed at the most scenes a sequence holds.
    QString SceneListFull;
    // What the luminaire picture shows, for assistive technology: %1 … %3 red, green, blue of
    // the upper bars, %4 … %6 of the lower bars, %7 white, all in percent.
    QString PictureDescription;
    // The recovery copy of unsaved work, offered back at the next start.
    QString RecoveryQuestion; // %1 the file the work came from (or RecoveryNewWork), %2 when
    QString RecoveryNewWork;
    QString RecoveryDamaged; // %1 the file the copy was put aside as
    QString RestoreButton;
    // Edit › Generate scenes: the dialog writing a sequence from a pattern. The labels stand
    // without a colon, since they also name the controls for assistive technology.
    QString MenuGenerate;
    QString GenerateTitle;
    QString GeneratePattern;
    std::array<QString, 3> GeneratePatterns; // colour wheel, gradient, pulse
    QString GenerateCount;
    QString GenerateFrom;
    QString GenerateTo;
    QString GenerateFade;
    QString GenerateHold;
    QString GenerateBars;
    // Comparing the work with a file (File menu) and two files (the command-line tool's diff):
    // the window, its summary, and the words of each difference.
    QString MenuCompare;
    QString CompareTitle;
    QString CompareWhere;
    QString CompareThisWork;
    QString CompareTheFile;
    QString CompareSame;
    QString CompareSameFiles; // %1, %2 the two files
    QString CompareOneDifference;
    QString CompareDifferences; // %1 how many
    QString CompareRefusedWork;
    QString CompareRefusedFile;
    QString CompareScene;  // "Memory 1, scene 3"
    QString CompareScenes; // "Memory 1, scenes 6–7"
    QString CompareAbsent; // scenes that only the other side has
    QString ComparePresent;
    QString CompareRedUpper;
    QString CompareRedLower;
    QString CompareGreenUpper;
    QString CompareGreenLower;
    QString CompareBlueUpper;
    QString CompareBlueLower;
    QString CompareWhite;
    QString CompareWhiteAux;
    QString CompareFade;
    QString CompareHold;
    // The first sentence about a file that is damaged or incomplete, before the problems found;
    // %1 the file's name.
    QString LeadSettingsDamaged;
    QString LeadProjectDamaged;
    QString ProblemNotAWorkFile; // binary or other content, whatever it was read as
    // The command-line tool: its messages, and the words of what it prints.
    QString CliConfigMissing;    // %1 the configuration file
    QString CliConfigUnreadable; // %1 the configuration file, %2 why
    QString CliNoCommand;
    QString CliUnknownCommand; // %1 the command
    QString CliArgumentCount;  // %1 the command, %2 file names it takes, %3 given
    QString CliUnknownOption;  // %1 the option
    QString CliConfigNeedsFile;
    QString CliLangValue;
    QString CliVerboseOnlyDiff;
    QString CliTryHelp;
    QString CliReportTwinMissing; // %1 the program that draws the report
    QString CliReportTwinFailed;  // %1 that program, %2 why
    QString CliLongName;          // %1 the file, %2 the characters before .SET
    QString CliExportRefuses;     // %1 the reason
    QString CliWhiteGoesOn;       // after the white LED notice: the export does not stop
    QString CliWarning;           // before a warning
    QString CliNote;              // before a note
    QString CliImported;          // %1 settings file, %2 device, %3 project file
    QString CliCheckedProject;    // %1 file, %2 device, %3 scenes per sequence
    QString CliCheckedSettings;   // %1 file, %2 device, %3 scenes per sequence
    QString CliDescribedProject;  // %1 the project file
    QString CliDescribedSettings; // %1 the settings file
    QString CliDevice;            // %1 device, %2 GTIN
    QString CliLines;
    QString CliLine;         // %1 the line number
    QString CliAboveFull;    // a level beyond 254
    QString CliHoursMinutes; // %1 hours, %2 minutes
    QString CliMode;         // %1 the reduction mode
    QString CliFluxBit;
    QString CliFurtherBits;    // %1 the bits in hex
    QString CliAssignmentText; // %1 … %3 the states' sequences, %4 the white LEDs
    QString CliSequence;       // %1 the sequence, within a sentence
    QString CliIncluded;
    QString CliNotIncluded;
    QString CliNoStep;
    QString CliSequenceScenes; // %1 sequence, %2 scenes
    QString CliScene;          // %1 scene, %2 … %4 lower, %5 … %7 upper RGB, %8 white, %9 aux
    QString CliSceneSteps;     // %1 fade step, %2 its time, %3 hold step, %4 its time
    QString CliNoBlock;        // %1 the sequence
    QString CliHelp;           // %1 the version
    // The night plan: its window, the report's section and the command-line tool's plan.
    QString MenuNightPlan;
    QString PlanTitle;
    QString PlanSourceTimes;
    QString PlanSourceSun;
    QString PlanSwitchOn;
    QString PlanSwitchOff;
    QString PlanLatitude;
    QString PlanLongitude;
    QString PlanZone;
    QString PlanDate;
    QString PlanOnOffset;
    QString PlanOffOffset;
    QString PlanPlay;
    QString PlanStop;
    QString PlanSpeed;
    QString PlanSpeedItem; // %1 hours of the night per second of playing
    QString PlanPreviewNote;
    QString PlanYearHeading; // %1 the year
    QString PlanChartName;
    QString PlanYearName;
    QString PlanStatePowerOn;
    QString PlanStateRed1;
    QString PlanStateRed2;
    QString PlanSequence; // %1 the sequence
    QString PlanNoSequence;
    QString PlanNight; // %1 on, %2 off, %3 its length
    QString PlanHours; // %1 … %3 hours of each state
    QString PlanOutput; // %1 the percentage
    QString PlanNoOutput;
    QString PlanSignalNote;
    QString PlanOffNote;
    QString PlanNoModeNote;
    QString PlanSun; // %1 sunset, %2 sunrise, %3 latitude, %4 longitude, %5 zone, %6 and %7 the offsets
    QString PlanPolarDay; // %1 the date
    QString PlanPolarNight; // %1 the date
    QString PlanYear; // %1 year, %2 and %3 the place, %4 nights counted, %5 … %7 hours
    QString PlanYearAverage; // %1 … %3 hours
    QString PlanYearPolar; // %1 and %2 the days
    QString PlanAssumedNight;
    QString PlanLongestNight; // %1 the year, %2 the date
    QString CliPlanSource;
    QString CliOptionNeedsValue; // %1 the option
    QString CliPlanOnlyPlan; // %1 the option
    QString CliPlanBadValue; // %1 the option, %2 the value
    QString CliPlanBadZone; // %1 the zone

    bool operator==(const TCaptions &) const = default;
};

// "English" (exactly) gives the English texts; every other name the German ones.
bool isEnglish(const QString &language);
TCaptions captionsFor(const QString &language);

// pattern with every %1 … %99 replaced by the argument of that number, in one pass, so an
// argument's own "%2" stays as it is; a number without an argument stays too.
QString fillIn(const QString &pattern, const QStringList &args);

// The user manual's name for a language: the last seven characters are replaced by
// "eng.pdf" or "ger.pdf".
QString userGuideName(const QString &fileName, const QString &language);
