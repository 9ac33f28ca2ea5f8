#include "captions/Captions.h"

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
    c.SceneAccessible = u"Scene "_s;
    c.MenuEdit = u"Edit"_s;
    c.MenuUndo = u"Undo"_s;
    c.MenuRedo = u"Redo"_s;
    c.MenuCopyScenes = u"Copy scenes"_s;
    c.MenuPasteScenes = u"Paste scenes"_s;
    c.MenuSceneEarlier = u"Move scene earlier"_s;
    c.MenuSceneLater = u"Move scene later"_s;
    c.MenuApplyFadeHold = u"Apply fade and hold to all scenes"_s;
    c.CopyScenesTitle = u"Copy scenes"_s;
    c.CopyFromLabel = u"From scene"_s;
    c.CopyToLabel = u"to scene"_s;
    c.PasteTooMany =
        u"The scenes cannot be pasted: the sequence holds %1 scenes; %2 more would exceed "
        u"the limit of 100."_s;
    c.PasteNoScenes = u"The clipboard holds no scenes that can be pasted.\r\n%1"_s;
    c.SaveChanges = u"Save changes?"_s;
    c.SaveButton = u"Save"_s;
    c.DiscardButton = u"Discard"_s;
    c.CancelButton = u"Cancel"_s;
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
    c.SceneAccessible = u"Szene "_s;
    c.MenuEdit = u"Bearbeiten"_s;
    c.MenuUndo = u"Rückgängig"_s;
    c.MenuRedo = u"Wiederherstellen"_s;
    c.MenuCopyScenes = u"Szenen kopieren"_s;
    c.MenuPasteScenes = u"Kopierte Szenen einfügen"_s;
    c.MenuSceneEarlier = u"Szene nach vorn verschieben"_s;
    c.MenuSceneLater = u"Szene nach hinten verschieben"_s;
    c.MenuApplyFadeHold = u"Überblend- und Haltezeit für alle Szenen übernehmen"_s;
    c.CopyScenesTitle = u"Szenen kopieren"_s;
    c.CopyFromLabel = u"Von Szene"_s;
    c.CopyToLabel = u"bis Szene"_s;
    c.PasteTooMany =
        u"Die Szenen können nicht eingefügt werden: Die Sequenz hat %1 Szenen, %2 weitere "
        u"würden die Grenze von 100 überschreiten."_s;
    c.PasteNoScenes =
        u"Die Zwischenablage enthält keine Szenen, die eingefügt werden können.\r\n%1"_s;
    c.SaveChanges = u"Änderungen speichern?"_s;
    c.SaveButton = u"Speichern"_s;
    c.DiscardButton = u"Verwerfen"_s;
    c.CancelButton = u"Abbrechen"_s;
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

QString userGuideName(const QString &fileName, const QString &language)
{
    QString name = fileName;
    name.chop(7);
    return name + (isEnglish(language) ? u"eng.pdf"_s : u"ger.pdf"_s);
}
