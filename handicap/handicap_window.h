#pragma once

#include "handicap_record.h"
#include "handicap_rules.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}
namespace scores {
class ScorecardWindow;
}
namespace ui {
class DateEntry;
class TextBox;
}

namespace handicap {

// The handicap window: the open handicap file as a grid of 20 differential
// rows with its three figures, the entry panel of a new differential and
// the commands of the handicap file. One at a time; left only through "Done".
class HandicapWindow : public QDialog {
    Q_OBJECT
public:
    // Opened from score entry, `score_entry` is the scorecard whose "Update
    // Handicap" its Unload disables.
    explicit HandicapWindow(QWidget* parent = nullptr, scores::ScorecardWindow* score_entry = nullptr);
    ~HandicapWindow() override;

    // Puts every dated row on the grid and shows the number used.
    void fill_differentials_grid();
    // Blanks the cells of every undated row.
    void clean_textboxes();

    // Sorts and recomputes `changed`, the rows as an edit left them, shows
    // the figures and rewrites the file; false, with the record as it was,
    // when the file could not be written. When the file changed on disk
    // since it was read, nothing is written: the file is read again and
    // shown, and the golfer told what of his was `not_done`.
    bool update_handicap(HandicapRecord changed, const QString& not_done);

    // The grid's row edits, as its boxes call them when left: a dated row
    // takes the date or the score typed; an undated one takes nothing.
    // ReviseDiff reads the row's pre-slope differential as `preslope_cell`
    // shows it; the row's slope differential is written again by the refill
    // that follows the change and is not read.
    void ReviseDate(ui::TextBox* date_box, int row);
    void ReviseDiff(ui::TextBox* score_box, QLabel* preslope_cell, int row);
    // "Del" of a row: asks first when the row holds a differential.
    void del_click(int row);

    void print_click();      // SSCommand3
    void graph_click();      // SSCommand1
    void converter_click();  // SSCommand2

    // The entry panel's commands, as its buttons call them.
    void save_click();
    void next_click();
    void plus_click() { step_date(1); }
    void minus_click() { step_date(-1); }
    const HandicapEntry& entry() const { return entry_; }

    // Clears the handed-over score and score entry's "Update Handicap";
    // runs once, however the window goes.
    void unload();
    void done_click();

    ui::TextBox* date_box(int row) const { return rows_[row].date; }
    ui::TextBox* score_box(int row) const { return rows_[row].score; }
    QLabel* preslope_label(int row) const { return rows_[row].preslope; }
    QLabel* slope_label(int row) const { return rows_[row].slope; }
    QPushButton* del_button(int row) const { return rows_[row].del; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    struct GridRow {
        ui::TextBox* date = nullptr;
        ui::TextBox* score = nullptr;
        QLabel* preslope = nullptr;
        QLabel* slope = nullptr;
        QPushButton* del = nullptr;
    };

    void build();
    void build_entry_panel();
    void build_grid();
    void build_figures();
    void load();
    void connect_entry_panel();
    void step_date(int days);
    void refuse(ui::TextBox* box, EntryCheck check);
    // Writes `changed` as the open file and makes it the record; when the
    // file cannot be written, says so and changes nothing.
    bool commit(const HandicapRecord& changed);
    // Reads the changed file again and shows it; says so plainly when it
    // no longer reads, and then nothing changes.
    bool read_changed_file_again();
    // The record's rows and figures as a file shows them when it opens.
    void show_file_as_read();
    void connect_grid();
    void show_figures(int used);

    std::array<GridRow, kRows + 1> rows_{};
    std::array<float, kRows + 1> shown_score_by_row_{};
    platform::PictureBox* grid_panel_ = nullptr;  // Picture5
    ui::TextBox* date_box_ = nullptr;             // Text1
    ui::TextBox* adjusted_score_box_ = nullptr;   // Text2
    ui::TextBox* course_rating_box_ = nullptr;    // Text3
    ui::TextBox* slope_rating_box_ = nullptr;     // Text4
    ui::TextBox* gross_score_box_ = nullptr;      // Text5, a tournament's gross score
    QRadioButton* no_ = nullptr;                  // Option1
    QRadioButton* yes_ = nullptr;                 // Option2
    QLabel* gross_caption_ = nullptr;             // Label83
    QLabel* used_ = nullptr;                      // Label91
    QLabel* preslope_ = nullptr;                  // Label1
    QLabel* index_ = nullptr;                     // Label87
    QLabel* home_ = nullptr;                      // Label88
    QPushButton* done_ = nullptr;                 // SSCommand6
    QPushButton* save_ = nullptr;                 // SSCommand5
    QPushButton* next_ = nullptr;                 // SSCommand4
    HandicapEntry entry_;
    scores::ScorecardWindow* score_entry_ = nullptr;
    std::unique_ptr<ui::DateEntry> date_;  // Text1
    bool row_deleted_ = false;
    // A grid date box that was refused keeps the focus; the commands that
    // change the rows wait until it holds a date.
    ui::TextBox* refused_date_box_ = nullptr;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool closing_ = false;
};

}  // namespace handicap
