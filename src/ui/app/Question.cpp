#include "ui/app/Question.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TFrm_Question::TFrm_Question(QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Frm_Question"));
    setWindowTitle(QStringLiteral("Bitte Sprache wählen / please select language"));
    setModal(true);
    // The client area is the dialog's own size; a title the window manager shortens is how this
    // small window looks.
    setFixedSize(269, 149);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(pal);
    setAutoFillBackground(true);

    cbb1 = new QComboBox(this);
    cbb1->setObjectName(QStringLiteral("cbb1"));
    cbb1->setEditable(false);
    cbb1->setGeometry(8, 28, 253, 26);
    QFont comboFont(QStringLiteral("Tahoma"));
    comboFont.setPixelSize(15);
    comboFont.setBold(true);
    cbb1->setFont(comboFont);

    btn1 = new QPushButton(QStringLiteral("OK"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(96, 95, 73, 33);
    QFont buttonFont(QStringLiteral("Tahoma"));
    buttonFont.setPixelSize(16);
    buttonFont.setBold(true);
    btn1->setFont(buttonFont);
    btn1->setDefault(true);
    connect(btn1, &QPushButton::clicked, this, &TFrm_Question::btn1Click);
}

QString TFrm_Question::AskLanguage(const QStringList &languages)
{
    m_answer.clear();
    cbb1->addItems(languages);
    cbb1->setCurrentIndex(cbb1->count() > 0 ? 0 : -1);
    // Centred on the screen: the main window is not shown yet and says nothing about where.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    cbb1->setFocus(Qt::TabFocusReason);
    exec();
    return m_answer;
}

bool TFrm_Question::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // Only the keyboard answers here at first: the focus shows from the start, on the list as
    // on OK, as after a Tab. Activating the window took that mark away.
    if (event->type() == QEvent::WindowActivate) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focused = focusWidget())
            focused->update();
    }
    return handled;
}

void TFrm_Question::btn1Click()
{
    m_answer = cbb1->currentText();
    accept();
}
