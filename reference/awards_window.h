#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace reference {

// "Awards & Trophies - PGA, LPGA & Senior Tours": the tours' awards of a
// year picked from the list.
class AwardsWindow : public QDialog {
    Q_OBJECT
public:
    explicit AwardsWindow(QWidget* parent = nullptr);

    // What a pick in the list does with the selected text: the year's row
    // in the seven value labels, or nothing when no year equals it.
    void show_year(const QString& year);
    void show_info();  // SSCommand1

protected:
    // Left only through "Club House".
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void yearbox_click();

    QListWidget* yearbox_ = nullptr;
    QLabel* PGAYear_ = nullptr;
    QLabel* MoneyPGA_ = nullptr;
    QLabel* TrophyPGA_ = nullptr;
    QLabel* LPGAYear_ = nullptr;
    QLabel* MoneyLPGA_ = nullptr;
    QLabel* TrophyLPGA_ = nullptr;
    QLabel* SeniorMoney_ = nullptr;
};

}  // namespace reference
