#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// The language question of the first start.
class TFrm_Question : public QDialog
{
    Q_OBJECT

public:
    explicit TFrm_Question(QWidget *parent = nullptr);

    // Offers the languages (appended after any offered before) and returns the chosen one,
    // or an empty text when the window is closed without OK.
    QString AskLanguage(const QStringList &languages);

    QComboBox *cbb1 = nullptr;
    QPushButton *btn1 = nullptr;

protected:
    bool event(QEvent *event) override;

private:
    void btn1Click();
    QString m_answer;
};
