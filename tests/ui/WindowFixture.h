#pragma once

#include "FakeDialogs.h"
#include "WindowTestSupport.h"
#include "ui/app/Lumetrytool.h"
#include "ui/sequences/TabFrame.h"

#include <QTabBar>
#include <QTemporaryDir>
#include <memory>

// Base of the main window's tests: a temporary folder holding the shipped configuration (in
// English) and the fake dialogs; start() opens the window on them as start-up leaves it.
class WindowTestBase : public QObject
{
protected:
    void prepare()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_config = path(QStringLiteral("Lumetrytool_V2_05.ini"));
        QByteArray ini =
            windowtest::readFile(QStringLiteral(LUMETRY_SOURCE_DIR "/Lumetrytool_V2_05.ini"));
        ini.replace("Language=NoLanguage", "Language=English");
        windowtest::writeFile(m_config, ini);
        m_dialogs = std::make_shared<FakeDialogs>();
    }

    std::unique_ptr<TFrm_VX_Lum> start(const QStringList &arguments = {})
    {
        auto window = std::make_unique<TFrm_VX_Lum>(arguments, m_config, m_dialogs);
        window->Terminate = [] {};
        window->SplashTimerTimer();
        return window;
    }

    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_config;
    std::shared_ptr<FakeDialogs> m_dialogs;
};

// Base of the sequence page tests: a started window for every test function.
class SequencePageTestBase : public WindowTestBase
{
protected:
    void startWindow()
    {
        prepare();
        m_window = start();
    }

    void stopWindow()
    {
        m_window.reset();
        m_dir.reset();
    }

    // The page of sequence index + 1, brought to the front as its tab would.
    TFrame1 *page(int index)
    {
        m_window->pgc1->setCurrentIndex(index + 1);
        return m_window->SequenceFrames[size_t(index)];
    }
    TSceneList &list(int index) { return m_window->CurrentWork().Sequences[size_t(index)]; }

    std::unique_ptr<TFrm_VX_Lum> m_window;
};
