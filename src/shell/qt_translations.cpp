/*
 * Tries Qt's own translations folder first, then a fixed system folder, and installs the first
 * pt_BR qtbase translation that loads.
 */
#include "shell/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace shell {

bool installPortugueseTranslations(QCoreApplication& app) {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QStringLiteral("/usr/share/qt6/translations")};
    for (const QString& folder : folders) {
        // The translator is a child of the application, so an installed one lives as long as the
        // application; one that fails to load is deleted at once.
        auto* translator = new QTranslator(&app);
        // qtbase holds the widgets' and dialogs' texts.
        if (translator->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace shell
