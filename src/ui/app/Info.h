#pragma once

#include <QDialog>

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

// Opens the user manual fileName with the desktop's viewer, from beside the program or from
// where an installed program keeps its shared files; says where it belongs when neither has
// it.
void OpenUserManual(TDialogs &dialogs, QWidget *parent, const TCaptions &captions,
                    const QString &fileName);
