// The caption table: every text of our own, in English and German, one row per text. This file
// is the only place a text is written; Captions.h makes the TCaptions members of it and
// Captions.cpp fills them by walking the rows (the file is read several times, each time with
// the row macros meaning something else, so it has no include guard).
//
// To add a text, add one row where it belongs:
//   LUMETRY_CAPTION(Name, Use, u"English", u"German")
// and read it as captions.Name. Use says where the user meets it: Message (a message box,
// question or reported problem; the manual's message table then needs its advice in
// docs/manual/*.md), Screen (menu, tab, control, dialog title, button; the manual must quote
// it), Report (the commissioning report), Assistive (a name for assistive technology only),
// Terminal (what the command-line tool prints), Manual (printed by the manual itself) or Unused.
// A text whose German is the English on purpose (a name, a unit) is
//   LUMETRY_CAPTION_SAME(Name, Use, u"Text")
// and a text made of lines, read as captions.Name[i], is one row per line, numbered from 0:
//   LUMETRY_CAPTION_ITEM(Name, Index, Use, u"English", u"German")
// Blanks, "\r\n" and "%1" inside a text are part of it. tst_captions fails on an empty text and
// on a German text equal to the English one in a plain row.
//
// Rows come in the order of the classic table, then this program's own additions.

// clang-format off

LUMETRY_CAPTION(AddScene, Screen, u"Add scene", u"Szene hinzufügen")
LUMETRY_CAPTION(InsertScene, Screen, u"Insert scene", u"Szene einfügen")
LUMETRY_CAPTION(DeleteScene, Screen, u"Delete Scene", u"Szene löschen")
LUMETRY_CAPTION(SceneSummary, Screen, u"Scene summary", u"Szenenübersicht")
LUMETRY_CAPTION(RedLabel, Screen, u"Red", u"Rot")
LUMETRY_CAPTION(GreenLabel, Screen, u"Green", u"Grün")
LUMETRY_CAPTION(BlueLabel, Screen, u"Blue", u"Blau")
LUMETRY_CAPTION(WhiteLabel, Screen, u"White", u"Weiß")
LUMETRY_CAPTION_ITEM(PlayingScene, 0, Screen, u"playing scene ", u"Es läuft Szene ")
LUMETRY_CAPTION_ITEM(PlayingScene, 1, Screen, u" of ", u" von ")
LUMETRY_CAPTION(ColourBarSelection, Screen, u"Colour bar selection", u"Auswahl Farbstreifen")
LUMETRY_CAPTION(AllBars, Screen, u"All bars", u"alle Streifen")
LUMETRY_CAPTION(UpperBars, Screen, u"Upper bars", u"obere Streifen")
LUMETRY_CAPTION(LowerBars, Screen, u"Lower bars", u"untere Streifen")
LUMETRY_CAPTION(ExportWhite, Screen,
    u"Export data\r\nfor white LEDs ",
    u"Daten für\r\nweiße LEDs\r\nexportieren ")
LUMETRY_CAPTION(MenuFile, Screen, u"File", u"Datei")
LUMETRY_CAPTION(MenuNew, Screen, u"New", u"Neu")
LUMETRY_CAPTION(MenuOpen, Screen, u"Open", u"Öffnen")
LUMETRY_CAPTION(MenuSave, Screen, u"Save", u"Speichern")
LUMETRY_CAPTION(MenuQuit, Screen, u"Quit", u"Beenden")
LUMETRY_CAPTION(MenuDevice, Screen, u"Device", u"Gerät")
LUMETRY_CAPTION(MenuImportExport, Screen, u"Import/Export", u"Importieren/Exportieren")
LUMETRY_CAPTION(MenuImportFrom, Screen, u"Import from", u"Importieren von")
LUMETRY_CAPTION(MenuExportTo, Screen, u"Export to", u"Exportieren nach")
LUMETRY_CAPTION(MenuLanguage, Screen, u"Language", u"Sprache")
LUMETRY_CAPTION(MenuHelp, Screen, u"Help", u"Hilfe")
LUMETRY_CAPTION(MenuInfo, Screen, u"Information", u"Info")
LUMETRY_CAPTION(MenuUserManual, Screen, u"User manual", u"Bedienungsanleitung")
LUMETRY_CAPTION(FileAccessError, Message, u"data access error", u"Fehler im Dateizugriff")
LUMETRY_CAPTION_ITEM(WhiteNotice, 0, Message,
    u"The white LEDs are part of this sequence.",
    u"Die weissen LEDs sind Bestandteil dieser Sequenz.")
LUMETRY_CAPTION_ITEM(WhiteNotice, 1, Message,
    u"Please note that the option \"Include white LEDs\"",
    u"Bitte beachten Sie, dass das Häckchen und ggf.")
LUMETRY_CAPTION_ITEM(WhiteNotice, 2, Message,
    u"has to be checked for all other sequences ",
    u"die Werte auch bei allen anderen Sequenzen ")
LUMETRY_CAPTION_ITEM(WhiteNotice, 3, Message,
    u"for this luminaire!",
    u"für diese Leuchte gesetzt sein müssen!")
LUMETRY_CAPTION_ITEM(WhiteNotice, 4, Message, u"Continue?", u"Fortfahren?")
LUMETRY_CAPTION(FileExportedAs, Message, u"File exported as ", u"Datei exportiert unter ")
LUMETRY_CAPTION(ImportTitle, Screen,
    u"Import sequence from Vantix",
    u"Sequenzen von der Vantix importieren")
LUMETRY_CAPTION(AssignSequenceTo, Screen, u"Assign Sequence to...", u"Sequenz zuweisen...")
LUMETRY_CAPTION(AssignNone, Screen, u"No Assignment", u"keine Zuweisung")
LUMETRY_CAPTION(AssignPowerOn, Screen, u"Power On Level ", u"Einschaltwert ")
LUMETRY_CAPTION(AssignRedLevel1, Screen, u"Reduction Level 1", u"Reduzierwert 1")
LUMETRY_CAPTION(AssignRedLevel2, Screen, u"Reduction Level 2", u"Reduzierwert 2")
LUMETRY_CAPTION(SelectedDeviceLabel, Screen, u"Selected Device: ", u"Gewähltes Gerät: ")
LUMETRY_CAPTION(FileNotCompatible, Message,
    u"File is not compatible",
    u"Datei ist nicht kompatibel")
LUMETRY_CAPTION(BasicSettingsTab, Screen, u"Basic Settings", u"Grundeinstellungen")
LUMETRY_CAPTION(MemoryTab, Screen, u"Memory", u"Speicherplatz")
LUMETRY_CAPTION(PowerOnLevelLabel, Screen, u"PowerOnLevel ", u"Einschaltwert ")
LUMETRY_CAPTION(RedLevel1Label, Screen, u"Reduction Level 1", u"Reduzierwert 1")
LUMETRY_CAPTION(RedLevel2Label, Screen, u"Reduction Level 2", u"Reduzierwert 2")
LUMETRY_CAPTION(ReductionMode, Screen, u"Reduction Mode", u"Reduzierbetrieb")
LUMETRY_CAPTION(ReductionOff, Screen, u"Reduction Off", u"Reduzierbetrieb aus")
LUMETRY_CAPTION(ReductionAt0V, Screen, u"Reduction at Signal 0V", u"Reduzierung bei Signal 0V")
LUMETRY_CAPTION(ReductionAt230V, Screen,
    u"Reduction at Signal 230V",
    u"Reduzierung bei Signal 230V")
LUMETRY_CAPTION(ReductionByTimer, Screen, u"Reduction by Timer", u"Reduzierung durch int. Timer")
LUMETRY_CAPTION(TimeARed1, Screen, u"Time A red1", u"Zeit A red1")
LUMETRY_CAPTION(TimeBRed1, Screen, u"Time B red1", u"Zeit B red1")
LUMETRY_CAPTION(TimeARed2, Screen, u"Time A red2", u"Zeit A red2")
LUMETRY_CAPTION(TimeBRed2, Screen, u"Time B red2", u"Zeit B red2")
LUMETRY_CAPTION(HourUnit, Screen, u"h", u"std")
// Texts of this program's own checks, beyond the classic table.
// %1 file, %2 section, %3 key, %4 offending text
LUMETRY_CAPTION(ConfigValueError, Message,
    u"Configuration file \"%1\", section [%2], key %3: \"%4\" is not a number.\r\n"
    u"The standard value is used instead.",
    u"Konfigurationsdatei \"%1\", Abschnitt [%2], Schlüssel %3: \"%4\" ist keine Zahl.\r\n"
    u"Stattdessen wird der Standardwert verwendet.")
// %1 file, %2 reason
LUMETRY_CAPTION(ConfigWriteError, Message,
    u"The configuration file \"%1\" could not be written:\r\n%2",
    u"Die Konfigurationsdatei \"%1\" konnte nicht geschrieben werden:\r\n%2")
// %1 file, %2 reason
LUMETRY_CAPTION(ConfigUnreadable, Message,
    u"The configuration file \"%1\" could not be read: %2\r\n\r\n"
    u"The program runs as without a configuration file this time (standard values, no "
    u"device list) and leaves the file untouched: nothing is written into it until it can "
    u"be read again at the next start.",
    u"Die Konfigurationsdatei \"%1\" konnte nicht gelesen werden: %2\r\n\r\n"
    u"Das Programm arbeitet diesmal wie ohne Konfigurationsdatei (Standardwerte, keine "
    u"Geräteliste) und lässt die Datei unverändert: Es schreibt nichts hinein, bis sie beim "
    u"nächsten Start wieder gelesen werden kann.")
