#pragma once
// Qt's own texts (standard buttons, print, file and colour dialogs) in
// Portuguese (Brazil), from the Qt translations installed on the system.
class QCoreApplication;

namespace shell {

// Loads and installs Qt's pt_BR translations; false when none was found.
bool installPortugueseTranslations(QCoreApplication& app);

} // namespace shell
