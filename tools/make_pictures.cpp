// make_pictures SOURCE.svg TARGET: renders a drawing as the picture file that the program shows.

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A build has no desktop session, which Qt would remark on for every picture.
    QLoggingCategory::setFilterRules("default.warning=false");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "Usage: make_pictures SOURCE.svg TARGET\n";
        return 2;
    }

    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid())
        return 1;

    // Twice the size at which it is shown, to stay sharp on a dense screen.
    QImage picture(drawing.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();

    if (!picture.save(arguments[2], nullptr, 95)) {
        std::cerr << "Cannot write " << qPrintable(arguments[2]) << '\n';
        return 1;
    }
    return 0;
}
