// What the guarded text boxes accept from a paste or a drop.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>

#include "common/qt/guarded_text_edit.hpp"

namespace {

TEST(HoldsText, OnlyDataWithTextOrAFileName) {
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool holdsText;
    };
    const std::vector<Case> cases = {
        {"no format at all", [](QMimeData&) {}, false},
        {"text", [](QMimeData& data) { data.setText(QStringLiteral("LED ON")); }, true},
        {"an empty text", [](QMimeData& data) { data.setText(QString()); }, true},
        {"HTML only", [](QMimeData& data) { data.setHtml(QStringLiteral("<b>x</b>")); }, false},
        // A dropped file goes in as its name, as Qt reads it.
        {"a file", [](QMimeData& data) { data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.vko"))}); }, true},
        {"some other format", [](QMimeData& data) { data.setData(QStringLiteral("image/png"), "\x89PNG"); }, false},
    };
    for (const Case& c : cases) {
        QMimeData data;
        c.fill(data);
        EXPECT_EQ(commonqt::holdsText(&data), c.holdsText) << c.name;
    }
    EXPECT_FALSE(commonqt::holdsText(nullptr));
}

} // namespace
