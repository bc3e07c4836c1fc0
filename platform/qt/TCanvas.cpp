/*
 * Implements the canvas over a QPainter. QtCanvasPeer resolves colours against a palette, fills,
 * stretches and blends pixel buffers, draws and measures single-line text and clips. CanvasOn
 * builds peers for painting, and NewMeasuringCanvasPeer builds one only for measuring. A peer
 * without a painter ignores drawing calls but still measures text. ClipBox reports the exposed
 * rectangle given when the peer was made; clipping done later does not change it.
 */
#include "platform/TCanvas.h"

#include "platform/qt/BitmapImage.h"
#include "platform/qt/CanvasPeer.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace {

QRect ToQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// Cleanup for images over TPixels memory: deletes the heap copy of the shared_ptr and so drops the
// image's hold on the pixels.
void ReleasePixels(void* pixels) {
    delete static_cast<std::shared_ptr<const TPixels>*>(pixels);
}

// Premultiplied 32-bit pixels, kept top row first, as an image over the same memory.
QImage PremultipliedImageOf(const std::shared_ptr<const TPixels>& pixels) {
    // Only 32-bit, top-row-first buffers match Format_ARGB32_Premultiplied's layout; any other
    // buffer gives a null image, which BlendPixels reports as false.
    if (!pixels || pixels->Bits() != 32 || pixels->BottomUp()) {
        return {};
    }
    // The heap copy keeps the pixels alive for as long as the image, or any copy of it, reads
    // their memory.
    auto keep = std::make_unique<std::shared_ptr<const TPixels>>(pixels);
    QImage image(pixels->Bytes(), pixels->Width(), pixels->Height(),
                 static_cast<qsizetype>(pixels->Stride()), QImage::Format_ARGB32_Premultiplied,
                 ReleasePixels, keep.get());
    // Ownership passes to the image only when the image was made; otherwise keep frees the copy on
    // return.
    if (!image.isNull()) {
        keep.release(); // the image's now, released with its last copy
    }
    return image;
}

} // namespace

// ratio is the device pixel ratio that BlendPixels scales large pictures to; exposed serves only
// ClipBox.
QtCanvasPeer::QtCanvasPeer(QPainter* painter, const QPalette& palette, const QRect& exposed,
                           qreal ratio)
    : painter_(painter), palette_(palette), exposed_(exposed), ratio_(ratio) {}

// Plain colours unpack from 0xRRGGBB, and system colours map to roles of the peer's palette, which
// for a widget canvas is that widget's palette.
QColor QtCanvasPeer::Resolve(TColor color) const {
    if (!IsSystemColor(color)) {
        return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    }
    switch (color) {
    case clWindow:
        return palette_.color(QPalette::Base);
    case clWindowText:
        return palette_.color(QPalette::WindowText);
    case clBtnShadow:
        return palette_.color(QPalette::Dark);
    case clBtnHighlight:
        return palette_.color(QPalette::Light);
    case cl3DDkShadow:
        return palette_.color(QPalette::Shadow);
    case cl3DLight:
        return palette_.color(QPalette::Midlight);
    // Any other system colour paints as the button colour.
    default:
        return palette_.color(QPalette::Button);
    }
}

void QtCanvasPeer::FillRect(const TRect& rect, TColor color) {
    if (painter_) {
        painter_->fillRect(ToQRect(rect), Resolve(color));
    }
}

void QtCanvasPeer::StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    if (painter_) {
        painter_->drawImage(ToQRect(rect), ImageOf(pixels));
    }
}

