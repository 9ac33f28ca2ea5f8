#include "ui/app/Info.h"

#include "core/captions/Captions.h"
#include "core/config/Configuration.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Keyboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

QFont makeFont(const char *family, int pixels, bool bold)
{
    QFont f(QLatin1String(family).toString());
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

TFrm_Info::TFrm_Info(TDialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Frm_Info"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(630, 320);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(pal);
    setAutoFillBackground(true);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(192, 32, 273, 73);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/HalvorLogoInfo.png")));

    lblVL60Tool = new QLabel(QStringLiteral("VL60 Lumetry Suite"), this);
    lblVL60Tool->setObjectName(QStringLiteral("lblVL60Tool"));
    lblVL60Tool->setGeometry(107, 120, 416, 43);
    lblVL60Tool->setFont(makeFont("Baskerville Old Face", 37, true));
    lblVL60Tool->setAlignment(Qt::AlignCenter);
    // The design's size is the least: the font that stands in may need a row more.
    lblVL60Tool->resize(lblVL60Tool->size().expandedTo(lblVL60Tool->sizeHint()));

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(40, 184, 560, 90);
    QFont fixed = makeFont("Courier New", 16, true);
    fixed.setStyleHint(QFont::TypeWriter);
    lblInfo->setFont(fixed);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblLink = new QLabel(QLatin1String(WebAddress).toString(), this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setGeometry(40, 294, 420, 20);
    QFont linkFont = makeFont("Arial", 16, true);
    linkFont.setItalic(true);
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    lblLink->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->installEventFilter(this);

    btnExit = new QPushButton(QStringLiteral("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setGeometry(509, 280, 113, 33);
    btnExit->setFont(makeFont("Arial", 13, true));
    // Enter presses Exit; Escape closes the box as Exit does.
    btnExit->setDefault(true);
    connect(btnExit, &QPushButton::clicked, this, &TFrm_Info::btnExitClick);
}

QString TFrm_Info::InfoText(const QString &userGuideFile, const QString &built)
{
    // Fixed-width labels so the values line up in the box's fixed-pitch font.
    const QStringList lines{
        QStringLiteral("SW Release:               ") + QLatin1String(ProgramVersion),
        QStringLiteral("HelpFileRelease:          ") + userGuideFile,
        QStringLiteral("Ini Release:              ") + built,
        QStringLiteral("Date:                     ") + QLatin1String(ReleaseDate)};
    return lines.join(QStringLiteral("\r\n"));
}

void TFrm_Info::ShowInfo(const QString &userGuideFile, const QString &built)
{
    lblInfo->setText(InfoText(userGuideFile, built));
    if (!isVisible()) {
        const QScreen *screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    btnExit->setFocus();
}

void TFrm_Info::lblLinkClick()
{
    m_dialogs.openDocument(QLatin1String(WebAddress).toString());
}

void TFrm_Info::btnExitClick()
{
    hide();
}

bool TFrm_Info::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease) {
        lblLinkClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QStringList UserManualPlaces(const QString &programDir, const QString &fileName)
{
    const QDir program(programDir);
    return {QDir::cleanPath(program.filePath(fileName)),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/lumetrytool/") + fileName))};
}

namespace {

QString firstExisting(const QStringList &places)
{
    for (const QString &place : places)
        if (QFileInfo(place).isFile())
            return place;
    return {};
}

// A folder the program's shared files live in: the user may look for the manual there. Not a
// folder such as /usr/bin that an uninstalled program leaves behind.
bool isManualsOwnFolder(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists() &&
           (QFileInfo(dir.filePath(QStringLiteral("manual"))).isDir() ||
            QFileInfo(dir.filePath(QStringLiteral("Lumetrytool_V2_05.ini"))).isFile());
}

} // namespace

void OpenUserManual(TDialogs &dialogs, QWidget *parent, const TCaptions &captions,
                    const TUserManual &manual)
{
    if (manual.Places.isEmpty())
        return;
    auto native = [](const QString &path) { return QDir::toNativeSeparators(path); };
    QString file = firstExisting(manual.Places);
    QString note;
    if (file.isEmpty()) {
        file = firstExisting(manual.ShippedPlaces);
        if (!file.isEmpty() && !(manual.InsteadSaid && *manual.InsteadSaid)) {
            note = fillIn(captions.UserManualInstead,
                          {QFileInfo(manual.Places.first()).fileName(), native(file)});
            if (manual.InsteadSaid)
                *manual.InsteadSaid = true;
        }
    }

    QString text;
    QString folder;
    if (!file.isEmpty()) {
        const bool viewer =
            !dialogs.defaultApplication(QStringLiteral("application/pdf")).isEmpty();
        if (viewer && dialogs.openDocument(file)) {
            if (!note.isEmpty())
                dialogs.showMessage(parent, note, TMessageKind::Information);
            return;
        }
        // Common on a fresh machine: no viewer for PDF files, and the desktop says nothing.
        text = fillIn(viewer ? captions.UserManualNotOpened : captions.UserManualNoViewer,
                      {native(file)});
        if (!note.isEmpty())
            text = note + QStringLiteral("\r\n\r\n") + text;
        folder = QFileInfo(file).absolutePath();
    } else {
        // Where it belongs: the installed place when there is one, else beside the program.
        QString expected = manual.Places.first();
        for (const QString &place : manual.Places)
            if (isManualsOwnFolder(QFileInfo(place).absolutePath()))
                expected = place;
        text = fillIn(captions.UserManualMissing, {native(expected)});
        if (isManualsOwnFolder(QFileInfo(expected).absolutePath()))
            folder = QFileInfo(expected).absolutePath();
    }

    QStringList buttons;
    if (manual.OpenInEditor)
        buttons << WithoutMnemonic(captions.MenuManualInEditor);
    if (!folder.isEmpty())
        buttons << captions.OpenFolderButton;
    if (buttons.isEmpty()) {
        dialogs.showMessage(parent, text, TMessageKind::Warning);
        return;
    }
    buttons << captions.CloseButton;
    const int chosen = dialogs.askChoice(parent, text, buttons);
    if (chosen < 0 || chosen + 1 >= buttons.size())
        return;
    if (manual.OpenInEditor && chosen == 0) {
        manual.OpenInEditor();
        return;
    }
    if (!dialogs.openDocument(folder))
        dialogs.showMessage(parent, fillIn(captions.FolderNotOpened, {native(folder)}),
                            TMessageKind::Warning);
}
