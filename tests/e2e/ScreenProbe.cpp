// Looks at an X window, as the end-to-end test's eyes.
//   zahlorin_screen_probe WINDOW-ID LEFT TOP WIDTH HEIGHT
//       prints how many pixels of the rectangle are yellow (the answer box's digits) and how
//       many green (the box itself);
//   zahlorin_screen_probe WINDOW-ID --pixels X,Y ...
//       prints "R G B" of each point, one line each;
//   zahlorin_screen_probe WINDOW-ID --save FILE
//       saves the whole window as a PNG file.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsYellow(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 90;
}
bool IsGreen(QRgb pixel) {
    return qRed(pixel) < 40 && qGreen(pixel) > 100 && qBlue(pixel) < 40;
}

QImage Grab(WId window, int left = 0, int top = 0, int width = -1, int height = -1) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(window, left, top, width, height)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int CountColours(WId window, char** rect) {
    const QImage shot = Grab(window, std::atoi(rect[0]), std::atoi(rect[1]), std::atoi(rect[2]),
                             std::atoi(rect[3]));
    if (shot.isNull()) {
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

int PrintPixels(WId window, int count, char** points) {
    const QImage shot = Grab(window);
    if (shot.isNull()) {
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        int x = -1;
        int y = -1;
        if (std::sscanf(points[i], "%d,%d", &x, &y) != 2 || !shot.valid(x, y)) {
            std::fprintf(stderr, "not a point of the window: %s\n", points[i]);
            return 2;
        }
        const QRgb pixel = shot.pixel(x, y);
        std::printf("%d %d %d\n", qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool counting = argc == 6;
    const bool pixels = argc >= 4 && std::strcmp(argv[2], "--pixels") == 0;
    const bool saving = argc == 4 && std::strcmp(argv[2], "--save") == 0;
    if (!counting && !pixels && !saving) {
        std::fprintf(stderr,
                     "usage: %s WINDOW-ID LEFT TOP WIDTH HEIGHT\n"
                     "       %s WINDOW-ID --pixels X,Y ...\n"
                     "       %s WINDOW-ID --save FILE\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
    int status = 0;
    if (counting) {
        status = CountColours(window, argv + 2);
    } else if (pixels) {
        status = PrintPixels(window, argc - 3, argv + 3);
    } else {
        status = Grab(window).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    }
    if (status == 1) {
        std::fprintf(stderr, "could not grab window %s\n", argv[1]);
    }
    return status;
}
