#pragma once

#include <QString>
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
    // Names for assistive technology of the sequence page's controls that show a glyph or a
    // picture.
    QString PlayButton;
    QString StopButton;
    QString SceneDownButton;
    QString SceneUpButton;
    QString LuminairePicture;
    QString SceneSelector;
    // The Edit menu, the scene clipboard and the question before unsaved work is lost.
    QString MenuEdit;
    QString MenuUndo;
    QString MenuRedo;
    QString MenuCopyScenes;
    QString MenuPasteScenes;
    QString MenuSceneEarlier;
    QString MenuSceneLater;
    QString MenuApplyFadeHold;
    QString CopyScenesTitle;
    QString CopyFromLabel;
    QString CopyToLabel;
    QString PasteTooMany;  // %1 scenes on the page, %2 scenes to paste
    QString PasteNoScenes; // %1 what is wrong with the text
    QString SaveChanges;
    QString SaveButton;
    QString DiscardButton;
    QString CancelButton;

    bool operator==(const TCaptions &) const = default;
};

// "English" (exactly) gives the English texts; every other name the German ones.
bool isEnglish(const QString &language);
TCaptions captionsFor(const QString &language);

// The user manual's name for a language: the last seven characters are replaced by
// "eng.pdf" or "ger.pdf".
QString userGuideName(const QString &fileName, const QString &language);
