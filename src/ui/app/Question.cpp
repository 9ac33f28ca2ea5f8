#include "ui/app/Question.h"

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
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
    // The window is at least as wide as its title needs beside the window manager's icon and
    // buttons, so the title is never cut off; the controls stay centred.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 120;
    const int width = std::max(269, titleWidth);
    const int dx = (width - 269) / 2;
    setFixedSize(width, 149);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(pal);
    setAutoFillBackground(true);

    cbb1 = new QComboBox(this);
    cbb1->setObjectName(QStringLiteral("cbb1"));
    cbb1->setEditable(false);
    cbb1->setGeometry(8 + dx, 28, 253, 26);
    QFont comboFont(QStringLiteral("Tahoma"));
    comboFont.setPixelSize(15);
    comboFont.setBold(true);
    cbb1->setFont(comboFont);

    btn1 = new QPushButton(QStringLiteral("OK"), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(96 + dx, 95, 73, 33);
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
    exec();
    return m_answer;
}

void TFrm_Question::btn1Click()
{
    m_answer = cbb1->currentText();
    accept();
}