// Names for assistive technology of the sequence page's controls that show a glyph or a
// picture.
LUMETRY_CAPTION(PlayButton, Assistive, u"Play", u"Abspielen")
LUMETRY_CAPTION(StopButton, Assistive, u"Stop", u"Stopp")
LUMETRY_CAPTION(SceneDownButton, Assistive, u"Scene down", u"Szene ab")
LUMETRY_CAPTION(SceneUpButton, Assistive, u"Scene up", u"Szene auf")
LUMETRY_CAPTION(LuminairePicture, Assistive, u"Luminaire", u"Leuchte")
LUMETRY_CAPTION(SceneSelector, Assistive, u"Scene", u"Szene")
// The commissioning report (PDF) and its File menu entry.
LUMETRY_CAPTION(MenuReport, Screen, u"Report (PDF)\u2026", u"Bericht (PDF)\u2026")
// followed by CR LF and the file's full name
LUMETRY_CAPTION(ReportWrittenAs, Message, u"Report written as ", u"Bericht gespeichert unter ")
LUMETRY_CAPTION(ReportTitle, Report, u"Commissioning report", u"Inbetriebnahmeprotokoll")
LUMETRY_CAPTION(ReportProgram, Report, u"Program", u"Programm")
LUMETRY_CAPTION(ReportDevice, Report, u"Device", u"Gerät")
LUMETRY_CAPTION_SAME(ReportGTIN, Report, u"GTIN")
LUMETRY_CAPTION_SAME(ReportFirmware, Report, u"Firmware (hex)")
LUMETRY_CAPTION(ReportSource, Report, u"From file", u"Aus Datei")
LUMETRY_CAPTION(ReportUnsaved, Report, u"not saved", u"nicht gespeichert")
LUMETRY_CAPTION(ReportCreated, Report, u"Report created", u"Bericht erstellt")
// QDateTime format
LUMETRY_CAPTION(ReportDateFormat, Report, u"yyyy-MM-dd HH:mm", u"dd.MM.yyyy HH:mm")
LUMETRY_CAPTION(ReportSettingsFile, Report,
    u"Settings file SHA-256",
    u"SHA-256 der Einstellungsdatei")
// %1 lines, %2 bytes
LUMETRY_CAPTION(ReportFileSize, Report, u"%1 lines, %2 bytes", u"%1 Zeilen, %2 Bytes")
// in place of the checksum
LUMETRY_CAPTION(ReportExportRefused, Report,
    u"none: the export refuses this work",
    u"keine: der Export lehnt diese Daten ab")
LUMETRY_CAPTION(ReportReasons, Report, u"Reasons", u"Gründe")
LUMETRY_CAPTION(ReportWarnings, Report, u"Warnings", u"Warnungen")
LUMETRY_CAPTION(ReportFeatureWord, Report, u"Feature word (hex)", u"Feature-Wort (hex)")
// %1 the byte written, %2 the settings' value
LUMETRY_CAPTION(ReportFeatureWordWritten, Report,
    u"%1 in the settings file (%2 with bit 6 for FluxConst)",
    u"%1 in der Einstellungsdatei (%2 mit Bit 6 für FluxConst)")
// %1 the value of bits 0 … 2
LUMETRY_CAPTION(ReportNoMode, Report,
    u"no reduction mode (bits 0\u20132 are %1)",
    u"kein Reduzierbetrieb (Bits 0\u20132 sind %1)")
// marks a value the editor cannot set
LUMETRY_CAPTION(ReportOutsideRange, Report,
    u"* outside the range the editor sets; shown as the file has it",
    u"* außerhalb des Bereichs, den der Editor einstellt; wie in der Datei gezeigt")
LUMETRY_CAPTION(ReportAssignment, Report, u"Sequence assignment", u"Sequenzzuweisung")
LUMETRY_CAPTION(ReportWhiteIncluded, Report, u"White LEDs included", u"Weiße LEDs einbezogen")
LUMETRY_CAPTION(ReportYes, Report, u"yes", u"ja")
LUMETRY_CAPTION(ReportNo, Report, u"no", u"nein")
LUMETRY_CAPTION(ReportNone, Report, u"none", u"keine")
LUMETRY_CAPTION(ReportNoSequences, Report,
    u"This device has no colour sequences.",
    u"Dieses Gerät hat keine Farbsequenzen.")
// %1 the sequence number
LUMETRY_CAPTION(ReportSequence, Report, u"Sequence %1", u"Sequenz %1")
// %1 the states, joined
LUMETRY_CAPTION(ReportServes, Report, u"serves: %1", u"verwendet für: %1")
// a sequence that serves no state
LUMETRY_CAPTION(ReportNotAssigned, Report, u"not assigned", u"nicht zugewiesen")
// %1 the count
LUMETRY_CAPTION(ReportScenes, Report, u"%1 scene(s)", u"%1 Szene(n)")
LUMETRY_CAPTION(ReportSceneColumn, Report, u"Scene", u"Szene")
LUMETRY_CAPTION(ReportFadeColumn, Report, u"Fade time [step]", u"Überblendzeit [Stufe]")
LUMETRY_CAPTION(ReportHoldColumn, Report, u"Hold time [step]", u"Haltezeit [Stufe]")
LUMETRY_CAPTION(ReportContinued, Report, u"(continued)", u"(Fortsetzung)")
LUMETRY_CAPTION(ReportCycleTime, Report,
    u"Cycle time (all fade and hold times)",
    u"Zykluszeit (alle Überblend- und Haltezeiten)")
// %1 this page, %2 the page count
LUMETRY_CAPTION(ReportPage, Report, u"Page %1 of %2", u"Seite %1 von %2")
// %1 the SHA-256 in hex
LUMETRY_CAPTION(ReportFooterChecksum, Report,
    u"Settings file SHA-256: %1",
    u"SHA-256 der Einstellungsdatei: %1")
LUMETRY_CAPTION(ReportFooterRefused, Report,
    u"No settings file: the export refuses this work (reasons on page 1)",
    u"Keine Einstellungsdatei: der Export lehnt diese Daten ab (Gründe auf Seite 1)")
LUMETRY_CAPTION(ReportSignTechnician, Report, u"Technician", u"Techniker")
LUMETRY_CAPTION(ReportSignCustomer, Report, u"Customer", u"Kunde")
LUMETRY_CAPTION(ReportSignLine, Report, u"Date, name, signature", u"Datum, Name, Unterschrift")
// the field for where the luminaire is installed
LUMETRY_CAPTION(ReportSignSite, Report, u"Site", u"Standort")
// under the site's line, what to write there
LUMETRY_CAPTION(ReportSiteLine, Report, u"Address, building, room", u"Adresse, Gebäude, Raum")
// %1 the scene count, %2 the cycle time; a sequence that
LUMETRY_CAPTION(ReportUnusedSequence, Report,
    u"not assigned: %1, cycle time %2",
    u"nicht zugewiesen: %1, Zykluszeit %2")
// serves no operating state, in one line
// the heading of the manual's table of contents
LUMETRY_CAPTION(ManualContents, Manual, u"Contents", u"Inhalt")
// an overview picture's name for assistive technology, + number
LUMETRY_CAPTION(SceneAccessible, Assistive, u"Scene ", u"Szene ")
// What is wrong with a file read or written (FileProblem); %n are filled in by fillIn.
LUMETRY_CAPTION(ProblemEmptyLine, Message, u"empty line", u"leere Zeile")
// %1 items found, %2 items needed
LUMETRY_CAPTION(ProblemTooFewItems, Message,
    u"too few items: %1 where %2 are needed",
    u"zu wenige Einträge: %1, wo %2 nötig sind")
// %1 item number, %2 its text
LUMETRY_CAPTION(ProblemNoWholeNumber, Message,
    u"item %1 (\u00AB%2\u00BB) is no whole number",
    u"Eintrag %1 (\u00AB%2\u00BB) ist keine ganze Zahl")
LUMETRY_CAPTION(ProblemEmptyProjectFile, Message,
    u"the file is empty; a project file begins with the device name",
    u"die Datei ist leer; eine Projektdatei beginnt mit dem Gerätenamen")
// %1 device
LUMETRY_CAPTION(ProblemLegacyDeviceUnknown, Message,
    u"a project file of the older form belongs to the device %1, "
    u"which the configuration does not list",
    u"eine Projektdatei der älteren Form gehört zum Gerät %1, "
    u"das die Konfiguration nicht aufführt")
// %1 most scenes, %2 sequence
LUMETRY_CAPTION(ProblemTooManyScenes, Message,
    u"more than %1 scenes in sequence %2",
    u"mehr als %1 Szenen in Sequenz %2")
LUMETRY_CAPTION(ProblemNoDeviceName, Message,
    u"empty line where the device name belongs",
    u"leere Zeile, wo der Gerätename stehen muss")
LUMETRY_CAPTION(ProblemUnknownDevice, Message,
    u"the configuration lists no device of this name",
    u"die Konfiguration führt kein Gerät dieses Namens")
LUMETRY_CAPTION(ProblemBasicLineMissing, Message,
    u"the line of the basic settings is missing",
    u"die Zeile der Grundeinstellungen fehlt")
// %1 index
LUMETRY_CAPTION(ProblemSequenceIndex, Message,
    u"sequence index %1; it must be 0 … %2",
    u"Sequenznummer %1; sie muss 0 … %2 sein")
// %1 reason
LUMETRY_CAPTION(ProblemCannotCreate, Message,
    u"cannot create the file: %1",
    u"die Datei kann nicht angelegt werden: %1")
// %1 reason
LUMETRY_CAPTION(ProblemCannotWrite, Message,
    u"cannot write the file: %1",
    u"die Datei kann nicht geschrieben werden: %1")
