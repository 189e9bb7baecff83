#pragma once
// The 48 buttons of Toolbar1, numbered from 1.
#include <vector>

#include <QString>
#include <QStyle>

namespace shell {

enum class ButtonKind { Button, Separator, Blank };

struct ToolbarButtonRow {
    ButtonKind kind;
    QString key;      // what the dispatch compares; empty for none
    QString toolTip;
    QStyle::StandardPixmap icon;
};

inline constexpr int kToolbarButtonCount = 48;
inline constexpr int kCompileFailureButton = 47;
inline constexpr int kCompileSuccessButton = 48;
inline constexpr int kSearchBoxFirstButton = 6;
inline constexpr int kSearchBoxLastButton = 11;

const std::vector<ToolbarButtonRow>& toolbarButtons();

} // namespace shell
