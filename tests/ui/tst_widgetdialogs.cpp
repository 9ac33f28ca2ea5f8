#include "WindowTestSupport.h"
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

QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
