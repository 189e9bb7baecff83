// Qt's own dialogs and buttons speak Portuguese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include "shell/qt_translations.hpp"

namespace {

TEST(QtTranslations, AStandardCancelButtonReadsCancelar) {
    // The translations are installed before either box is built, so the standard buttons get their
    // text with them in place; the ampersand of each mnemonic is removed before comparing, so the
    // check holds wherever the translation puts it.
    ASSERT_TRUE(shell::installPortugueseTranslations(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Cancelar"));
    QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8("Não"));
}

} // namespace
