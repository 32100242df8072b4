#pragma once

#include "handicap_record.h"

#include <QDialog>

namespace platform {
class Chart;
}

namespace handicap {

// The graph of the adjusted scores of the dated rows, newest on the left,
// with a copy to the clipboard. No title bar; left through OK.
class ScoreGraphWindow : public QDialog {
    Q_OBJECT
public:
    explicit ScoreGraphWindow(const HandicapRecord& record, QWidget* parent = nullptr);

    platform::Chart* chart() const { return graph_; }
    void copy_to_clipboard();  // Command3

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}

private:
    platform::Chart* graph_ = nullptr;  // Graph1
};

}  // namespace handicap
