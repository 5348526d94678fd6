// Sets every shipped design for one date into one PDF file, to be looked over after a change.
#include "base/dates.h"
#include "make_newdata/sample_pages.h"
#include "report/pdf_file.h"
#include "store/store.h"

#include <QGuiApplication>

#include <iostream>

namespace yp {
namespace {

void makeProofs(const QStringList& arguments)
{
    const QString& newdata = arguments[0];
    const Sample sample{.name = arguments[3], .date = parseDate(arguments[2])};
    Store store(newdata, Database::Access::ReadOnly);
    SamplePages samples(newdata, store);
    Typesetter typesetter;
    PdfFile proofs(arguments[1]);
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        // The other alignments of a card differ only in their place on the sheet.
        if (!entry.isCertificate() && !entry.scrnname.startsWith("CARD"))
            continue;
        PageValues values = samples.values(entry, sample);
        for (const QString& change : arguments.mid(4)) {
            if (change.startsWith('!'))
                values.setFlag(change.mid(1), false);
            else
                values.setText(change.section('=', 0, 0), change.section('=', 1));
        }
        proofs.add(layOut(samples.design(entry), values, typesetter));
    }
    proofs.finish();
}

} // namespace
} // namespace yp

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc < 5) {
        std::cerr << "usage: make_proofs NEWDATA PROOFS.pdf MM/DD/YYYY NAME [!flag | name=text]...\n";
        return 2;
    }
    try {
        yp::makeProofs(QGuiApplication::arguments().mid(1));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
