#pragma once

#include <QWidget>
#include <functional>

// A form's top-level window. Centres itself on the screen when first shown, and reports
// the program's own show requests (not the window system's restores) through OnShow.
class FormWidget : public QWidget {
public:
    FormWidget();

    std::function<void()> OnShow;
    bool CenterOnScreen = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};
