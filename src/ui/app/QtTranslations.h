#pragma once

#include <QString>

class QObject;
class QTranslator;

// Qt's own texts (standard buttons, file dialogs) in the language of the captions: German
// needs Qt's translation installed, English is Qt's own.
class TQtTranslations
{
public:
    // owner: the translator's parent.
    explicit TQtTranslations(QObject *owner) : m_owner(owner) {}

    void follow(const QString &language);

private:
    QObject *m_owner;
    QTranslator *m_installed = nullptr;
};
