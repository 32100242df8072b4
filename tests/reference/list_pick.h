#pragma once

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

// Picks a year in a list with the mouse, as a user does.
inline void pick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    ASSERT_TRUE(found.first()->isSelected()) << text.toStdString();
}

}  // namespace testing_support
