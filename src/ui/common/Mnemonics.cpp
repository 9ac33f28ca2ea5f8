#include "ui/common/Mnemonics.h"

#include "core/basic/BasicRules.h"
#include "core/captions/Captions.h"
#include "ui/common/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

QChar MnemonicLetter(const TMnemonic &row, const TCaptions &captions)
{
    static const TCaptions english = captionsFor(QStringLiteral("English"));
    return QChar(captions.MenuFile == english.MenuFile ? row.English : row.German);
}

QString MarkMnemonic(const QString &text, QChar letter)
{
    if (letter.isNull())
        return text;
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).toLower() != letter.toLower())
            continue;
        if (i == 0 || !text.at(i - 1).isLetterOrNumber()) {
            at = i;
            break;
        }
        if (at < 0)
            at = i;
    }
    if (at < 0)
        return text;
    QString marked = text;
    marked.insert(at, u'&');
    return marked;
}

void ApplyMnemonics(QWidget *page, std::span<const TMnemonic> table, const TCaptions &captions)
{
    for (const TMnemonic &row : table) {
        QWidget *control = page->findChild<QWidget *>(QLatin1String(row.Control));
        if (!control)
            continue;
        const QChar letter = MnemonicLetter(row, captions);
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(MarkMnemonic(WithoutMnemonic(label->text()), letter));
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(MarkMnemonic(WithoutMnemonic(button->text()), letter));
    }
}

void GivePercentKeys(QAbstractSlider *slider, const QList<QPushButton *> &buttons)
{
    for (QPushButton *b : buttons)
        b->setFocusPolicy(Qt::NoFocus);
    // actionTriggered comes after the slider moved its position and before the value follows,
    // so the position set here is the one that counts.
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider](int action) {
        const int value = slider->value();
        const auto &levels = basic::PercentButtonLevels; // falling: 254, 191, 127, 64, 0
        switch (action) {
        case QAbstractSlider::SliderPageStepAdd: {
            const auto up = std::find_if(levels.rbegin(), levels.rend(),
                                         [value](int level) { return level > value; });
            slider->setSliderPosition(up == levels.rend() ? slider->maximum() : *up);
            break;
        }
        case QAbstractSlider::SliderPageStepSub: {
            const auto down = std::find_if(levels.begin(), levels.end(),
                                           [value](int level) { return level < value; });
            slider->setSliderPosition(down == levels.end() ? slider->minimum() : *down);
            break;
        }
        case QAbstractSlider::SliderToMinimum:
            slider->setSliderPosition(slider->maximum()); // Home: the top, 100 %
            break;
        case QAbstractSlider::SliderToMaximum:
            slider->setSliderPosition(slider->minimum()); // End: the bottom, 0 %
            break;
        default:
            break;
        }
    });
}