// %1 reason
LUMETRY_CAPTION(ProblemCannotOpen, Message,
    u"cannot open the file: %1",
    u"die Datei kann nicht geöffnet werden: %1")
LUMETRY_CAPTION(ProblemNotOpenForReading, Message,
    u"the file is not open for reading",
    u"die Datei ist nicht zum Lesen geöffnet")
// %1 reason
LUMETRY_CAPTION(ProblemCannotRead, Message,
    u"cannot read the file: %1",
    u"die Datei kann nicht gelesen werden: %1")
// %1 device, %2 file, %3 section, %4 key, %5 text
LUMETRY_CAPTION(ProblemProfileUnreadable, Message,
    u"the profile of device %1 cannot be read: configuration file \"%2\", section [%3], "
    u"key %4: \"%5\" is not a number",
    u"das Profil des Geräts %1 kann nicht gelesen werden: Konfigurationsdatei \"%2\", "
    u"Abschnitt [%3], Schlüssel %4: \"%5\" ist keine Zahl")
// %1 GTIN
LUMETRY_CAPTION(ProblemNotCompatible, Message,
    u"File is not compatible: no device of the configuration has the GTIN \u00AB%1\u00BB "
    u"of lines 1 to 6",
    u"Datei ist nicht kompatibel: kein Gerät der Konfiguration hat die GTIN "
    u"\u00AB%1\u00BB der Zeilen 1 bis 6")
LUMETRY_CAPTION(ProblemDataByteNoHex, Message,
    u"the data byte (characters 5 and 6) is no hexadecimal number",
    u"das Datenbyte (Zeichen 5 und 6) ist keine Hexadezimalzahl")
// %1 sequence
LUMETRY_CAPTION(ProblemBlockOneLine, Message,
    u"the block of sequence %1 ends after 1 line; a block holds ten lines per scene",
    u"der Block der Sequenz %1 endet nach 1 Zeile; ein Block hat zehn "
    u"Zeilen je Szene")
// %1 sequence, %2 lines
LUMETRY_CAPTION(ProblemBlockLines, Message,
    u"the block of sequence %1 ends after %2 lines; a block holds ten lines per scene",
    u"der Block der Sequenz %1 endet nach %2 Zeilen; ein Block hat zehn "
    u"Zeilen je Szene")
// %1 sequence, %2 scenes, %3 most scenes
LUMETRY_CAPTION(ProblemBlockScenes, Message,
    u"the block of sequence %1 holds %2 scenes; a sequence holds at most %3",
    u"der Block der Sequenz %1 enthält %2 Szenen; eine Sequenz hat höchstens %3")
LUMETRY_CAPTION(ProblemBlockNotClosed, Message,
    u"a sequence block that begins here is never closed by an end "
    u"marker (data FF, tag 03)",
    u"ein Sequenzblock, der hier beginnt, wird nie durch eine "
    u"Endmarke (Daten FF, Kennung 03) abgeschlossen")
// Checks of the export; the first are errors, the digit ones warnings.
// %1 value
LUMETRY_CAPTION(ProblemFirmwareRange, Message,
    u"the device profile's firmware value FW is %1; a settings file "
    u"line holds only 0 \u2026 255",
    u"der Firmware-Wert FW des Geräteprofils ist %1; eine Zeile der "
    u"Einstellungsdatei fasst nur 0 \u2026 255")
// %1 setting, %2 value
LUMETRY_CAPTION(ProblemSettingRange, Message,
    u"%1 is %2; a settings file line holds only 0 \u2026 255",
    u"%1 ist %2; eine Zeile der Einstellungsdatei fasst nur 0 \u2026 255")
// %1 sequence, %2 scene, %3 field, %4 value
LUMETRY_CAPTION(ProblemSceneValue255, Message,
    u"sequence %1, scene %2: %3 is %4; the value 255 would read back "
    u"as the end of the sequence",
    u"Sequenz %1, Szene %2: %3 ist %4; der Wert 255 würde beim Lesen "
    u"als Ende der Sequenz gelten")
// %1 sequence, %2 scene, %3 field, %4 value
LUMETRY_CAPTION(ProblemSceneValueRange, Message,
    u"sequence %1, scene %2: %3 is %4; a scene value lies in 0 \u2026 254",
    u"Sequenz %1, Szene %2: %3 ist %4; ein Szenenwert liegt in 0 \u2026 254")
// %1 sequence, %2 HH text, %3 LL text
LUMETRY_CAPTION(ProblemStartAddress, Message,
    u"the start address of sequence %1 (extMem%1_Addr_HH \u00AB%2\u00BB, "
    u"extMem%1_Addr_LL \u00AB%3\u00BB) is no hexadecimal number",
    u"die Startadresse der Sequenz %1 (extMem%1_Addr_HH \u00AB%2\u00BB, "
    u"extMem%1_Addr_LL \u00AB%3\u00BB) ist keine Hexadezimalzahl")
// %1 sequence, %2 first, %3 last address, %4 digit
LUMETRY_CAPTION(ProblemBlockCrossesDigit, Message,
    u"the block of sequence %1 runs from %2 to %3 and leaves the addresses that begin with "
    u"%4; it cannot be imported back",
    u"der Block der Sequenz %1 reicht von %2 bis %3 und verlässt die Adressen, die mit %4 "
    u"beginnen; er kann nicht zurück importiert werden")
// %1 sequence, %2 HH text, %3 digit
LUMETRY_CAPTION(ProblemStartDigit, Message,
    u"the start address text of sequence %1 (extMem%1_Addr_HH \u00AB%2\u00BB) does not "
    u"begin with the digit %3 that the block's lines begin with; the block cannot be "
    u"imported back",
    u"der Text der Startadresse der Sequenz %1 (extMem%1_Addr_HH \u00AB%2\u00BB) beginnt "
    u"nicht mit der Ziffer %3, mit der die Zeilen des Blocks beginnen; der Block kann nicht "
    u"zurück importiert werden")
// %1, %3 sequences, %2, %4 ranges, %5 address
LUMETRY_CAPTION(ProblemBlocksOverlap, Message,
    u"the block of sequence %1 (%2) overlaps the block of sequence %3 "
    u"(%4) at address %5",
    u"der Block der Sequenz %1 (%2) überschneidet den Block der "
    u"Sequenz %3 (%4) bei Adresse %5")
// %1, %2 sequences, %3 digit
LUMETRY_CAPTION(ProblemBlocksSameDigit, Message,
    u"the blocks of sequences %1 and %2 both start with the digit %3; "
    u"the import cannot tell them apart",
    u"die Blöcke der Sequenzen %1 und %2 beginnen beide mit der "
    u"Ziffer %3; der Import kann sie nicht unterscheiden")
// %1 sequence, %2 range, %3 GTIN line, %4 address
LUMETRY_CAPTION(ProblemBlockOverlapsGtin, Message,
    u"the block of sequence %1 (%2) overlaps the address of GTIN "
    u"line %3 (GTIN_ADDR) at %4",
    u"der Block der Sequenz %1 (%2) überschneidet die Adresse der "
    u"GTIN-Zeile %3 (GTIN_ADDR) bei %4")
// %1 sequence, %2 range, %3 address
LUMETRY_CAPTION(ProblemBlockOverlapsFirmware, Message,
    u"the block of sequence %1 (%2) overlaps the address of the "
    u"firmware line (FW_addr) at %3",
    u"der Block der Sequenz %1 (%2) überschneidet die Adresse "
    u"der Firmware-Zeile (FW_addr) bei %3")
// %1 sequence, %2 range, %3 setting, %4 key, %5 addr.
LUMETRY_CAPTION(ProblemBlockOverlapsSetting, Message,
    u"the block of sequence %1 (%2) overlaps the address of %3 (%4) at %5",
    u"der Block der Sequenz %1 (%2) überschneidet die Adresse von %3 (%4) bei %5")
// %1 problems not listed
LUMETRY_CAPTION(ProblemsMore, Message, u"\u2026 (%1 more)", u"\u2026 (%1 weitere)")
LUMETRY_CAPTION(ProblemStrayCarriageReturn, Message,
    u"a carriage return (CR) without a line feed inside the line; lines end with CR LF",
    u"ein Wagenrücklauf (CR) ohne Zeilenvorschub in der Zeile; "
    u"Zeilen enden mit CR LF")
LUMETRY_CAPTION(ProblemProjectLastLineCut, Message,
    u"the last line is cut short: it has no line end and only "
    u"%1 of its %2 items",
    u"die letzte Zeile ist abgeschnitten: sie hat kein "
    u"Zeilenende und nur %1 ihrer %2 Einträge")
LUMETRY_CAPTION(ProblemSettingsLastLineCut, Message,
    u"the last line is cut short: it has no line end and is not "
    u"a whole line of eight hexadecimal digits",
    u"die letzte Zeile ist abgeschnitten: sie hat kein Zeilenende "
    u"und ist keine ganze Zeile aus acht Hexadezimalziffern")
LUMETRY_CAPTION(ProblemReadSceneValue255, Message,
    u"a scene value of 255 (a lower-case ff); a scene value lies in 0 \u2026 254",
    u"ein Szenenwert von 255 (ein kleingeschriebenes ff); Szenenwerte "
    u"liegen in 0 \u2026 254")
