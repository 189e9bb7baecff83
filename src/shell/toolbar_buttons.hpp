#pragma once
// The 48 buttons of Toolbar1, numbered from 1.
#include <vector>

#include <QIcon>
#include <QString>
#include <QStyle>

namespace shell {

enum class ButtonKind { Button, Separator, Blank };

struct ToolbarButtonRow {
    ButtonKind kind;
    QString key;      // what the dispatch compares; empty for none
    QString toolTip;
    QString themeIcon;                 // name in the desktop's icon theme
    QStyle::StandardPixmap fallback;   // the style's own icon when the theme has none
};

inline constexpr int kToolbarButtonCount = 48;
inline constexpr int kCompileFailureButton = 47;
inline constexpr int kCompileSuccessButton = 48;
inline constexpr int kSearchBoxFirstButton = 6;
inline constexpr int kSearchBoxLastButton = 11;

const std::vector<ToolbarButtonRow>& toolbarButtons();

// The button's icon: the desktop theme's, else the style's. Blank buttons and
// separators have none.
QIcon toolbarIcon(const ToolbarButtonRow& row, const QStyle* style);

} // namespace shell
