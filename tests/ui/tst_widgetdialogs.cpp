#include "WindowTestSupport.h"
#include "core/captions/Captions.h"
#include "ui/app/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// How the user leaves a question box.
enum class Leave
{
    Yes,
    No,
    Escape,
    CloseBox,
};

// Once the question box is up, leaves it as the user would; records what the box offered.
struct Answerer
{
    Leave how;
    QString text;
    QList<QMessageBox::StandardButton> buttons;

    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                arm(); // not shown yet
                return;
            }
            text = box->text();
            for (QAbstractButton *b : box->buttons())
                buttons << box->standardButton(b);
            switch (how) {
            case Leave::Yes:
                box->button(QMessageBox::Yes)->click();
                break;
            case Leave::No:
                box->button(QMessageBox::No)->click();
                break;
            case Leave::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Leave::CloseBox:
                box->close();
                break;
            }
        });
    }
};

} // namespace

Q_DECLARE_METATYPE(Leave)

// The real message boxes, driven as a user drives them: what each way of leaving a question
// answers.
class TestWidgetDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { windowtest::silenceOffscreenWarnings(); }
    void questions_data();
    void questions();
    void saveQuestionByMnemonics_data();
    void saveQuestionByMnemonics();
    void recoveryQuestionByMnemonics_data();
    void recoveryQuestionByMnemonics();
};

void TestWidgetDialogs::questions_data()
{
    QTest::addColumn<bool>("confirm"); // else askYesNo
    QTest::addColumn<Leave>("how");
    QTest::addColumn<bool>("answer");

    // The export's questions ("Continue?"): only No ends it.
    QTest::newRow("continue? Yes") << false << Leave::Yes << true;
    QTest::newRow("continue? No") << false << Leave::No << false;
    QTest::newRow("continue? Esc") << false << Leave::Escape << true;
    QTest::newRow("continue? close box") << false << Leave::CloseBox << true;
    // Replacing a file: only Yes replaces it.
    QTest::newRow("replace? Yes") << true << Leave::Yes << true;
    QTest::newRow("replace? No") << true << Leave::No << false;
    QTest::newRow("replace? Esc") << true << Leave::Escape << false;
    QTest::newRow("replace? close box") << true << Leave::CloseBox << false;
}

void TestWidgetDialogs::questions()
{
    QFETCH(bool, confirm);
    QFETCH(Leave, how);
    QFETCH(bool, answer);

    WidgetDialogs dialogs;
    Answerer answerer{how, {}, {}};
    answerer.arm();
    const QString text = u"The white LEDs are part of this sequence.\r\n\r\nContinue?"_s;
    const bool given = confirm ? dialogs.confirm(nullptr, text) : dialogs.askYesNo(nullptr, text);
    QCOMPARE(given, answer);
    QCOMPARE(answerer.text, text);
    QCOMPARE(answerer.buttons.size(), 2);
    QVERIFY(answerer.buttons.contains(QMessageBox::Yes));
    QVERIFY(answerer.buttons.contains(QMessageBox::No));
}

void TestWidgetDialogs::saveQuestionByMnemonics_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("button"); // Save, Discard, Cancel
    QTest::addColumn<QString>("letter");
    const QStringList english{u"S"_s, u"D"_s, u"C"_s};
    const QStringList german{u"S"_s, u"V"_s, u"A"_s};
    for (int b = 0; b < 3; ++b) {
        QTest::addRow("English %d", b) << u"English"_s << b << english.at(b);
        QTest::addRow("Deutsch %d", b) << u"Deutsch"_s << b << german.at(b);
    }
}

void TestWidgetDialogs::saveQuestionByMnemonics()
{
    // Alt and the underlined letter answer the question; the buttons read as the captions.
    QFETCH(QString, language);
    QFETCH(int, button);
    QFETCH(QString, letter);
    const TCaptions captions = captionsFor(language);
    const std::array<QString, 3> texts{captions.SaveButton, captions.DiscardButton,
                                       captions.CancelButton};
    QStringList shown;
    QStringList mnemonics;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return; // the question did not come: the answer below tells
        for (QMessageBox::StandardButton b :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
            shown << box->button(b)->text();
            mnemonics << QKeySequence::mnemonic(box->button(b)->text()).toString();
        }
        QApplication::setActiveWindow(box);
        if (QTest::qWaitForWindowActive(box))
            QTest::keyClick(box, Qt::Key(letter.at(0).unicode()), Qt::AltModifier);
        // A mnemonic clicks its button as the mouse would, held down a moment; a button not
        // down now was not reached by its letter, and the box gets an answer not expected.
        const std::array<QMessageBox::StandardButton, 3> standard{
            QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
        QAbstractButton *expected = box->button(standard.at(size_t(button)));
        if (!expected->isDown())
            box->button(button == 0 ? QMessageBox::Discard : QMessageBox::Save)->click();
    });
    WidgetDialogs dialogs;
    const TSaveChoice answer = dialogs.askSaveChanges(nullptr, captions.SaveChanges, texts);
    QCOMPARE(shown.size(), 3);
    for (int b = 0; b < 3; ++b)
        QCOMPARE(WithoutMnemonic(shown.at(b)), texts.at(size_t(b)));
    QCOMPARE(mnemonics.at(button), u"Alt+"_s + letter);
    const std::array<TSaveChoice, 3> choices{TSaveChoice::Save, TSaveChoice::Discard,
                                             TSaveChoice::Cancel};
    QCOMPARE(answer, choices.at(size_t(button)));
}

void TestWidgetDialogs::recoveryQuestionByMnemonics_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("button"); // Restore, Discard
    QTest::addColumn<QString>("letter");
    QTest::newRow("Restore") << u"English"_s << 0 << u"R"_s;
    QTest::newRow("Discard") << u"English"_s << 1 << u"D"_s;
    QTest::newRow("Wiederherstellen") << u"Deutsch"_s << 0 << u"W"_s;
    QTest::newRow("Verwerfen") << u"Deutsch"_s << 1 << u"V"_s;
}

void TestWidgetDialogs::recoveryQuestionByMnemonics()
{
    QFETCH(QString, language);
    QFETCH(int, button);
    QFETCH(QString, letter);
    const TCaptions captions = captionsFor(language);
    const std::array<QString, 2> texts{captions.RestoreButton, captions.DiscardButton};
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return; // the question did not come: the answer below tells
        for (QAbstractButton *b : box->buttons())
            shown << b->text();
        QApplication::setActiveWindow(box);
        if (QTest::qWaitForWindowActive(box))
            QTest::keyClick(box, Qt::Key(letter.at(0).unicode()), Qt::AltModifier);
        // A mnemonic clicks its button as the mouse would, held down a moment; when the
        // expected one is not down, the other is clicked and the answer is not the one expected.
        QAbstractButton *expected = nullptr;
        QAbstractButton *other = nullptr;
        for (QAbstractButton *b : box->buttons())
            (WithoutMnemonic(b->text()) == texts.at(size_t(button)) ? expected : other) = b;
        if (expected && other && !expected->isDown())
            other->click();
    });
    WidgetDialogs dialogs;
    const TRecoveryChoice answer = dialogs.askRecovery(nullptr, u"Restore?"_s, texts);
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.contains(u"&"_s + texts[size_t(button)]));
    const std::array<TRecoveryChoice, 2> choices{TRecoveryChoice::Restore,
                                                 TRecoveryChoice::Discard};
    QCOMPARE(answer, choices.at(size_t(button)));
}

QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
