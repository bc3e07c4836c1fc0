#pragma once

#include <QWidget>

class TForm;

// A form's top-level window. Centres itself on the screen when first shown, and reports
// the program's own show requests (not the window system's restores) to its form.
class FormWidget : public QWidget {
public:
    FormWidget();

    // The form the window belongs to; none for a bare window, which stays where it is.
    TForm* Owner = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};
