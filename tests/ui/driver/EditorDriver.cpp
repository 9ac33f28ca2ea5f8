// Plays the user inside the real editor: a Qt plugin that the recovery process test loads into
// the program (QT_QPA_GENERIC_PLUGINS=lumetrydriver:TASK) and that works the program's own
// widgets, found by their names, once the main window shows. Each step it finishes is printed
// on a line of its own to standard output, for the test to wait on.
//   compose          Memory 1: two scenes added, the third made red; prints "composed" once
//                    the title marks the work unsaved
//   restore=FILE     answers the recovery question with "Restore" ("restored"), saves the work
//                    as FILE through the save dialog ("saved") and quits by the File menu
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <QtGui/qgenericplugin.h>

#include <cstdio>

namespace {

class Driver : public QObject
{
public:
    explicit Driver(const QString &task) : m_task(task)
    {
        connect(&m_poll, &QTimer::timeout, this, &Driver::poll);
        m_poll.start(50);
    }

private:
    static void say(const char *line)
    {
        std::fputs(line, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    static QWidget *mainWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Frm_VX_Lum") && w->isVisible())
                return w;
        return nullptr;
    }

    void poll()
    {
        QWidget *window = mainWindow();
        if (!window)
            return;
        if (m_task == QLatin1String("compose"))
            compose(window);
        else if (m_task.startsWith(QLatin1String("restore=")))
            restoreAndSave(window, m_task.mid(8));
    }

    void compose(QWidget *window)
    {
        if (QApplication::activeModalWidget())
            return;
        if (m_step == 0) {
            window->findChild<QTabBar *>(QStringLiteral("pgc1"))->setCurrentIndex(1);
            auto *page = window->findChild<QWidget *>(QStringLiteral("Tessel_0"));
            auto *add = page->findChild<QPushButton *>(QStringLiteral("btnadd"));
            add->click();
            add->click();
            auto *red = page->findChild<QSlider *>(QStringLiteral("SlidRed"));
            red->setValue(200);
            m_step = 1;
        }
        if (m_step == 1 && window->windowTitle().endsWith(QLatin1String(" *"))) {
            say("composed");
            m_step = 2;
        }
    }

    void restoreAndSave(QWidget *window, const QString &file)
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_step == 0) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->objectName() != QLatin1String("RecoveryQuestion"))
                return;
            for (QAbstractButton *button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Restore"))
                    button->click();
            m_step = 1;
        } else if (m_step == 1 && !modal && window->windowTitle().endsWith(QLatin1String(" *"))) {
            say("restored");
            m_step = 2;
            // Not from inside this timer's own call: the save dialog's event loop must let the
            // timer tick again.
            QAction *save = window->findChild<QAction *>(QStringLiteral("Speichern1"));
            QTimer::singleShot(0, save, &QAction::trigger);
        } else if (m_step == 2) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // Typed into the name box, as a user does: selectFile() leaves the box alone
                // while it has the focus.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!name)
                    return;
                name->setText(file);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
            } else if (!modal && !window->windowTitle().endsWith(QLatin1String(" *"))) {
                say("saved");
                m_step = 3;
                QAction *quit = window->findChild<QAction *>(QStringLiteral("Beenden1"));
                QTimer::singleShot(0, quit, &QAction::trigger);
            }
        }
    }

    QString m_task;
    QTimer m_poll;
    int m_step = 0;
};

} // namespace

class EditorDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "EditorDriver.json")

public:
    QObject *create(const QString &, const QString &task) override { return new Driver(task); }
};

#include "EditorDriver.moc"
