// Looks at a rectangle of an X window, as the end-to-end test's eyes: prints how many of
// its pixels are yellow (the answer box's digits) and how many green (the box itself).
// Usage: zahlorin_screen_probe WINDOW-ID LEFT TOP WIDTH HEIGHT

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsYellow(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 90;
}
bool IsGreen(QRgb pixel) {
    return qRed(pixel) < 40 && qGreen(pixel) > 100 && qBlue(pixel) < 40;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s WINDOW-ID LEFT TOP WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
    const int left = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(window, left, top, width, height).toImage();
    if (shot.isNull()) {
        std::fprintf(stderr, "could not grab window %s\n", argv[1]);
        return 1;
    }
    long yellow = 0;
    long green = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            yellow += IsYellow(pixel);
            green += IsGreen(pixel);
        }
    }
    std::printf("%ld %ld\n", yellow, green);
    return 0;
}