// At the pixels' own size the painter scales them as it scales everything else; otherwise
// (a large picture) they are scaled with smoothing to the device's pixels, at 200 % copied
// pixel for pixel, at 150 % each device pixel averaging the ones it covers.
bool QtCanvasPeer::BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    // False means nothing could be blended: a wrong format, an empty target or a failed scaling.
    QImage image = PremultipliedImageOf(pixels);
    if (image.isNull()) {
        return false;
    }
    // Pixels the size of rect are drawn as they are. Example: a 200x100 buffer into a 100x50 rect
    // at ratio 1.5 is scaled to 150x75 device pixels.
    if (image.width() != rect.Width() || image.height() != rect.Height()) {
        const QSize device(qRound(rect.Width() * ratio_), qRound(rect.Height() * ratio_));
        // A rect that rounds to no device pixels has nothing to draw.
        if (device.isEmpty()) {
            return false;
        }
        // At ratio 2 a buffer twice the rect's size already matches and is not rescaled.
        if (image.size() != device) {
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (image.isNull()) {
                return false;
            }
        }
        // With the ratio set, the painter draws the image at the rect's logical size rather than
        // its pixel size.
        image.setDevicePixelRatio(ratio_);
    }
    // Without a painter the blend still reports success.
    if (painter_) {
        painter_->drawImage(QPointF(rect.Left, rect.Top), image);
    }
    return true;
}

void QtCanvasPeer::TextRect(const TRect& rect, const std::string& text, const TFont& font,
                            TAlignment alignment, bool middle) {
    // Empty text changes neither pen nor font.
    if (!painter_ || text.empty()) {
        return;
    }
    // Any alignment other than centre or right-justify draws left-aligned.
    Qt::Alignment flags = Qt::AlignLeft;
    if (alignment == taCenter) {
        flags = Qt::AlignHCenter;
    } else if (alignment == taRightJustify) {
        flags = Qt::AlignRight;
    }
    // middle centres the line vertically in rect; otherwise the line sits at the top.
    flags |= middle ? Qt::AlignVCenter : Qt::AlignTop;
    painter_->setPen(Resolve(font.Color));
    painter_->setFont(ToQFont(font));
    // TextSingleLine draws line breaks in the text as spaces.
    painter_->drawText(ToQRect(rect), static_cast<int>(flags) | Qt::TextSingleLine,
                       ToQString(text));
}

TTextExtent QtCanvasPeer::TextExtent(const std::string& text, const TFont& font) {
    // As a widget's font: what the font leaves open is the application's.
    const QFontMetricsF metrics(ToQFont(font).resolve(QApplication::font()));
    // Both sizes are rounded up, so a box sized from them holds the text: an advance of 41.2 gives
    // 42.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQString(text)))),
            static_cast<int>(std::ceil(metrics.height()))};
}

void QtCanvasPeer::IntersectClipRect(const TRect& rect) {
    if (painter_) {
        // This narrows the current clip and never widens it, and ClipBox still reports the exposed
        // area.
        painter_->setClipRect(ToQRect(rect), Qt::IntersectClip);
    }
}

TRect QtCanvasPeer::ClipBox() const {
    // The edges are left, top, left plus width and top plus height, so an area at 0,0 of 200x100
    // gives 0, 0, 200, 100.
    return {exposed_.left(), exposed_.top(), exposed_.left() + exposed_.width(),
            exposed_.top() + exposed_.height()};
}

// For a painter on an image or other device without a widget: the whole device is exposed, with
// the application palette and the device's own ratio. A painter without a device gets an empty
// area and ratio 1.
TCanvas CanvasOn(QPainter& painter) {
    QPaintDevice* device = painter.device();
    const QRect whole = device ? QRect(0, 0, device->width(), device->height()) : QRect();
    const qreal ratio = device ? device->devicePixelRatioF() : 1;
    return TCanvas(std::make_unique<QtCanvasPeer>(&painter, QApplication::palette(), whole, ratio));
}

TCanvas CanvasOn(QPainter& painter, const QWidget& widget, const QRect& exposed) {
    // Only the part of the exposed area inside the widget is kept, and the widget's palette and
    // pixel ratio are used.
    return TCanvas(std::make_unique<QtCanvasPeer>(
        &painter, widget.palette(), exposed & widget.rect(), widget.devicePixelRatioF()));
}

std::unique_ptr<TCanvasPeer> NewMeasuringCanvasPeer() {
    // The peer has no painter, so drawing does nothing, while TextExtent still measures with the
    // application's font filling in the rest.
    return std::make_unique<QtCanvasPeer>(nullptr, QApplication::palette(), QRect(), 1);
}
