// Sets every shipped design for one date into one PDF file, to be looked over after a change.
#include "base/dates.h"
#include "base/files.h"
#include "make_newdata/sample_pages.h"
#include "report/pdf_file.h"
#include "report/template_file.h"
#include "store/store.h"

#include <QGuiApplication>

#include <iostream>

namespace yp {
namespace {

/// The first page of each list, with full and sparse rows in turn.
void addUtilityReports(PdfFile& proofs, const QString& newdata, Store& store, const Sample& sample)
{
    const QString date = formatDate(sample.date);
    // Long values in every field, to show where a column of a list runs out of room.
    const PageValues full{{"rcpt_name", sample.name},
                          {"addr1", "a.rather.long.address@mail.example.org"},
                          {"addr2", "Care of the Riverside Garden Center"},
                          {"addr3", "12345 North Chestnut Street, Suite 1200"},
                          {"city", "Rancho Santa Margarita"},
                          {"state", "CA"},
                          {"zip", "92688-1234"},
                          {"country", "United States"},
                          {"h_phone", "(949) 555-0142"},
                          {"w_phone", "(949) 555-0177"},
                          {"w_ext", "204"},
                          {"brth_date", date},
                          {"anniv_date", date},
                          {"othr_date", date},
                          {"usr_def_de", "The day we opened our little bakery on Main Street"},
                          {"cardhelp", store.table("cardhelp").rows().at(0)["cardhelp"]}};
    // Leaves out most fields, to show how a row looks with gaps.
    const PageValues sparse{{"rcpt_name", "Ann Lee"}, {"state", "OR"}, {"w_phone", "555-0100"}, {"brth_date", date}};
    Typesetter typesetter;
    for (const QString& file : listFiles(newdata, "*.FRX")) {
        // Cutting off the four characters of ".FRX" gives the report name. Reports with a
        // catalogue row are left out here, which also passes over the card alignments that
        // makeProofs skips.
        if (!store.scrntabl.byReport(file.chopped(4))) {
            const Template design = loadTemplate(pathIn(newdata, file));
            // The four rows alternate between full and sparse, and front() keeps the first page
            // even if the list runs on.
            proofs.add(layOut(design, {{"today", date}}, {full, sparse, full, sparse}, typesetter).front());
        }
    }
}

void makeProofs(const QStringList& arguments)
{
    // The program's name is already cut off: 0 is the data folder, 1 the PDF file, 2 the date, 3
    // the name, and changes start at 4.
    const QString& newdata = arguments[0];
    const Sample sample{.name = arguments[3], .date = parseDate(arguments[2])};
    // Read-only, since proofs are made from a finished folder and store nothing in it.
    Store store(newdata, Database::Access::ReadOnly);
    SamplePages samples(newdata, store);
    Typesetter typesetter;
    PdfFile proofs(arguments[1]);
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        // The other alignments of a card differ only in their place on the sheet.
        if (!entry.isCertificate() && !entry.scrnname.startsWith("CARD"))
            continue;
        // Values are made anew for each entry, so the changes below are applied to every page from
        // the same start.
        PageValues values = samples.values(entry, sample);
        // "!pstone" turns the flag pstone off. Other changes split at the first equals sign, so
        // "city=A=B" sets city to "A=B", and a bare "city" sets it to empty text.
        for (const QString& change : arguments.mid(4)) {
            if (change.startsWith('!'))
                values.setFlag(change.mid(1), false);
            else
                values.setText(change.section('=', 0, 0), change.section('=', 1));
        }
        proofs.add(layOut(samples.design(entry), values, typesetter));
    }
    addUtilityReports(proofs, newdata, store, sample);
    proofs.finish();
}

} // namespace
} // namespace yp

// Ends with 2 for a wrong call, 1 for a failure whose message goes to the error stream, and 0
// otherwise.
int main(int argc, char** argv)
{
    // Must be set before the application object exists, because Qt chooses its platform while
    // constructing it. The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Counted after the application object is built, since Qt takes the options it knows out of
    // argc. The least is the program's name and four arguments.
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
