/*
 * Parses the program's arguments before any window exists. --help and --version print their answer
 * to standard output. A parse error, or more than one mission, prints to standard error. Each of
 * these cases sets an exit code and leaves the mission and capture file empty. Otherwise the
 * mission and the capture file are kept for the caller.
 */
#include "app/commandline.h"

#include "ids/stringids.h"
#include "platform/qtext.h"
#include "text/stringtable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>

CCommandLine::CCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("COrvaneApp", "Editeur de missions pour AXW1 et QVL."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption capture(
        QStringLiteral("capture-window"),
        QCoreApplication::translate(
            "COrvaneApp",
            "Enregistre une image de la fenêtre principale dans FICHIER, puis quitte."),
        QStringLiteral("FICHIER"));
    parser.addOption(capture);
    parser.addPositionalArgument(
        QStringLiteral("mission"),
        QCoreApplication::translate("COrvaneApp", "Mission (.msn) à ouvrir."),
        QStringLiteral("[FICHIER.msn]"));
    // parse fails on an unknown option or on --capture-window given without its file, and such a
    // call ends with exit code 2.
    if (!parser.parse(arguments)) {
        std::cerr << parser.errorText().toStdString() << '\n';
        earlyExit_ = 2;
        return;
    }
    // The program name shown in the help is the file name of the first argument, or a fixed
    // fallback name when the list is empty.
    if (parser.isSet(help)) {
        // Without an application object yet, Qt cannot name the program itself.
        const QString program =
            QFileInfo(arguments.value(0, QStringLiteral("cartaval"))).fileName();
        std::cout << parser.helpText()
                         .replace(QStringLiteral("<executable_name>"), program)
                         .toStdString();
        earlyExit_ = 0;
        return;
    }
    if (parser.isSet(version)) {
        std::cout << "Cartaval "
                  << FromModel(text::LoadString(StringId::ProductVersion)).toStdString() << '\n';
        earlyExit_ = 0;
        return;
    }
    const QStringList files = parser.positionalArguments();
    // Any second positional argument is refused, with the same exit code 2 as a parse error.
    if (files.size() > 1) {
        std::cerr << QCoreApplication::translate("COrvaneApp",
                                                 "Une seule mission peut être ouverte.")
                         .toStdString()
                  << '\n';
        earlyExit_ = 2;
        return;
    }
    // value(0) gives an empty string when no mission is named, and an unset option's value is
    // empty too.
    mission_ = files.value(0);
    captureFile_ = parser.value(capture);
}
