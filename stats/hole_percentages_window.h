#pragma once

#include "hole_stats.h"

#include <QDialog>

class QLabel;

namespace stats {

// The percentages of one hole's results: the caption names the hole.
class HolePercentagesWindow : public QDialog {
    Q_OBJECT
public:
    explicit HolePercentagesWindow(QWidget* parent = nullptr);

    void show_percentages(const HolePercentages& percentages);

protected:
    void reject() override {}  // left only through OK

private:
    std::array<QLabel*, 6> values_{};
};

}  // namespace stats
