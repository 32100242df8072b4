#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;

namespace platform {
class PictureBox;
}

namespace reference {

struct MajorsRow;

// "THE MAJORS": the four major championships of a year picked in the list.
class MajorsWindow : public QDialog {
    Q_OBJECT
public:
    explicit MajorsWindow(QWidget* parent = nullptr);

    // The list's Click: keeps the picked year and shows its row; the years
    // after 1930 go to MoreWinners.
    void yearbox_click();
    // Shows the row of the kept year when it is one of 1931 to 1996.
    void MoreWinners();

    const QString& selected_year_text() const { return selected_year_text_; }

protected:
    // Left only through "ClubHouse": no title-bar close, no Escape.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void build();
    void load();
    void show_row(const MajorsRow& row);

    platform::PictureBox* picture_ = nullptr;  // Picture1
    std::array<QLabel*, 12> results_{};        // in the order they are set
    QListWidget* yearbox_ = nullptr;
    QString selected_year_text_;
};

}  // namespace reference
