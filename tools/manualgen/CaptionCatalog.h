#pragma once

#include "core/captions/Captions.h"

#include <QString>
#include <array>

// Every entry of the caption table, sorted by where the user meets it. The manual's message
// table is made of the Message entries; the manual's test checks that the manual quotes every
// Message and Screen entry. A caption added to the table stops this file from compiling until
// it is sorted in here, so the manual cannot silently miss a new message.
namespace manual {

enum class CaptionUse
{
    Message,   // a message box or question of the editor, or a problem the tools report
    Screen,    // a menu, tab, control, dialog title or button
    Report,    // text of the commissioning report, seen in the PDF it writes
    Assistive, // a name given to assistive technology only
    Unused,    // in the table, but no code shows it
};

struct CaptionEntry
{
    constexpr CaptionEntry(const char *name, CaptionUse use, QString (*text)(const TCaptions &))
        : Name(name), Use(use), Text(text)
    {
    }

    const char *Name;
    CaptionUse Use;
    QString (*Text)(const TCaptions &);
};

#define LUMETRY_CAPTION(use, name)                                                                 \
    CaptionEntry(#name, CaptionUse::use, [](const TCaptions &c) { return c.name; })
#define LUMETRY_CAPTION_AT(use, name, index)                                                       \
    CaptionEntry(#name "[" #index "]", CaptionUse::use,                                            \
                 [](const TCaptions &c) { return c.name[index]; })

inline constexpr auto Captions = std::to_array<CaptionEntry>({
    LUMETRY_CAPTION(Screen, AddScene),
    LUMETRY_CAPTION(Screen, InsertScene),
    LUMETRY_CAPTION(Screen, DeleteScene),
    LUMETRY_CAPTION(Screen, SceneSummary),
    LUMETRY_CAPTION(Screen, RedLabel),
    LUMETRY_CAPTION(Screen, GreenLabel),
    LUMETRY_CAPTION(Screen, BlueLabel),
    LUMETRY_CAPTION(Screen, WhiteLabel),
    LUMETRY_CAPTION_AT(Screen, PlayingScene, 0),
    LUMETRY_CAPTION_AT(Screen, PlayingScene, 1),
    LUMETRY_CAPTION(Screen, ColourBarSelection),
    LUMETRY_CAPTION(Screen, AllBars),
    LUMETRY_CAPTION(Screen, UpperBars),
    LUMETRY_CAPTION(Screen, LowerBars),
    LUMETRY_CAPTION(Screen, ExportWhite),
    LUMETRY_CAPTION(Screen, MenuFile),
    LUMETRY_CAPTION(Screen, MenuNew),
    LUMETRY_CAPTION(Screen, MenuOpen),
    LUMETRY_CAPTION(Screen, MenuSave),
    LUMETRY_CAPTION(Screen, MenuQuit),
    LUMETRY_CAPTION(Screen, MenuDevice),
    LUMETRY_CAPTION(Screen, MenuImportExport),
    LUMETRY_CAPTION(Screen, MenuImportFrom),
    LUMETRY_CAPTION(Screen, MenuExportTo),
    LUMETRY_CAPTION(Screen, MenuLanguage),
    LUMETRY_CAPTION(Screen, MenuHelp),
    LUMETRY_CAPTION(Screen, MenuInfo),
    LUMETRY_CAPTION(Screen, MenuUserManual),
    LUMETRY_CAPTION(Message, FileAccessError),
    LUMETRY_CAPTION_AT(Message, WhiteNotice, 0),
    LUMETRY_CAPTION_AT(Message, WhiteNotice, 1),
    LUMETRY_CAPTION_AT(Message, WhiteNotice, 2),
    LUMETRY_CAPTION_AT(Message, WhiteNotice, 3),
    LUMETRY_CAPTION_AT(Message, WhiteNotice, 4),
    LUMETRY_CAPTION(Message, FileExportedAs),
    LUMETRY_CAPTION(Screen, ImportTitle),
    LUMETRY_CAPTION(Screen, AssignSequenceTo),
    LUMETRY_CAPTION(Screen, AssignNone),
    LUMETRY_CAPTION(Screen, AssignPowerOn),
    LUMETRY_CAPTION(Screen, AssignRedLevel1),
    LUMETRY_CAPTION(Screen, AssignRedLevel2),
    LUMETRY_CAPTION(Screen, SelectedDeviceLabel),
    LUMETRY_CAPTION(Message, FileNotCompatible),
    LUMETRY_CAPTION(Screen, BasicSettingsTab),
    LUMETRY_CAPTION(Screen, MemoryTab),
    LUMETRY_CAPTION(Screen, PowerOnLevelLabel),
    LUMETRY_CAPTION(Screen, RedLevel1Label),
    LUMETRY_CAPTION(Screen, RedLevel2Label),
    LUMETRY_CAPTION(Screen, ReductionMode),
    LUMETRY_CAPTION(Screen, ReductionOff),
    LUMETRY_CAPTION(Screen, ReductionAt0V),
    LUMETRY_CAPTION(Screen, ReductionAt230V),
    LUMETRY_CAPTION(Screen, ReductionByTimer),
    LUMETRY_CAPTION(Screen, TimeARed1),
    LUMETRY_CAPTION(Screen, TimeBRed1),
    LUMETRY_CAPTION(Screen, TimeARed2),
    LUMETRY_CAPTION(Screen, TimeBRed2),
    LUMETRY_CAPTION(Screen, HourUnit),
    LUMETRY_CAPTION(Message, ConfigValueError),
    LUMETRY_CAPTION(Message, ConfigWriteError),
    LUMETRY_CAPTION(Assistive, PlayButton),
    LUMETRY_CAPTION(Assistive, StopButton),
    LUMETRY_CAPTION(Assistive, SceneDownButton),
    LUMETRY_CAPTION(Assistive, SceneUpButton),
    LUMETRY_CAPTION(Assistive, LuminairePicture),
    LUMETRY_CAPTION(Assistive, SceneSelector),
    LUMETRY_CAPTION(Screen, MenuReport),
    LUMETRY_CAPTION(Message, ReportWrittenAs),
    LUMETRY_CAPTION(Report, ReportTitle),
    LUMETRY_CAPTION(Report, ReportProgram),
    LUMETRY_CAPTION(Report, ReportDevice),
    LUMETRY_CAPTION(Report, ReportGTIN),
    LUMETRY_CAPTION(Report, ReportFirmware),
    LUMETRY_CAPTION(Report, ReportSource),
    LUMETRY_CAPTION(Report, ReportUnsaved),
    LUMETRY_CAPTION(Report, ReportCreated),
    LUMETRY_CAPTION(Report, ReportDateFormat),
    LUMETRY_CAPTION(Report, ReportSettingsFile),
    LUMETRY_CAPTION(Report, ReportFileSize),
    LUMETRY_CAPTION(Report, ReportExportRefused),
    LUMETRY_CAPTION(Report, ReportReasons),
    LUMETRY_CAPTION(Report, ReportWarnings),
    LUMETRY_CAPTION(Report, ReportFeatureWord),
    LUMETRY_CAPTION(Report, ReportFeatureWordWritten),
    LUMETRY_CAPTION(Report, ReportNoMode),
    LUMETRY_CAPTION(Report, ReportOutsideRange),
    LUMETRY_CAPTION(Report, ReportAssignment),
    LUMETRY_CAPTION(Report, ReportWhiteIncluded),
    LUMETRY_CAPTION(Report, ReportYes),
    LUMETRY_CAPTION(Report, ReportNo),
    LUMETRY_CAPTION(Report, ReportNone),
    LUMETRY_CAPTION(Report, ReportNoSequences),
    LUMETRY_CAPTION(Report, ReportSequence),
    LUMETRY_CAPTION(Report, ReportServes),
    LUMETRY_CAPTION(Report, ReportNotAssigned),
    LUMETRY_CAPTION(Report, ReportScenes),
    LUMETRY_CAPTION(Report, ReportSceneColumn),
    LUMETRY_CAPTION(Report, ReportFadeColumn),
    LUMETRY_CAPTION(Report, ReportHoldColumn),
    LUMETRY_CAPTION(Report, ReportContinued),
    LUMETRY_CAPTION(Report, ReportCycleTime),
    LUMETRY_CAPTION(Report, ReportPage),
    LUMETRY_CAPTION(Report, ReportFooterChecksum),
    LUMETRY_CAPTION(Report, ReportFooterRefused),
    LUMETRY_CAPTION(Report, ReportSignTechnician),
    LUMETRY_CAPTION(Report, ReportSignCustomer),
    LUMETRY_CAPTION(Report, ReportSignLine),
    LUMETRY_CAPTION(Assistive, SceneAccessible),
    LUMETRY_CAPTION(Message, ProblemEmptyLine),
    LUMETRY_CAPTION(Message, ProblemTooFewItems),
    LUMETRY_CAPTION(Message, ProblemNoWholeNumber),
    LUMETRY_CAPTION(Message, ProblemEmptyProjectFile),
    LUMETRY_CAPTION(Message, ProblemLegacyDeviceUnknown),
    LUMETRY_CAPTION(Message, ProblemTooManyScenes),
    LUMETRY_CAPTION(Message, ProblemNoDeviceName),
    LUMETRY_CAPTION(Message, ProblemUnknownDevice),
    LUMETRY_CAPTION(Message, ProblemBasicLineMissing),
    LUMETRY_CAPTION(Message, ProblemSequenceIndex),
    LUMETRY_CAPTION(Unused, ProblemCannotCreate),
    LUMETRY_CAPTION(Unused, ProblemCannotWrite),
    LUMETRY_CAPTION(Message, ProblemCannotOpen),
    LUMETRY_CAPTION(Unused, ProblemNotOpenForReading),
    LUMETRY_CAPTION(Unused, ProblemCannotRead),
    LUMETRY_CAPTION(Message, ProblemProfileUnreadable),
    LUMETRY_CAPTION(Message, ProblemNotCompatible),
    LUMETRY_CAPTION(Message, ProblemDataByteNoHex),
    LUMETRY_CAPTION(Message, ProblemBlockOneLine),
    LUMETRY_CAPTION(Message, ProblemBlockLines),
    LUMETRY_CAPTION(Message, ProblemBlockScenes),
    LUMETRY_CAPTION(Message, ProblemBlockNotClosed),
    LUMETRY_CAPTION(Message, ProblemFirmwareRange),
    LUMETRY_CAPTION(Message, ProblemSettingRange),
    LUMETRY_CAPTION(Message, ProblemSceneValue255),
    LUMETRY_CAPTION(Message, ProblemSceneValueRange),
    LUMETRY_CAPTION(Message, ProblemStartAddress),
    LUMETRY_CAPTION(Message, ProblemBlockCrossesDigit),
    LUMETRY_CAPTION(Message, ProblemStartDigit),
    LUMETRY_CAPTION(Message, ProblemBlocksOverlap),
    LUMETRY_CAPTION(Message, ProblemBlocksSameDigit),
    LUMETRY_CAPTION(Message, ProblemBlockOverlapsGtin),
    LUMETRY_CAPTION(Message, ProblemBlockOverlapsFirmware),
    LUMETRY_CAPTION(Message, ProblemBlockOverlapsSetting),
    LUMETRY_CAPTION(Message, ProblemsMore),
    LUMETRY_CAPTION(Message, ProblemStrayCarriageReturn),
    LUMETRY_CAPTION(Message, ProblemProjectLastLineCut),
    LUMETRY_CAPTION(Message, ProblemSettingsLastLineCut),
    LUMETRY_CAPTION(Message, ProblemReadSceneValue255),
    LUMETRY_CAPTION(Screen, MenuEdit),
    LUMETRY_CAPTION(Screen, MenuUndo),
    LUMETRY_CAPTION(Screen, MenuRedo),
    LUMETRY_CAPTION(Screen, MenuCopyScenes),
    LUMETRY_CAPTION(Screen, MenuPasteScenes),
    LUMETRY_CAPTION(Screen, MenuSceneEarlier),
    LUMETRY_CAPTION(Screen, MenuSceneLater),
    LUMETRY_CAPTION(Screen, MenuApplyFadeHold),
    LUMETRY_CAPTION(Screen, MenuPlayback),
    LUMETRY_CAPTION(Screen, MenuPlay),
    LUMETRY_CAPTION(Screen, MenuStop),
    LUMETRY_CAPTION_AT(Screen, MenuSpeed, 0),
    LUMETRY_CAPTION_AT(Screen, MenuSpeed, 1),
    LUMETRY_CAPTION_AT(Screen, MenuSpeed, 2),
    LUMETRY_CAPTION(Screen, MenuTimeline),
    LUMETRY_CAPTION(Screen, TimelineTitle),
    LUMETRY_CAPTION(Screen, CycleTime),
    LUMETRY_CAPTION(Screen, MenuSetFadeHold),
    LUMETRY_CAPTION(Screen, FadeHoldTitle),
    LUMETRY_CAPTION(Screen, FadeHoldFade),
    LUMETRY_CAPTION(Screen, FadeHoldHold),
    LUMETRY_CAPTION(Screen, FadeHoldStep),
    LUMETRY_CAPTION(Screen, FadeHoldInvalid),
    LUMETRY_CAPTION(Screen, CopyScenesTitle),
    LUMETRY_CAPTION(Screen, CopyFromLabel),
    LUMETRY_CAPTION(Screen, CopyToLabel),
    LUMETRY_CAPTION(Message, PasteTooMany),
    LUMETRY_CAPTION(Message, PasteNoScenes),
    LUMETRY_CAPTION(Message, SaveChanges),
    LUMETRY_CAPTION(Screen, MenuRecentFiles),
    LUMETRY_CAPTION(Screen, MenuClearRecent),
    LUMETRY_CAPTION(Message, RecentFileMissing),
    LUMETRY_CAPTION(Message, DropNotAWorkFile),
    LUMETRY_CAPTION(Message, LongSettingsName),
    LUMETRY_CAPTION(Message, UserManualMissing),
    LUMETRY_CAPTION(Message, ConfigNotKept),
    LUMETRY_CAPTION(Screen, SaveButton),
    LUMETRY_CAPTION(Screen, DiscardButton),
    LUMETRY_CAPTION(Screen, CancelButton),
    LUMETRY_CAPTION(Message, ProblemSceneLineItems),
    LUMETRY_CAPTION(Message, ProblemSceneValueOutside),
    LUMETRY_CAPTION(Message, ProblemSceneDurationNegative),
    LUMETRY_CAPTION(Message, ProblemNoSceneLines),
    LUMETRY_CAPTION(Message, ProblemSceneLinesTooMany),
});

#undef LUMETRY_CAPTION
#undef LUMETRY_CAPTION_AT

// TCaptions is nothing but texts; every one of them must be listed above.
static_assert(sizeof(TCaptions) == Captions.size() * sizeof(QString),
              "A caption was added to or removed from TCaptions: sort it into "
              "tools/manualgen/CaptionCatalog.h (and, for a message, give its advice in "
              "docs/manual/*.md)");

} // namespace manual
