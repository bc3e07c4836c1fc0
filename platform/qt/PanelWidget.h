#pragma once

#include "platform/PanelBevel.h"

#include <QString>
#include <QWidget>

class QPainter;

// A panel's widget. Painted from the outside in: the border (a sunken 2-pixel edge for
// bsSingle), the outer bevel, the inner bevel, then the face with the caption centred.
class PanelWidget : public QWidget {
public:
    explicit PanelWidget(QWidget* parent);

    QString Caption;
    TBorderStyle BorderStyle = bsNone;
    TBevelCut BevelOuter = bvRaised;
    TBevelCut BevelInner = bvNone;
    int BevelWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBevel(QPainter& painter, QRect& rect, TBevelCut cut) const;
};
