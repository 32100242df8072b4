#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

namespace ui {
class TextBox;
}

namespace handicap {

// "Slope Index Converter": the handicap for a course of any slope from a
// handicap index. Loaded with the index in memory when it opens; changes
// nothing outside itself.
class SlopeConverterWindow : public QDialog {
    Q_OBJECT
public:
    explicit SlopeConverterWindow(float handicap_index, QWidget* parent = nullptr);

    void calculate();  // SSCommand1
    void clear();      // SSCommand2

protected:
    void paintEvent(QPaintEvent* event) override;
    // Left only through OK.
    void reject() override {}

private:
    ui::TextBox* index_ = nullptr;
    QComboBox* slope_ = nullptr;
    QLabel* result_ = nullptr;
};

// The converter beside the other windows, loaded with the index in memory;
// asked for again while open, it comes to the front as it stands.
void show_slope_converter(QWidget* parent);
// The converter in front of `parent`, which waits for it: one open beside
// the other windows is closed first, so there is only ever one.
void show_slope_converter_modal(QWidget* parent);

}  // namespace handicap
