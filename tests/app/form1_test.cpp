#include "app/form1.h"

#include <gtest/gtest.h>

TEST(Form1, StartsAsTheTarnwickWindow) {
    app::Form1 window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tarnwick");
    EXPECT_EQ(window.objectName(), "Form1");
}
