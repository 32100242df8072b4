#include "ui/text_box.h"

#include <gtest/gtest.h>

namespace {

// Pasted text goes through the box's guards; each guard set holds whatever
// was set before or after it.
TEST(TextBoxGuards, EachHoldsInAnyOrder) {
    for (bool quote_first : {false, true}) {
        ui::TextBox box;
        if (quote_first) box.set_refuse_double_quote(true);
        box.set_int16_guard(true);
        if (!quote_first) box.set_refuse_double_quote(true);
        box.set_storable_check([](const QString& t) { return !t.contains(u'x'); });
        box.insert(QStringLiteral("40000"));
        EXPECT_EQ(box.text(), "") << quote_first;
        box.insert(QStringLiteral("1\"2"));
        EXPECT_EQ(box.text(), "") << quote_first;
        box.insert(QStringLiteral("12x"));
        EXPECT_EQ(box.text(), "") << quote_first;
        box.insert(QStringLiteral("32767"));
        EXPECT_EQ(box.text(), "32767") << quote_first;
    }
}

}  // namespace