// The Edit menu, the scene clipboard and the question before unsaved work is lost.
LUMETRY_CAPTION(MenuEdit, Screen, u"Edit", u"Bearbeiten")
LUMETRY_CAPTION(MenuUndo, Screen, u"Undo", u"Rückgängig")
LUMETRY_CAPTION(MenuRedo, Screen, u"Redo", u"Wiederherstellen")
LUMETRY_CAPTION(MenuCopyScenes, Screen, u"Copy scenes", u"Szenen kopieren")
LUMETRY_CAPTION(MenuPasteScenes, Screen, u"Paste scenes", u"Kopierte Szenen einfügen")
LUMETRY_CAPTION(MenuSceneEarlier, Screen, u"Move scene earlier", u"Szene nach vorn verschieben")
LUMETRY_CAPTION(MenuSceneLater, Screen, u"Move scene later", u"Szene nach hinten verschieben")
// the scene before the shown one (the down arrow button)
LUMETRY_CAPTION(MenuPreviousScene, Screen, u"Previous scene", u"Vorherige Szene")
// the scene after it (the up arrow button)
LUMETRY_CAPTION(MenuNextScene, Screen, u"Next scene", u"Nächste Szene")
LUMETRY_CAPTION(MenuApplyFadeHold, Screen,
    u"Apply fade and hold to all scenes",
    u"Überblend- und Haltezeit für alle Szenen übernehmen")
// The Playback menu, the cycle time, the timeline and typed fade and hold times.
LUMETRY_CAPTION(MenuPlayback, Screen, u"Playback", u"Wiedergabe")
LUMETRY_CAPTION(MenuPlay, Screen, u"Play", u"Abspielen")
LUMETRY_CAPTION(MenuStop, Screen, u"Stop", u"Stopp")
// ×1, ×10, ×60
LUMETRY_CAPTION_ITEM(MenuSpeed, 0, Screen, u"Speed \u00d71", u"Tempo \u00d71")
LUMETRY_CAPTION_ITEM(MenuSpeed, 1, Screen, u"Speed \u00d710", u"Tempo \u00d710")
LUMETRY_CAPTION_ITEM(MenuSpeed, 2, Screen, u"Speed \u00d760", u"Tempo \u00d760")
LUMETRY_CAPTION(MenuTimeline, Screen, u"Timeline\u2026", u"Zeitverlauf\u2026")
// the window's title before the sequence's name; the report's heading
LUMETRY_CAPTION(TimelineTitle, Screen, u"Timeline", u"Zeitverlauf")
// before the page's cycle time
LUMETRY_CAPTION(CycleTime, Screen, u"Cycle time: ", u"Zykluszeit: ")
LUMETRY_CAPTION(MenuSetFadeHold, Screen,
    u"Set fade and hold\u2026",
    u"Überblend- und Haltezeit setzen\u2026")
LUMETRY_CAPTION(FadeHoldTitle, Screen, u"Set fade and hold", u"Überblend- und Haltezeit setzen")
LUMETRY_CAPTION(FadeHoldFade, Screen, u"Fade time:", u"Überblendzeit:")
LUMETRY_CAPTION(FadeHoldHold, Screen, u"Hold time:", u"Haltezeit:")
// in "= 1 min 30 s, step 111"
LUMETRY_CAPTION(FadeHoldStep, Screen, u"step", u"Stufe")
// before a fraction of a second: "." or ","
LUMETRY_CAPTION(DecimalPoint, Screen, u".", u",")
// a typed time that is none of the scale
LUMETRY_CAPTION(FadeHoldInvalid, Screen,
    u"Type a time of 0 to 8 h, e.g. 2.5 s or 1 min 30 s",
    u"Geben Sie eine Zeit von 0 bis 8 h ein, z. B. 2,5 s oder 1 min 30 s")
// Why a typed time is refused; %1 the text or word at fault.
LUMETRY_CAPTION(TimeEmpty, Message,
    u"Type a time, e.g. 2 s, 1,5 s or 1 min 30",
    u"Geben Sie eine Zeit ein, z. B. 2 s, 1,5 s oder 1 min 30")
LUMETRY_CAPTION(TimeNotATime, Message,
    u"\"%1\" is no time; type e.g. 2 s, 1,5 s or 1 min 30",
    u"„%1“ ist keine Zeit; geben Sie z. B. 2 s, 1,5 s oder 1 min 30 ein")
LUMETRY_CAPTION(TimeUnknownUnit, Message,
    u"\"%1\" is no unit of time; use h, min, s or ms",
    u"„%1“ ist keine Zeiteinheit; verwenden Sie h, min, s oder ms")
LUMETRY_CAPTION(TimeUnitOrder, Message,
    u"Each unit once, from hours down to milliseconds",
    u"Jede Einheit nur einmal, von Stunden bis Millisekunden")
LUMETRY_CAPTION(TimeMissingUnit, Message,
    u"A number in \"%1\" has no unit",
    u"Einer Zahl in „%1“ fehlt die Einheit")
LUMETRY_CAPTION(TimeTooLong, Message,
    u"Longer than the longest time, 8 h",
    u"Länger als die längste Zeit, 8 h")
LUMETRY_CAPTION(CopyScenesTitle, Screen, u"Copy scenes", u"Szenen kopieren")
LUMETRY_CAPTION(CopyFromLabel, Screen, u"From scene", u"Von Szene")
LUMETRY_CAPTION(CopyToLabel, Screen, u"to scene", u"bis Szene")
// %1 scenes on the page, %2 scenes to paste
LUMETRY_CAPTION(PasteTooMany, Message,
    u"The scenes cannot be pasted: the sequence holds %1 scenes; %2 more would exceed "
    u"the limit of 100.",
    u"Die Szenen können nicht eingefügt werden: Die Sequenz hat %1 Szenen, %2 weitere "
    u"würden die Grenze von 100 überschreiten.")
// %1 what is wrong with the text
LUMETRY_CAPTION(PasteNoScenes, Message,
    u"The clipboard holds no scenes that can be pasted.\r\n%1",
    u"Die Zwischenablage enthält keine Szenen, die eingefügt werden können.\r\n%1")
LUMETRY_CAPTION(SaveChanges, Message, u"Save changes?", u"Änderungen speichern?")
LUMETRY_CAPTION(MenuRecentFiles, Screen, u"Recent files", u"Zuletzt verwendet")
LUMETRY_CAPTION(MenuClearRecent, Screen, u"Clear list", u"Liste leeren")
// %1 the file
LUMETRY_CAPTION(RecentFileMissing, Message,
    u"The file no longer exists:\r\n%1\r\nIt has been removed from the list.",
    u"Die Datei gibt es nicht mehr:\r\n%1\r\nSie wurde aus der Liste entfernt.")
// %1 the file
LUMETRY_CAPTION(DropNotAWorkFile, Message,
    u"%1\r\nis neither a project file nor a settings file; nothing was changed.",
    u"%1\r\nist weder eine Projektdatei noch eine Einstellungsdatei; nichts wurde "
    u"geändert.")
// %1 the shortened name, %2 the chosen one
LUMETRY_CAPTION(LongSettingsName, Message,
    u"The programming device reads file names of at most 8 characters before .SET.\r\n"
    u"Save as \u201c%1\u201d instead of \u201c%2\u201d?\r\n"
    u"(No: keep the long name; Cancel: write nothing.)",
    u"Das Programmiergerät liest Dateinamen mit höchstens 8 Zeichen vor .SET.\r\n"
    u"Als \u201e%1\u201c statt \u201e%2\u201c speichern?\r\n"
    u"(Nein: den langen Namen behalten; Abbrechen: nichts schreiben.)")
// %1 the shortened name
LUMETRY_CAPTION(ShortNameExists, Message,
    u"\u201c%1\u201d already exists.\r\nDo you want to replace it?",
    u"\u201e%1\u201c ist bereits vorhanden.\r\nMöchten Sie die Datei ersetzen?")
// %1 the manual's full path
LUMETRY_CAPTION(UserManualMissing, Message,
    u"The user manual cannot be found:\r\n%1",
    u"Die Bedienungsanleitung ist nicht zu finden:\r\n%1")
// %1 the manual's full path
LUMETRY_CAPTION(UserManualNotOpened, Message,
    u"The user manual cannot be opened: the desktop has no program for PDF files, or the "
    u"program failed.\r\n%1",
    u"Die Bedienungsanleitung lässt sich nicht öffnen: Der Desktop hat kein Programm für "
    u"PDF-Dateien, oder das Programm ist gescheitert.\r\n%1")
// %1 the folder
LUMETRY_CAPTION(FolderNotOpened, Message,
    u"The folder cannot be opened either:\r\n%1",
    u"Auch der Ordner lässt sich nicht öffnen:\r\n%1")
// %1 the user's folder that cannot be written
LUMETRY_CAPTION(ConfigNotKept, Message,
    u"Your settings cannot be kept: the folder %1 cannot be written.\r\nThis run uses the "
    u"shipped settings; the "
    u"language, the device and the window's place you choose now are forgotten when the "
    u"program ends.",
    u"Ihre Einstellungen können nicht gespeichert werden: Der Ordner %1 ist nicht "
    u"beschreibbar.\r\nDieses Programm arbeitet "
    u"mit den mitgelieferten Einstellungen; Sprache, Gerät und Fensterlage, die Sie jetzt "
    u"wählen, sind beim Beenden vergessen.")
LUMETRY_CAPTION(SaveButton, Screen, u"Save", u"Speichern")
LUMETRY_CAPTION(DiscardButton, Screen, u"Discard", u"Verwerfen")
LUMETRY_CAPTION(CancelButton, Screen, u"Cancel", u"Abbrechen")
// %1 items found
LUMETRY_CAPTION(ProblemSceneLineItems, Message,
    u"%1 items; a scene line has 13, or 14 with its sequence index first",
    u"%1 Werte; eine Szenenzeile hat 13, oder 14 mit der Sequenznummer vorn")
