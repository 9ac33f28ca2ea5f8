#include "ui/app/QtTranslations.h"

#include "core/captions/Captions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

void TQtTranslations::follow(const QString &language)
{
    if (m_installed) {
        QCoreApplication::removeTranslator(m_installed);
        delete m_installed;
        m_installed = nullptr;
    }
    if (isEnglish(language))
        return;
    auto translator = std::make_unique<QTranslator>(m_owner);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_installed = translator.release();
        QCoreApplication::installTranslator(m_installed);
    }
}
