// Writes the user manual of one language as a PDF:
//   manualgen --language Deutsch|English --config Lumetrytool_V2_05.ini [--ship FOLDER]
//             MANUAL.md OUT.pdf
// The Markdown's message table is filled in from the caption table, and its pictures are made
// from the editor's own windows on the offscreen platform (unless QT_QPA_PLATFORM says
// otherwise). Nothing is written when anything is missing; exit status 1 then, 2 on a usage
// error.

#include "KeyTables.h"
#include "ManualPdf.h"
#include "MessageTable.h"
#include "PagePictures.h"
#include "ShippedManual.h"

#include "core/captions/Captions.h"
#include "core/io/SaveFile.h"
#include "ui/help/ManualText.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says at every window operation what it cannot do, and a build
// machine has no runtime folder; that is noise in a build's output.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith("This plugin does not support"_L1) ||
        message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"_L1))
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes the user manual of one language as a PDF."_s);
    parser.addHelpOption();
    const QCommandLineOption languageOption(
        u"language"_s, u"Deutsch or English: the manual's language."_s, u"name"_s);
    const QCommandLineOption configOption(
        u"config"_s, u"The shipped configuration file the pictures are made with."_s, u"file"_s);
    const QCommandLineOption shipOption(
        u"ship"_s, u"Also write the Markdown and pictures the editor shows into this folder."_s,
        u"folder"_s);
    parser.addOption(languageOption);
    parser.addOption(configOption);
    parser.addOption(shipOption);
    parser.addPositionalArgument(u"manual"_s, u"The manual's Markdown (UTF-8)."_s);
    parser.addPositionalArgument(u"output"_s, u"The PDF to write."_s);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const QString language = parser.value(languageOption);
    if (files.size() != 2 || !parser.isSet(configOption) ||
        (language != u"Deutsch" && language != u"English")) {
        err << "usage: manualgen --language Deutsch|English --config FILE.ini MANUAL.md "
               "OUT.pdf\n";
        return 2;
    }

    QFile source(files.at(0));
    if (!source.open(QIODevice::ReadOnly)) {
        err << files.at(0) << ": " << source.errorString() << '\n';
        return 1;
    }
    const TCaptions captions = captionsFor(language);
    QStringList errors;
    const QString withKeys =
        manual::ExpandKeyTables(QString::fromUtf8(source.readAll()), captions, language, &errors);
    const manual::ExpandedMarkdown markdown = manual::ExpandMessageTable(withKeys, captions);
    errors += markdown.Errors;
    const QHash<QString, QImage> pictures =
        manual::RenderPagePictures(parser.value(configOption), language, &errors);
    // The headings' ids are for the editor's help window only.
    const QByteArray pdf =
        manual::RenderManualPdf(help::WithoutHeadingIds(markdown.Text), pictures, markdown.Tables,
                                captions.ReportPage, captions.ManualContents, &errors);
    if (errors.isEmpty() && parser.isSet(shipOption))
        manual::WriteShippedManual(parser.value(shipOption), help::LanguageCode(language),
                                   markdown.Text, markdown.Tables, pictures, &errors);

    if (!errors.isEmpty()) {
        for (const QString &e : std::as_const(errors))
            err << files.at(0) << ": " << e << '\n';
        return 1;
    }
    if (const auto problem = saveFileAtomically(files.at(1), pdf)) {
        err << problem->toString() << '\n';
        return 1;
    }
    return 0;
}