// %1 field, %2 value, %3 highest value
LUMETRY_CAPTION(ProblemSceneValueOutside, Message,
    u"%1 is %2; it must lie in 0 \u2026 %3",
    u"%1 ist %2; erlaubt ist 0 \u2026 %3")
// %1 field, %2 value
LUMETRY_CAPTION(ProblemSceneDurationNegative, Message,
    u"%1 is %2; a duration is not negative",
    u"%1 ist %2; eine Dauer ist nie negativ")
LUMETRY_CAPTION(ProblemNoSceneLines, Message, u"no scene lines", u"keine Szenenzeilen")
// %1 scenes, %2 most scenes
LUMETRY_CAPTION(ProblemSceneLinesTooMany, Message,
    u"%1 scenes; a sequence holds at most %2",
    u"%1 Szenen; eine Sequenz hat höchstens %2")
// Why a file cannot be read or written, for the common causes (FileProblem::error).
LUMETRY_CAPTION(ReasonDiskFull, Message, u"the disk is full", u"der Datenträger ist voll")
LUMETRY_CAPTION(ReasonReadOnly, Message,
    u"the disk is read-only",
    u"der Datenträger ist schreibgeschützt")
LUMETRY_CAPTION(ReasonNoPermission, Message,
    u"you have no permission for it",
    u"Ihnen fehlt die Berechtigung dafür")
LUMETRY_CAPTION(ReasonNotFound, Message,
    u"it or its folder does not exist",
    u"sie oder ihr Ordner existiert nicht")
LUMETRY_CAPTION(ReasonIsFolder, Message,
    u"a folder stands where the file belongs",
    u"an Stelle der Datei steht ein Ordner")
// What became of the file after a failed write, behind "; ".
LUMETRY_CAPTION(ProblemFileKept, Message,
    u"the file was left as it was",
    u"die Datei blieb, wie sie war")
LUMETRY_CAPTION(ProblemNoFileWritten, Message,
    u"no file was written",
    u"es wurde keine Datei geschrieben")
// %1 reason
LUMETRY_CAPTION(ProblemCannotSync, Message,
    u"cannot write the file to the disk: %1",
    u"die Datei kann nicht auf den Datenträger geschrieben werden: %1")
// %1 reason
LUMETRY_CAPTION(ProblemCannotReadBack, Message,
    u"cannot read the written file back: %1",
    u"die geschriebene Datei kann nicht zurückgelesen werden: %1")
// %1 bytes read back, %2 bytes written
LUMETRY_CAPTION(ProblemReadBackDiffers, Message,
    u"the written file does not read back as written (%1 of %2 bytes)",
    u"die geschriebene Datei liest sich nicht wie geschrieben (%1 von %2 Bytes)")
// %1 reason
LUMETRY_CAPTION(ProblemCannotReplace, Message,
    u"cannot replace the file: %1",
    u"die Datei kann nicht ersetzt werden: %1")
LUMETRY_CAPTION(ProblemReplacedDamaged, Message,
    u"the file was replaced but does not read back as written: its "
    u"new content is damaged and its old content is lost",
    u"die Datei wurde ersetzt, liest sich aber nicht wie geschrieben: "
    u"ihr neuer Inhalt ist beschädigt, ihr alter verloren")
LUMETRY_CAPTION(ProblemWrittenDamaged, Message,
    u"the file was written but does not read back as written: its content is damaged",
    u"die Datei wurde geschrieben, liest sich aber nicht wie "
    u"geschrieben: ihr Inhalt ist beschädigt")
// %1 the file's size, %2 the largest read
LUMETRY_CAPTION(ProblemFileTooLarge, Message,
    u"the file is %1 bytes large; no file of this program comes near %2 bytes, so it is "
    u"not read",
    u"die Datei ist %1 Bytes groß; keine Datei dieses Programms kommt an %2 Bytes heran, "
    u"daher wird sie nicht gelesen")
// %1 the full length of a shortened excerpt
LUMETRY_CAPTION(ExcerptLength, Message, u"(%1 characters)", u"(%1 Zeichen)")
LUMETRY_CAPTION(ProblemNotAProjectFile, Message,
    u"This is not a project file of this program.",
    u"Dies ist keine Projektdatei dieses Programms.")
// %1 the GTIN found, %2 the devices the configuration knows
LUMETRY_CAPTION(UnknownDeviceFile, Message,
    u"The settings file is for the device with the GTIN %1; the "
    u"configuration knows %2.",
    u"Die Einstellungsdatei gehört zum Gerät mit der GTIN %1; die "
    u"Konfiguration kennt %2.")
// %1 the parts, joined
LUMETRY_CAPTION(NoticeFileLacks, Message,
    u"the file lacks what an export always writes: %1; the import keeps "
    u"the values New gives them",
    u"der Datei fehlt, was ein Export immer schreibt: %1; der Import "
    u"behält die Werte, die Neu ihnen gibt")
// %1 the setting's name
LUMETRY_CAPTION(NoticeSettingLine, Message, u"the %1 line", u"die Zeile %1")
// %1 the sequence
LUMETRY_CAPTION(NoticeSequenceBlock, Message,
    u"the block of sequence %1",
    u"der Block der Sequenz %1")
// %1 how many are listed
LUMETRY_CAPTION(ProblemListCut, Message,
    u"more problems follow; only the first %1 are listed",
    u"weitere Probleme folgen; nur die ersten %1 sind aufgeführt")
// Why Add scene and Insert scene are closed at the most scenes a sequence holds.
LUMETRY_CAPTION(SceneListFull, Screen,
    u"A sequence holds at most 100 scenes.",
    u"Eine Sequenz fasst höchstens 100 Szenen.")
// What the luminaire picture shows, for assistive technology: %1 … %3 red, green, blue of
// the upper bars, %4 … %6 of the lower bars, %7 white, all in percent.
LUMETRY_CAPTION(PictureDescription, Assistive,
    u"Upper bars: red %1 %, green %2 %, blue %3 %; lower bars: red "
    u"%4 %, green %5 %, blue %6 %; white %7 %",
    u"Obere Streifen: Rot %1 %, Grün %2 %, Blau %3 %; untere Streifen: "
    u"Rot %4 %, Grün %5 %, Blau %6 %; Weiß %7 %")
// The recovery copy of unsaved work, offered back at the next start.
// %1 the file the work came from (or RecoveryNewWork), %2 when
LUMETRY_CAPTION(RecoveryQuestion, Message,
    u"Work that was not saved when the editor last ended has been kept:\r\n"
    u"%1, as it stood at %2.\r\n"
    u"Restore it? \u201cDiscard\u201d deletes it for good.",
    u"Arbeit, die beim letzten Beenden des Editors nicht gespeichert war, "
    u"wurde aufbewahrt:\r\n%1, Stand %2.\r\n"
    u"Wiederherstellen? \u201eVerwerfen\u201c löscht sie endgültig.")
LUMETRY_CAPTION(RecoveryNewWork, Message, u"a new work", u"eine neue Arbeit")
// %1 the file the copy was put aside as
LUMETRY_CAPTION(RecoveryDamaged, Message,
    u"A kept copy of unsaved work cannot be read, so it was not loaded; it "
    u"has been put aside as %1.",
    u"Eine aufbewahrte Kopie ungesicherter Arbeit ist nicht lesbar und wurde "
    u"darum nicht geladen; sie liegt jetzt als %1 beiseite.")
LUMETRY_CAPTION(RestoreButton, Screen, u"Restore", u"Wiederherstellen")
// Edit › Generate scenes: the dialog writing a sequence from a pattern. The labels stand
// without a colon, since they also name the controls for assistive technology.
LUMETRY_CAPTION(MenuGenerate, Screen, u"Generate scenes\u2026", u"Szenen erzeugen\u2026")
// the colour dialog at the shown scene's colour, from the keyboard as the picture's double-click
LUMETRY_CAPTION(MenuPickColour, Screen, u"Pick colour\u2026", u"Farbe wählen\u2026")
LUMETRY_CAPTION(GenerateTitle, Screen, u"Generate scenes", u"Szenen erzeugen")
LUMETRY_CAPTION(GeneratePattern, Screen, u"Pattern", u"Muster")
// colour wheel, gradient, pulse
LUMETRY_CAPTION_ITEM(GeneratePatterns, 0, Screen, u"Colour wheel", u"Farbkreis")
LUMETRY_CAPTION_ITEM(GeneratePatterns, 1, Screen, u"Gradient", u"Verlauf")
LUMETRY_CAPTION_ITEM(GeneratePatterns, 2, Screen, u"Pulse", u"Pulsieren")
LUMETRY_CAPTION(GenerateCount, Screen, u"Scenes", u"Szenen")
LUMETRY_CAPTION(GenerateFrom, Screen, u"From", u"Von")
LUMETRY_CAPTION(GenerateTo, Screen, u"To", u"Nach")
LUMETRY_CAPTION(GenerateFade, Screen, u"Fade", u"Überblendzeit")
LUMETRY_CAPTION(GenerateHold, Screen, u"Hold", u"Haltezeit")
LUMETRY_CAPTION(GenerateBars, Screen, u"Bars", u"Farbstreifen")
// Comparing the work with a file (File menu) and two files (the command-line tool's diff):
// the window, its summary, and the words of each difference.
LUMETRY_CAPTION(MenuCompare, Screen, u"Compare with file\u2026", u"Mit Datei vergleichen\u2026")
LUMETRY_CAPTION(CompareTitle, Screen, u"Compare with file", u"Mit Datei vergleichen")
LUMETRY_CAPTION(CompareWhere, Screen, u"Where", u"Stelle")
LUMETRY_CAPTION(CompareThisWork, Screen, u"This work", u"Diese Arbeit")
LUMETRY_CAPTION(CompareTheFile, Screen, u"The file", u"Die Datei")
LUMETRY_CAPTION(CompareSame, Message,
    u"The file programs the luminaire exactly like this work",
    u"Die Datei programmiert die Leuchte genau wie diese Arbeit")
