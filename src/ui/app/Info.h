#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class TDialogs;
struct TCaptions;

// The about box of the Help menu.
class TFrm_Info : public QDialog
{
    Q_OBJECT

public:
    explicit TFrm_Info(TDialogs &dialogs, QWidget *parent = nullptr);

    // Refreshes the four lines and shows the box without blocking the main window.
    void ShowInfo(const QString &userGuideFile, const QString &built);
    static QString InfoText(const QString &userGuideFile, const QString &built);

    void lblLinkClick();
    void btnExitClick();

    QLabel *imgLogo = nullptr;
    QLabel *lblVL60Tool = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *lblLink = nullptr;
    QPushButton *btnExit = nullptr;

    static constexpr const char *WebAddress = "https://www.halvor.example";
    static constexpr const char *ReleaseDate = "05.04.2010";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDialogs &m_dialogs;
};

// Where the user manual fileName is looked for, in this order: beside the program in
// programDir, then where an installed program keeps its shared files.
QStringList UserManualPlaces(const QString &programDir, const QString &fileName);

// The manual the program ships, as the shipped configuration names it (UserGuide=); the
// language's own is userGuideName of it.
inline constexpr const char *ShippedUserGuide = "VX_LumS_V2_00_ger.pdf";

// What Help › User manual opens.
struct TUserManual
{
    QStringList Places;        // the configured manual's places (UserManualPlaces)
    QStringList ShippedPlaces; // the shipped one of the language, when the configured is missing
    // Opens the manual in the editor; empty when the editor's manual is missing too.
    std::function<void()> OpenInEditor;
    // Set once the shipped manual was named in place of the configured one: said once a run.
    bool *InsteadSaid = nullptr;
};

// Opens the first of the places that exists (else the shipped manual, saying once which file it
// used instead) with the desktop's PDF viewer. When the desktop has no program for PDF files or
// it fails, one message names the file's full path and offers the manual in the editor and the
// folder that holds it. When no manual is there, it says where it belongs, offering that folder
// only when it is the manual's own.
void OpenUserManual(TDialogs &dialogs, QWidget *parent, const TCaptions &captions,
                    const TUserManual &manual);
