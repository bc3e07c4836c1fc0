/*
 * Panels never take focus and paint opaquely, so Qt clears nothing first.
 */
#include "platform/qt/PanelWidget.h"

PanelWidget::PanelWidget(QWidget* parent) : Painted<QWidget>(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}