// %1, %2 the two files
LUMETRY_CAPTION(CompareSameFiles, Message,
    u"%1 and %2 program the luminaire the same way",
    u"%1 und %2 programmieren die Leuchte gleich")
LUMETRY_CAPTION(CompareOneDifference, Message, u"1 difference", u"1 Unterschied")
// %1 how many
LUMETRY_CAPTION(CompareDifferences, Message, u"%1 differences", u"%1 Unterschiede")
LUMETRY_CAPTION(CompareRefusedWork, Message,
    u"The export refuses this work, so it cannot be compared:",
    u"Der Export lehnt diese Arbeit ab, daher lässt sie sich nicht vergleichen:")
LUMETRY_CAPTION(CompareRefusedFile, Message,
    u"The export refuses the file, so it cannot be compared:",
    u"Der Export lehnt die Datei ab, daher lässt sie sich nicht vergleichen:")
// "Memory 1, scene 3"
LUMETRY_CAPTION(CompareScene, Screen, u"scene", u"Szene")
// "Memory 1, scenes 6–7"
LUMETRY_CAPTION(CompareScenes, Screen, u"scenes", u"Szenen")
// scenes that only the other side has
LUMETRY_CAPTION(CompareAbsent, Screen, u"absent", u"nicht vorhanden")
LUMETRY_CAPTION(ComparePresent, Screen, u"present", u"vorhanden")
LUMETRY_CAPTION(CompareRedUpper, Screen, u"red, upper bars", u"Rot, obere Streifen")
LUMETRY_CAPTION(CompareRedLower, Screen, u"red, lower bars", u"Rot, untere Streifen")
LUMETRY_CAPTION(CompareGreenUpper, Screen, u"green, upper bars", u"Grün, obere Streifen")
LUMETRY_CAPTION(CompareGreenLower, Screen, u"green, lower bars", u"Grün, untere Streifen")
LUMETRY_CAPTION(CompareBlueUpper, Screen, u"blue, upper bars", u"Blau, obere Streifen")
LUMETRY_CAPTION(CompareBlueLower, Screen, u"blue, lower bars", u"Blau, untere Streifen")
LUMETRY_CAPTION(CompareWhite, Screen, u"white", u"Weiß")
LUMETRY_CAPTION(CompareWhiteAux, Screen, u"second white value", u"zweiter Weißwert")
LUMETRY_CAPTION(CompareFade, Screen, u"fade time", u"Überblendzeit")
LUMETRY_CAPTION(CompareHold, Screen, u"hold time", u"Haltezeit")
// The first sentence about a file that is damaged or incomplete, before the problems found;
// %1 the file's name.
LUMETRY_CAPTION(LeadSettingsDamaged, Message,
    u"The settings file \u201c%1\u201d is damaged or incomplete, so nothing was changed; "
    u"export it again, or read it from the luminaire again with the programming device.",
    u"Die Einstellungsdatei \u201e%1\u201c ist beschädigt oder unvollständig, daher wurde "
    u"nichts geändert; exportieren Sie sie erneut oder lesen Sie sie mit dem "
    u"Programmiergerät erneut aus der Leuchte aus.")
LUMETRY_CAPTION(LeadProjectDamaged, Message,
    u"The project file \u201c%1\u201d is damaged or incomplete, so nothing was changed; "
    u"open a backup copy of it, or import the settings file exported from it.",
    u"Die Projektdatei \u201e%1\u201c ist beschädigt oder unvollständig, daher wurde "
    u"nichts geändert; öffnen Sie eine Sicherungskopie oder importieren Sie die daraus "
    u"exportierte Einstellungsdatei.")
// binary or other content, whatever it was read as
LUMETRY_CAPTION(ProblemNotAWorkFile, Message,
    u"This is neither a project file nor a settings file of this program.",
    u"Dies ist weder eine Projektdatei noch eine Einstellungsdatei dieses Programms.")
// The command-line tool: its messages, and the words of what it prints.
// %1 the configuration file
LUMETRY_CAPTION(CliConfigMissing, Message,
    u"%1: the configuration file does not exist",
    u"%1: die Konfigurationsdatei existiert nicht")
// %1 the configuration file, %2 why
LUMETRY_CAPTION(CliConfigUnreadable, Message,
    u"%1: cannot read the configuration file: %2",
    u"%1: die Konfigurationsdatei kann nicht gelesen werden: %2")
LUMETRY_CAPTION(CliNoCommand, Message, u"no command given", u"kein Befehl angegeben")
// %1 the command
LUMETRY_CAPTION(CliUnknownCommand, Message, u"unknown command %1", u"unbekannter Befehl %1")
// %1 the command, %2 file names it takes, %3 given
LUMETRY_CAPTION(CliArgumentCount, Message,
    u"%1 takes %2 file name(s), not %3",
    u"%1 nimmt %2 Dateinamen, nicht %3")
// %1 the option
LUMETRY_CAPTION(CliUnknownOption, Message, u"unknown option %1", u"unbekannte Option %1")
LUMETRY_CAPTION(CliConfigNeedsFile, Message,
    u"--config needs a file name",
    u"--config braucht einen Dateinamen")
LUMETRY_CAPTION(CliLangValue, Message, u"--lang takes de or en", u"--lang nimmt de oder en")
LUMETRY_CAPTION(CliVerboseOnlyDiff, Message,
    u"--verbose applies only to diff and report",
    u"--verbose gilt nur für diff und report")
LUMETRY_CAPTION(CliTryHelp, Message,
    u"Try 'lumetrytool-cli --help'.",
    u"Mehr mit 'lumetrytool-cli --help'.")
// %1 the program that draws the report
LUMETRY_CAPTION(CliReportTwinMissing, Message,
    u"the report is drawn by %1, which is missing",
    u"den Bericht zeichnet %1, und das fehlt")
// %1 that program, %2 why
LUMETRY_CAPTION(CliReportTwinFailed, Message,
    u"cannot start %1 to draw the report: %2",
    u"%1 kann nicht gestartet werden, um den Bericht zu zeichnen: %2")
// %1 the file, %2 the characters before .SET
LUMETRY_CAPTION(CliLongName, Message,
    u"%1: the programming device reads file names of at most 8 characters "
    u"before .SET; this one has %2 characters",
    u"%1: das Programmiergerät liest Dateinamen mit höchstens 8 Zeichen vor "
    u".SET; dieser hat %2 Zeichen")
// %1 the reason
LUMETRY_CAPTION(CliExportRefuses, Message,
    u"the export refuses this work: %1",
    u"der Export lehnt diese Daten ab: %1")
// after the white LED notice: the export does not stop
LUMETRY_CAPTION(CliWhiteGoesOn, Message,
    u"This is a notice only: the settings file is written. Check the other "
    u"sequences before you program the luminaire.",
    u"Dies ist nur ein Hinweis: die Einstellungsdatei wird geschrieben. "
    u"Prüfen Sie die anderen Sequenzen, bevor Sie die Leuchte "
    u"programmieren.")
// before a warning
LUMETRY_CAPTION(CliWarning, Terminal, u"warning: ", u"Warnung: ")
// before a note
LUMETRY_CAPTION(CliNote, Terminal, u"note: ", u"Hinweis: ")
// %1 settings file, %2 device, %3 project file
LUMETRY_CAPTION(CliImported, Terminal,
    u"Imported %1 for device %2 as %3",
    u"%1 für das Gerät %2 importiert als %3")
// %1 file, %2 device, %3 scenes per sequence
LUMETRY_CAPTION(CliCheckedProject, Terminal,
    u"%1: project file for device %2, no problems; scenes per sequence: %3",
    u"%1: Projektdatei für das Gerät %2, keine Probleme; Szenen je Sequenz: %3")
// %1 file, %2 device, %3 scenes per sequence
LUMETRY_CAPTION(CliCheckedSettings, Terminal,
    u"%1: settings file for device %2, no problems; scenes per sequence: %3",
    u"%1: Einstellungsdatei für das Gerät %2, keine Probleme; Szenen je Sequenz: %3")
// %1 the project file
LUMETRY_CAPTION(CliDescribedProject, Terminal,
    u"Project file %1, described as the settings file its export "
    u"writes (line numbers are that file's):",
    u"Projektdatei %1, beschrieben als die Einstellungsdatei, die ihr "
    u"Export schreibt (Zeilennummern dieser Datei):")
// %1 the settings file
LUMETRY_CAPTION(CliDescribedSettings, Terminal, u"Settings file %1", u"Einstellungsdatei %1")
// %1 device, %2 GTIN
LUMETRY_CAPTION(CliDevice, Terminal, u"Device: %1 (GTIN %2)", u"Gerät: %1 (GTIN %2)")
LUMETRY_CAPTION(CliLines, Terminal,
    u"Lines, in file order:",
    u"Zeilen, in der Reihenfolge der Datei:")
