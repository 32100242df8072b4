#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QListWidget;

namespace reference {

enum class Host;

// "International Cup Matches": the points, course and host of the men's,
// the women's and the President's Cup of a year picked in one of two lists.
class CupMatchesWindow : public QDialog {
    Q_OBJECT
public:
    explicit CupMatchesWindow(QWidget* parent = nullptr);

    // What a pick in each list does with the selected text.
    void show_mens_year(const QString& year);
    void show_ladies_year(const QString& year);
    void show_info();  // Command2

protected:
    // Left only through "OK".
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label(const char* name) const;
    QPixmap host_picture(Host host) const;

    QListWidget* yearbox_ = nullptr;
    QListWidget* yearbox2_ = nullptr;
};

}  // namespace reference
