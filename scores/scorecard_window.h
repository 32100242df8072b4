#pragma once

#include "all_stats_settings.h"
#include "platform/dialogs.h"
#include "round_entry.h"
#include "round_save.h"
#include "scorecard_rules.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DateEntry;
class TextBox;
}

namespace scores {


// The scorecard window "Add a New Score": one round on the open course,
// checked as it is typed, saved into the course and its file, and then
// handed on to printing, the handicap window and the all-course file.
// Shown modally; set up afresh each time it is shown; left only through
// "Done" and "Cancel".
class ScorecardWindow : public QDialog {
    Q_OBJECT
public:
    // The all-course switch is read at the end of every save, as it then stands.
    explicit ScorecardWindow(const AllStatsSettings& all_stats, QWidget* parent = nullptr);
    ~ScorecardWindow() override;

    // Commands that later parts of the program supply; empty ones do nothing.
    std::function<void(ScorecardWindow&)> update_handicap_command;       // "Update Handicap"
    std::function<void(ScorecardWindow&)> print_scorecard;               // "Print"
    std::function<void(ScorecardWindow&)> add_round_to_all_course_file;  // after a save, with the switch on

    // The window's own open dialog, for the handicap file.
    platform::CommonDialog handicap_file_dialog;

    RoundEntry& round() { return round_; }
    const RoundEntry& round() const { return round_; }

    // The handicap window disables "Update Handicap" when it closes, through
    // the link that app gives it.
    void disable_update_handicap();

    // The commands, as the buttons call them.
    void save_click();
    void next_score_click();
    void done_click();
    void cancel_click();
    void plus_click();
    void minus_click();
    void sand_help_click();
    void clear_scorecard();

    QLineEdit* date_box() const;             // Text39
    QLineEdit* score_box(int hole) const;    // Text1 .. Text9, Text19 .. Text27
    QLineEdit* putts_box(int hole) const;    // Text10 .. Text18, Text28 .. Text36
    QPushButton* save_button() const { return save_button_; }                        // Command1
    QPushButton* done_button() const { return done_button_; }                        // Command2
    QPushButton* print_button() const { return print_button_; }                      // Command5
    QPushButton* update_handicap_button() const { return update_handicap_button_; }  // Command7

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    ui::TextBox* add_box(QWidget* parent, int n, int left, int top, int width, int limit);
    QLabel* add_label(QWidget* parent, int n, int left, int top, int width, bool boxed);  // one the window fills
    void add_hole_rows(QWidget* p, int first_hole, int caption_top, int first_score_box, int first_putts_box);
    void build_front_panel();
    void build_back_panel();
    void build_statistics_panel();
    void build_adjusted_scores_panel();
    void build_buttons();
    void connect_controls();
    void set_tab_order();
    void load();
    const ByHole<ui::TextBox*>& hole_boxes(CardRow row) const;
    void hole_changed(CardRow row, int hole);
    void fairways_changed(const QString& text);
    void close_window();
    bool hole_text_storable(CardRow row, int hole, const QString& text) const;
    bool refused(const RoundSaveResult& result);  // and told
    void show_round_figures(const RoundFigures& figures);
    void clear_labels();

    const AllStatsSettings& all_stats_;
    RoundEntry round_;
    ByHole<ui::TextBox*> score_boxes_{};
    ByHole<ui::TextBox*> putts_boxes_{};
    ui::TextBox* date_box_ = nullptr;                // Text39
    ui::TextBox* course_handicap_box_ = nullptr;     // Text43
    ui::TextBox* fairways_box_ = nullptr;            // Text37
    ui::TextBox* sand_saves_box_ = nullptr;          // Text38
    ui::TextBox* penalty_strokes_box_ = nullptr;     // Text40
    ui::TextBox* sand_save_attempts_box_ = nullptr;  // Text41
    ui::TextBox* bunker_shots_box_ = nullptr;        // Text42
    QLabel* front_score_label_ = nullptr;  // Label1, "Out"
    QLabel* front_putts_label_ = nullptr;  // Label2
    QLabel* back_score_label_ = nullptr;   // Label3, "In"
    QLabel* back_putts_label_ = nullptr;   // Label4
    QLabel* total_score_label_ = nullptr;  // Label51
    QLabel* total_putts_label_ = nullptr;  // Label52
    // What Save fills: the statistics of the round, its Stableford points and
    // its adjusted scores.
    QLabel* one_putt_greens_label_ = nullptr;                // Label5
    QLabel* two_putt_greens_label_ = nullptr;                // Label6
    QLabel* three_putt_greens_label_ = nullptr;              // Label7
    QLabel* average_par3_label_ = nullptr;                   // Label8
    QLabel* average_par4_label_ = nullptr;                   // Label9
    QLabel* average_par5_label_ = nullptr;                   // Label10
    QLabel* double_eagles_label_ = nullptr;                  // Label11
    QLabel* eagles_label_ = nullptr;                         // Label12
    QLabel* birdies_label_ = nullptr;                        // Label13
    QLabel* pars_label_ = nullptr;                           // Label14
    QLabel* bogeys_label_ = nullptr;                         // Label15
    QLabel* others_label_ = nullptr;                         // Label16
    QLabel* greens_in_regulation_label_ = nullptr;           // Label17
    QLabel* chip_ins_label_ = nullptr;                       // Label18
    QLabel* putts_per_green_in_regulation_label_ = nullptr;  // Label19
    QLabel* stableford_by_par_label_ = nullptr;              // Label91
    QLabel* stableford_points_label_ = nullptr;              // Label94
    std::array<QLabel*, 5> standard_adjusted_score_labels_{};  // bands 1 to 4: Label35 to Label38
    std::array<QLabel*, 5> usga_adjusted_score_labels_{};      // bands 1 to 4: Label39 to Label42
    // Every label the window fills, to be emptied together.
    std::vector<QLabel*> filled_labels_;
    QPushButton* save_button_ = nullptr;
    QPushButton* done_button_ = nullptr;
    QPushButton* next_score_button_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* update_handicap_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* plus_button_ = nullptr;       // Command4
    QPushButton* minus_button_ = nullptr;      // Command6
    QPushButton* sand_help_button_ = nullptr;  // SSCommand1
    std::unique_ptr<ui::DateEntry> date_;  // Text39
};

}  // namespace scores
