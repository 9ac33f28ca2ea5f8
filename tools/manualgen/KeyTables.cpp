#include "KeyTables.h"

#include "PagePictures.h"

#include "core/captions/Captions.h"
#include "core/work/Work.h"
#include "core/work/WorkView.h"
#include "ui/app/Commands.h"
#include "ui/basic/Basic_frm.h"
#include "ui/common/Keyboard.h"
#include "ui/common/Mnemonics.h"
#include "ui/plan/NightPlanWindow.h"
#include "ui/sequences/TabFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace manual {

namespace {

const QRegularExpression
    Marker(u"^<!--\\s*keys\\s+(menus|basic|memory|windows|plan):\\s*(.+?)\\s*-->\\s*$"_s);

QString row(const QStringList &cells)
{
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << QString(cell).replace(u'|', u"\\|"_s);
    return u"| "_s + escaped.join(u" | "_s) + u" |"_s;
}

QString table(const QStringList &headings, const QList<QStringList> &rows)
{
    QStringList lines{row(headings), u"|"_s + QString(u"---|"_s).repeated(headings.size())};
    for (const QStringList &r : rows)
        lines << row(r);
    return lines.join(u'\n');
}

QString quoted(const QString &text, bool german)
{
    return german ? u"\u201e"_s + text + u"\u201c"_s : u"\""_s + text + u"\""_s;
}

QString keysText(const QList<QKeySequence> &keys, bool german)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts << KeyText(key, german);
    return texts.join(u", "_s);
}

QString letterOf(const QString &text)
{
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toUpper() : QString();
}

// Every menu row: where it is, the Alt+letters that reach it, and its shortcut.
QList<QStringList> menuRows(const TCaptions &captions, bool german)
{
    QMainWindow window;
    commands::TCommandMenus menus(
        window.menuBar(), commands::MainMenu(), [](const commands::TCommand &) { return true; },
        [](const commands::TCommand &) {});
    menus.applyCaptions(captions);
    const auto &commandTable = commands::MainMenu();
    const auto rowNamed = [&](std::string_view name) -> const commands::TCommand * {
        for (const commands::TCommand &c : commandTable)
            if (name == c.Name)
                return &c;
        return nullptr;
    };
    QList<QStringList> rows;
    for (const commands::TCommand &command : commandTable) {
        if (!*command.Name || command.Shape == commands::TShape::Line)
            continue;
        QStringList path;
        QStringList letters;
        for (const commands::TCommand *c = &command; c; c = c->In ? rowNamed(c->In) : nullptr) {
            const QAction *action = menus.action(c->Name);
            if (!action)
                break;
            path.prepend(WithoutMnemonic(action->text()));
            letters.prepend(letterOf(action->text()));
        }
        QString reach = u"Alt+"_s + letters.join(u", "_s);
        rows << QStringList{quoted(path.join(u" \u203a "_s), german), reach,
                            keysText(command.Keys.keys(), german)};
    }
    return rows;
}

QList<QStringList> pageRows(QWidget *page, std::span<const TMnemonic> mnemonics,
                            const TCaptions &captions, bool german)
{
    QList<QStringList> rows;
    for (const TMnemonic &m : mnemonics) {
        const QChar letter = MnemonicLetter(m, captions);
        const QWidget *control = page->findChild<QWidget *>(QLatin1String(m.Control));
        if (letter.isNull() || !control)
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        text = WithoutMnemonic(text).replace(u"\r\n"_s, u" "_s).simplified();
        if (text.endsWith(u':'))
            text.chop(1);
        rows << QStringList{quoted(text, german), u"Alt+"_s + QString(letter).toUpper()};
    }
    return rows;
}

} // namespace

QString KeyText(const QKeySequence &key, bool german)
{
    static const QHash<QString, QString> englishNames{{u"PgUp"_s, u"Page Up"_s},
                                                      {u"PgDown"_s, u"Page Down"_s}};
    static const QHash<QString, QString> germanNames{
        {u"Ctrl"_s, u"Strg"_s},      {u"Shift"_s, u"Umschalt"_s}, {u"PgUp"_s, u"Bild auf"_s},
        {u"PgDown"_s, u"Bild ab"_s}, {u"Ins"_s, u"Einfg"_s},      {u"Del"_s, u"Entf"_s},
        {u"End"_s, u"Ende"_s},       {u"Home"_s, u"Pos1"_s}};
    const QHash<QString, QString> &names = german ? germanNames : englishNames;
    QStringList parts = key.toString(QKeySequence::PortableText).split(u'+');
    for (QString &part : parts)
        part = names.value(part, part);
    return parts.join(u'+');
}

QString ExpandKeyTables(const QString &markdown, const TCaptions &captions, const QString &language,
                        QStringList *errors)
{
    const bool german = !isEnglish(language);
    Work work;
    TWorkView view;
    SilentDialogs dialogs(language);
    TFrame2 basic(work, view);
    basic.ApplyCaptions(captions, QString());
    TFrame1 memory(work, view, 0, dialogs);
    memory.ApplyCaptions(captions, QString());
    TNightPlanWindow plan(nullptr);
    plan.SetCaptions(captions);

    QStringList lines = markdown.split(u'\n');
    QSet<QString> found;
    for (QString &line : lines) {
        const QRegularExpressionMatch match = Marker.match(line);
        if (!match.hasMatch())
            continue;
        const QString kind = match.captured(1);
        if (found.contains(kind))
            *errors << u"a second keys table of %1"_s.arg(kind);
        found.insert(kind);
        const QStringList headings = match.captured(2).split(u'|');
        QStringList trimmed;
        for (const QString &h : headings)
            trimmed << h.trimmed();
        QList<QStringList> rows;
        if (kind == u"menus")
            rows = menuRows(captions, german);
        else if (kind == u"basic")
            rows = pageRows(&basic, TFrame2::Mnemonics(), captions, german);
        else if (kind == u"memory")
            rows = pageRows(&memory, TFrame1::Mnemonics(), captions, german);
        else if (kind == u"plan")
            rows = pageRows(&plan, TNightPlanWindow::Mnemonics(), captions, german);
        else
            for (const commands::TCommand &command : commands::MainMenu())
                if (commands::LentToOtherWindows(command))
                    rows << QStringList{quoted(command.Caption(captions), german),
                                        keysText(command.Keys.keys(), german)};
        if (!rows.isEmpty() && rows.first().size() != trimmed.size())
            *errors << u"the keys table of %1 has %2 columns"_s.arg(kind).arg(rows.first().size());
        line = u"\n"_s + table(trimmed, rows) + u"\n"_s;
    }
    for (const QString &kind : {u"menus"_s, u"basic"_s, u"memory"_s, u"windows"_s, u"plan"_s})
        if (!found.contains(kind))
            *errors << u"no keys table of %1 (<!-- keys %1: … -->)"_s.arg(kind);
    return lines.join(u'\n');
}

} // namespace manual