// %1 the line number
LUMETRY_CAPTION(CliLine, Terminal, u"line %1: ", u"Zeile %1: ")
// a level beyond 254
LUMETRY_CAPTION(CliAboveFull, Terminal, u"above 100%", u"über 100 %")
// %1 hours, %2 minutes
LUMETRY_CAPTION(CliHoursMinutes, Terminal, u"%1 h %2 min", u"%1 std %2 min")
// %1 the reduction mode
LUMETRY_CAPTION(CliMode, Terminal, u"mode %1", u"Betriebsart %1")
LUMETRY_CAPTION(CliFluxBit, Terminal, u"bit 6 (FluxConst) set", u"Bit 6 (FluxConst) gesetzt")
// %1 the bits in hex
LUMETRY_CAPTION(CliFurtherBits, Terminal, u"further bits %1", u"weitere Bits %1")
// %1 … %3 the states' sequences, %4 the white LEDs
LUMETRY_CAPTION(CliAssignmentText, Terminal,
    u"power-on level: %1; reduction level 1: %2; reduction level 2: %3; "
    u"white LEDs %4",
    u"Einschaltwert: %1; Reduzierwert 1: %2; Reduzierwert 2: %3; "
    u"weiße LEDs %4")
// %1 the sequence, within a sentence
LUMETRY_CAPTION(CliSequence, Terminal, u"sequence %1", u"Sequenz %1")
LUMETRY_CAPTION(CliIncluded, Terminal, u"included", u"einbezogen")
LUMETRY_CAPTION(CliNotIncluded, Terminal, u"not included", u"nicht einbezogen")
LUMETRY_CAPTION(CliNoStep, Terminal, u"no valid step", u"keine gültige Stufe")
// %1 sequence, %2 scenes
LUMETRY_CAPTION(CliSequenceScenes, Terminal,
    u"Sequence %1, %2 scene(s):",
    u"Sequenz %1, %2 Szene(n):")
// %1 scene, %2 … %4 lower, %5 … %7 upper RGB, %8 white, %9 aux
LUMETRY_CAPTION(CliScene, Terminal,
    u"scene %1: upper R %2 G %3 B %4, lower R %5 G %6 B %7, white %8 (aux %9)",
    u"Szene %1: oben R %2 G %3 B %4, unten R %5 G %6 B %7, weiß %8 (aux %9)")
// %1 fade step, %2 its time, %3 hold step, %4 its time
LUMETRY_CAPTION(CliSceneSteps, Terminal,
    u"fade step %1 (%2), hold step %3 (%4)",
    u"Überblendstufe %1 (%2), Haltestufe %3 (%4)")
// %1 the sequence
LUMETRY_CAPTION(CliNoBlock, Terminal,
    u"Sequence %1: no block in the file; the import leaves the fresh scene",
    u"Sequenz %1: kein Block in der Datei; der Import lässt die neue Szene")
// %1 the version
LUMETRY_CAPTION(CliHelp, Terminal,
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
    u"                              (export and import: OUT - writes the file to standard "
    u"output,\n"
    u"                              and the tool's own words go to standard error)\n"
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
    u"  --verbose      diff: say so in one line when the files program the same; report: "
    u"let\n"
    u"                 Qt's own messages through to standard error\n"
    u"  --version      print the program's version\n"
    u"  -h, --help     show this text\n"
    u"  --             end of the options: a file name that begins with - may follow\n"
    u"\n"
    u"No output replaces a file the command reads, a folder or a write-protected file; a "
    u"pipe\n"
    u"or a device is written into, never replaced.\n"
    u"Exit status: 0 success, 1 invalid input (no output file is written), 2 usage error.\n"
    u"diff: 0 the files program the same, 1 they differ, 2 it cannot tell (a usage error, a\n"
    u"file that cannot be read or is damaged, or a work whose export is refused).",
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
    u"                              (export und import: AUS - schreibt die Datei in die\n"
    u"                              Standardausgabe, und was das Programm sagt, geht in die\n"
    u"                              Standardfehlerausgabe)\n"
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
    u"  --verbose      diff: auch gleiche Dateien in einer Zeile melden; report: die "
    u"eigenen\n"
    u"                 Meldungen von Qt in die Standardfehlerausgabe durchlassen\n"
    u"  --version      die Version des Programms ausgeben\n"
    u"  -h, --help     diesen Text zeigen\n"
    u"  --             Ende der Optionen: ein Dateiname, der mit - beginnt, darf folgen\n"
    u"\n"
    u"Keine Ausgabe ersetzt eine Datei, die der Befehl liest, einen Ordner oder eine\n"
    u"schreibgeschützte Datei; in eine Pipe oder ein Gerät wird geschrieben, sie werden nie\n"
    u"ersetzt.\n"
    u"Rückgabewert: 0 Erfolg, 1 ungültige Eingabe (keine Ausgabedatei wird geschrieben),\n"
    u"2 falscher Aufruf.\n"
    u"diff: 0 die Dateien programmieren gleich, 1 sie unterscheiden sich, 2 es lässt sich "
    u"nicht\n"
    u"sagen (falscher Aufruf, eine Datei unlesbar oder beschädigt, oder ein Export abgelehnt).")

// What never replaces a file it should not, names a file for what it is, and says when the
// recovery copy cannot be kept.
LUMETRY_CAPTION(ProblemTargetIsInput, Message,
    u"this is the file being read; choose another name",
    u"das ist die Datei, die gelesen wird; wählen Sie einen anderen Namen")
LUMETRY_CAPTION(ProblemWriteProtected, Message,
    u"the file is write-protected",
    u"die Datei ist schreibgeschützt")
LUMETRY_CAPTION(ProblemNobodyReads, Message,
    u"no program reads from this pipe",
    u"kein Programm liest aus dieser Pipe")
LUMETRY_CAPTION(ProblemNoFileName, Message,
    u"no file name was given",
    u"es wurde kein Dateiname angegeben")
LUMETRY_CAPTION(ProblemEmptyFile, Message,
    u"the file is empty",
    u"die Datei ist leer")
LUMETRY_CAPTION(ProblemIsProjectFile, Message,
    u"this is a project file: open it with File \u203A Open",
    u"das ist eine Projektdatei: öffnen Sie sie mit Datei \u203A Öffnen")
LUMETRY_CAPTION(ProblemIsSettingsFile, Message,
    u"this is a settings file: import it with Import/Export \u203A Import from \u203A Vantix",
    u"das ist eine Einstelldatei: importieren Sie sie mit Importieren/Exportieren \u203A "
    u"Importieren von \u203A Vantix")
LUMETRY_CAPTION(CliIsProjectFile, Message,
    u"this is a project file; to write its settings file, use export",
    u"das ist eine Projektdatei; ihre Einstelldatei schreibt export")
LUMETRY_CAPTION(CliIsSettingsFile, Message,
    u"this is a settings file; to make a project file of it, use import",
    u"das ist eine Einstelldatei; eine Projektdatei daraus macht import")
LUMETRY_CAPTION(ProblemByteOrderMark, Message,
    u"the file begins with a UTF-8 byte-order mark, which no file of this program has; save it "
    u"again without one (as ANSI or Windows-1252)",
    u"die Datei beginnt mit einer UTF-8-Bytereihenfolgemarke, die keine Datei dieses Programms "
    u"hat; speichern Sie sie ohne (als ANSI oder Windows-1252)")
LUMETRY_CAPTION(ProblemDeviceTooLarge, Message,
    u"more than %1 bytes come from it; no file of this program is that large",
    u"es kommen mehr als %1 Bytes daraus; keine Datei dieses Programms ist so groß")
LUMETRY_CAPTION(ProblemBlockRunsIntoNext, Message,
    u"the block of sequence %1 runs into the start address %2 of sequence %3: its end marker "
    u"is missing",
    u"der Block der Sequenz %1 läuft in die Startadresse %2 der Sequenz %3: seine Endemarke fehlt")
LUMETRY_CAPTION(RecoveryCannotWrite, Message,
    u"Unsaved work cannot be kept in %1: %2. Until you save it, your work is not protected "
    u"against a crash or a power cut. The program tries again at the next change.",
    u"Ungesicherte Arbeit kann nicht in %1 aufbewahrt werden: %2. Bis Sie sie speichern, ist "
    u"Ihre Arbeit nicht gegen einen Absturz oder Stromausfall geschützt. Das Programm versucht "
    u"es bei der nächsten Änderung wieder.")
LUMETRY_CAPTION(RecoveryWorksAgain, Message,
    u"Unsaved work is kept again in %1.",
    u"Ungesicherte Arbeit wird wieder in %1 aufbewahrt.")
LUMETRY_CAPTION(RecoveryUnprotected, Message,
    u"unsaved work not protected",
    u"ungesicherte Arbeit ungeschützt")
LUMETRY_CAPTION(ProblemExportWayOut, Message,
    u"sequence %1: at most %2 scene(s) fit before address %3; delete scenes down to that many, "
    u"or use a device profile whose blocks lie further apart",
    u"Sequenz %1: höchstens %2 Szene(n) passen vor die Adresse %3; löschen Sie Szenen bis auf "
    u"so viele, oder nehmen Sie ein Geräteprofil, dessen Blöcke weiter auseinander liegen")
// The manual in the editor (Help › Manual in the editor) and the opening of the PDF.
LUMETRY_CAPTION(MenuManualInEditor, Screen, u"Manual in the editor", u"Anleitung im Programm")
LUMETRY_CAPTION(HelpBack, Screen, u"Back", u"Zurück")
LUMETRY_CAPTION(HelpForward, Screen, u"Forward", u"Vorwärts")
LUMETRY_CAPTION(HelpSmaller, Screen, u"Smaller", u"Kleiner")
LUMETRY_CAPTION(HelpLarger, Screen, u"Larger", u"Größer")
LUMETRY_CAPTION(HelpOpenPdf, Screen, u"Open as PDF", u"Als PDF öffnen")
LUMETRY_CAPTION(HelpContents, Screen, u"Contents", u"Inhalt")
LUMETRY_CAPTION(HelpFind, Screen, u"Find:", u"Suchen:")
LUMETRY_CAPTION(HelpFindPrevious, Screen, u"Previous", u"Vorheriger")
LUMETRY_CAPTION(HelpFindNext, Screen, u"Next", u"Nächster")
LUMETRY_CAPTION(HelpNotFound, Screen, u"Not found", u"Nicht gefunden")
LUMETRY_CAPTION(HelpTextName, Assistive, u"Text of the manual", u"Text der Anleitung")
LUMETRY_CAPTION(OpenFolderButton, Screen, u"Open folder", u"Ordner öffnen")
LUMETRY_CAPTION(CloseButton, Screen, u"Close", u"Schließen")
// %1 the manual's full path
LUMETRY_CAPTION(UserManualNoViewer, Message,
    u"No program on this computer opens PDF files. The user manual is here:\r\n%1",
    u"Auf diesem Rechner öffnet kein Programm PDF-Dateien. Die Bedienungsanleitung liegt "
    u"hier:\r\n%1")
