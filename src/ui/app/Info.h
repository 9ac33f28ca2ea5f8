#pragma once

#include <QDialog>
#include <QStringList>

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

// Opens the first of places that exists with the desktop's viewer. When none exists, or the
// desktop cannot open it, says so with the file's full path and offers to open the folder that
// holds it (or where it belongs); says so again when that folder cannot be opened either.
void OpenUserManual(TDialogs &dialogs, QWidget *parent, const TCaptions &captions,
                    const QStringList &places);
