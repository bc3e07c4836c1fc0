// The yardstick for start-up cost: an empty Qt window of the program's size and flags
// that quits after its first paint. Built a second time as text_window, with two labels in
// the program's faces (the question at 96 pixels, one caption at 11), to show what text
// alone costs.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QApplication::quit); }
};

#ifdef ZAHLORIN_WITH_TEXT
void AddLabel(QWidget& window, const char* text, const char* face, int pixels, bool bold, int left,
              int top) {
    auto* label = new QLabel(QString::fromUtf8(text), &window);
    QFont font{QString::fromLatin1(face)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
}
#endif

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(600, 349);
    window.setWindowTitle("Zahlorin v 1.0 Beta");
#ifdef ZAHLORIN_WITH_TEXT
    AddLabel(window, "3 * 7 =", "Liberation Serif", 96, true, 10, 60);
    AddLabel(window, "Bis jetzt Richtig ! :", "Liberation Sans", 11, false, 450, 290);
#endif
    window.show();
    return app.exec();
}