// %1 the configured manual, %2 the full path of the one opened
LUMETRY_CAPTION(UserManualInstead, Message,
    u"The user manual %1 named in the configuration cannot be found; the shipped manual was "
    u"opened instead:\r\n%2",
    u"Die in der Konfiguration genannte Bedienungsanleitung %1 ist nicht zu finden; "
    u"stattdessen wurde die mitgelieferte geöffnet:\r\n%2")
// %1 where it belongs
LUMETRY_CAPTION(HelpManualMissing, Message,
    u"The manual for the editor cannot be found. It belongs in:\r\n%1",
    u"Die Anleitung für das Programm ist nicht zu finden. Sie gehört nach:\r\n%1")

// The night plan: its window, the report's section and the command-line tool's plan.
LUMETRY_CAPTION(MenuNightPlan, Screen,
    u"Night plan…",
    u"Nachtplan…")
LUMETRY_CAPTION(PlanTitle, Screen,
    u"Night plan",
    u"Nachtplan")
LUMETRY_CAPTION(PlanSourceTimes, Screen,
    u"Switch times",
    u"Schaltzeiten")
LUMETRY_CAPTION(PlanSourceSun, Screen,
    u"Place and date",
    u"Ort und Datum")
LUMETRY_CAPTION(PlanSwitchOn, Screen,
    u"Switch-on",
    u"Einschalten")
LUMETRY_CAPTION(PlanSwitchOff, Screen,
    u"Switch-off",
    u"Ausschalten")
LUMETRY_CAPTION(PlanLatitude, Screen,
    u"Latitude",
    u"Breite")
LUMETRY_CAPTION(PlanLongitude, Screen,
    u"Longitude",
    u"Länge")
LUMETRY_CAPTION(PlanZone, Screen,
    u"Time zone",
    u"Zeitzone")
LUMETRY_CAPTION(PlanDate, Screen,
    u"Date",
    u"Datum")
LUMETRY_CAPTION(PlanOnOffset, Screen,
    u"Switch-on after sunset (min)",
    u"Einschalten nach Sonnenuntergang (min)")
LUMETRY_CAPTION(PlanOffOffset, Screen,
    u"Switch-off after sunrise (min)",
    u"Ausschalten nach Sonnenaufgang (min)")
LUMETRY_CAPTION(PlanPlay, Screen,
    u"Play the night",
    u"Nacht abspielen")
LUMETRY_CAPTION(PlanStop, Screen,
    u"Stop",
    u"Anhalten")
LUMETRY_CAPTION(PlanSpeed, Screen,
    u"Speed",
    u"Tempo")
LUMETRY_CAPTION(PlanSpeedItem, Assistive,
    u"%1 h per second",
    u"%1 h pro Sekunde")
LUMETRY_CAPTION(PlanPreviewNote, Screen,
    u"A preview of this program's reading of the settings, not of the driver itself.",
    u"Eine Vorschau, wie dieses Programm die Einstellungen liest, nicht des Treibers selbst.")
LUMETRY_CAPTION(PlanYearHeading, Report,
    u"Year %1",
    u"Jahr %1")
LUMETRY_CAPTION(PlanMonths, Screen,
    u"Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
    u"Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez")
LUMETRY_CAPTION(PlanChartName, Assistive,
    u"Chart of the night",
    u"Diagramm der Nacht")
LUMETRY_CAPTION(PlanYearName, Assistive,
    u"Picture of the year",
    u"Bild des Jahres")
LUMETRY_CAPTION(PlanStatePowerOn, Report,
    u"Power-on level",
    u"Einschaltwert")
LUMETRY_CAPTION(PlanStateRed1, Report,
    u"Reduction level 1",
    u"Reduzierwert 1")
LUMETRY_CAPTION(PlanStateRed2, Report,
    u"Reduction level 2",
    u"Reduzierwert 2")
LUMETRY_CAPTION(PlanSequence, Report,
    u"Sequence %1",
    u"Sequenz %1")
LUMETRY_CAPTION(PlanNoSequence, Report,
    u"no sequence",
    u"keine Sequenz")
LUMETRY_CAPTION(PlanNight, Report,
    u"Night from %1 to %2, %3 h",
    u"Nacht von %1 bis %2, %3 h")
LUMETRY_CAPTION(PlanHours, Report,
    u"Hours: power-on level %1, reduction level 1 %2, reduction level 2 %3",
    u"Stunden: Einschaltwert %1, Reduzierwert 1 %2, Reduzierwert 2 %3")
LUMETRY_CAPTION(PlanOutput, Report,
    u"Output %1 % of a whole night at the power-on level (levels read as linear)",
    u"Leistung %1 % einer ganzen Nacht im Einschaltwert (Werte linear gelesen)")
LUMETRY_CAPTION(PlanNoOutput, Report,
    u"Output: nothing to compare with (power-on level 0 or no night)",
    u"Leistung: kein Vergleich möglich (Einschaltwert 0 oder keine Nacht)")
LUMETRY_CAPTION(PlanSignalNote, Report,
    u"Reduction level 1 follows the control signal, which this program cannot know: the plan "
    u"shows the power-on level all night.",
    u"Reduzierwert 1 folgt dem Steuersignal, das dieses Programm nicht kennen kann: der Plan "
    u"zeigt die ganze Nacht den Einschaltwert.")
LUMETRY_CAPTION(PlanOffNote, Report,
    u"Reduction off: the whole night at the power-on level.",
    u"Reduzierbetrieb aus: die ganze Nacht im Einschaltwert.")
LUMETRY_CAPTION(PlanNoModeNote, Report,
    u"The feature word holds no reduction mode: no reduction is shown.",
    u"Das Feature-Wort enthält keinen Reduzierbetrieb: es wird keine Reduzierung gezeigt.")
LUMETRY_CAPTION(PlanSun, Report,
    u"Sunset %1, sunrise %2 at %3, %4 (%5); switch-on %6 min after sunset, switch-off %7 min "
    u"after sunrise",
    u"Sonnenuntergang %1, Sonnenaufgang %2 bei %3, %4 (%5); Einschalten %6 min nach "
    u"Sonnenuntergang, Ausschalten %7 min nach Sonnenaufgang")
LUMETRY_CAPTION(PlanPolarDay, Report,
    u"%1: polar day, the sun does not set: no night",
    u"%1: Polartag, die Sonne geht nicht unter: keine Nacht")
LUMETRY_CAPTION(PlanPolarNight, Report,
    u"%1: polar night, the sun does not rise: the switch does not switch off",
    u"%1: Polarnacht, die Sonne geht nicht auf: der Schalter schaltet nicht aus")
LUMETRY_CAPTION(PlanYear, Report,
    u"Year %1 at %2, %3: %4 nights; power-on level %5 h, reduction level 1 %6 h, reduction "
    u"level 2 %7 h",
    u"Jahr %1 bei %2, %3: %4 Nächte; Einschaltwert %5 h, Reduzierwert 1 %6 h, Reduzierwert 2 %7 h")
LUMETRY_CAPTION(PlanYearAverage, Report,
    u"Average night: power-on level %1, reduction level 1 %2, reduction level 2 %3",
    u"Mittlere Nacht: Einschaltwert %1, Reduzierwert 1 %2, Reduzierwert 2 %3")
LUMETRY_CAPTION(PlanYearPolar, Report,
    u"Not counted: %1 polar day(s), %2 polar night(s)",
    u"Nicht gezählt: %1 Polartag(e), %2 Polarnacht(-nächte)")
LUMETRY_CAPTION(PlanAssumedNight, Report,
    u"No place is kept: a night of 18:00–06:00 is shown.",
    u"Kein Ort gespeichert: gezeigt wird eine Nacht von 18:00 bis 06:00.")
LUMETRY_CAPTION(PlanLongestNight, Report,
    u"The longest night of %1 at the place: %2",
    u"Die längste Nacht %1 am Ort: %2")
LUMETRY_CAPTION(CliPlanSource, Terminal,
    u"plan needs --on and --off, or --lat and --lon with --date or --year; --on-offset and "
    u"--off-offset go with a place",
    u"plan braucht --on und --off, oder --lat und --lon mit --date oder --year; --on-offset "
    u"und --off-offset gehören zu einem Ort")
LUMETRY_CAPTION(CliOptionNeedsValue, Terminal,
    u"%1 needs a value",
    u"%1 braucht einen Wert")
LUMETRY_CAPTION(CliPlanOnlyPlan, Terminal,
    u"%1 applies only to plan",
    u"%1 gilt nur für plan")
LUMETRY_CAPTION(CliPlanBadValue, Terminal,
    u"%2 is no valid value for %1",
    u"%2 ist kein gültiger Wert für %1")
LUMETRY_CAPTION(CliPlanBadZone, Terminal,
    u"unknown time zone %1",
    u"unbekannte Zeitzone %1")

// clang-format on
