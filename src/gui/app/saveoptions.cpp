/*
 * Saves the options and reports a failure. An empty error text from SaveOptions means success, and
 * then nothing is shown; otherwise the reason is placed between a translated headline and a note
 * that the changes last until the program closes.
 */
#include "app/saveoptions.h"

#include "config/axw1config.h"

#include <QCoreApplication>
#include <QMessageBox>

bool SaveOptionsReporting(const CAXW1Config& config, QWidget* parent) {
    const std::string error = config.SaveOptions();
    if (error.empty())
        return true;
    const QString text =
        QCoreApplication::translate("COptions", "Les options n'ont pas pu être enregistrées.") +
        QStringLiteral("\n") +
        QString::fromUtf8(error.data(), static_cast<qsizetype>(error.size())) +
        QStringLiteral("\n\n") +
        QCoreApplication::translate("COptions",
                                    "Les modifications restent valables jusqu'à la fermeture "
                                    "du programme.");
    QMessageBox::warning(parent, QCoreApplication::translate("COptions", "Cartaval"), text);
    return false;
}
