// Makes the user guide from the text and pictures under data/guide.
#include "base/files.h"
#include "make_guide/book.h"

#include <QGuiApplication>
#include <QImage>

#include <iostream>

namespace yp {
namespace {

void makeGuide(const QString& folder, const QString& pdf)
{
    std::vector<Passage> passages;
    // Takes the files whose names begin with a digit. Each is parsed by itself, so a passage
    // cannot run on from one chapter into the next.
    for (const QString& chapter : listFiles(folder, "[0-9]*.md")) {
        const QString text = QString::fromUtf8(readFile(pathIn(folder, chapter)));
        std::ranges::move(parseGuide(text), std::back_inserter(passages));
    }
    writeFile(pdf, printBook(blocksOf(passages, folder), loadPicture(folder + "/pictures/page.png")));
}

} // namespace
} // namespace yp

int main(int argc, char** argv)
{
    // These settings must come before the application object, whose constructor picks the platform
    // plugin; "offscreen" needs no display. The fixed time zone and hash seed keep the output's
    // bytes the same from run to run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    QHashSeed::setDeterministicGlobalSeed();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: make_guide FOLDER GUIDE.pdf\n";
        // Wrong usage ends with 2 and a failed run with 1, so a calling script can tell them
        // apart.
        return 2;
    }
    try {
        yp::makeGuide(arguments[1], arguments[2]);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
