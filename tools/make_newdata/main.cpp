// Makes the folder newdata from the text under data/.
#include "base/error.h"
#include "base/files.h"
#include "make_newdata/content_rules.h"
#include "make_newdata/sample_pictures.h"
#include "make_newdata/shipped_templates.h"
#include "make_newdata/table_files.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/upkeep.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

namespace yp {
namespace {

// Builds the whole folder in one run, and each step leans on the one before. Nothing of an earlier
// run survives, and the old folder is gone before the first input line is read, so a fault in the
// data leaves no earlier result to fall back on.
void makeNewdata(const QString& data, const QString& newdata)
{
    QDir(newdata).removeRecursively();
    makeFolder(newdata);

    Store store(newdata, Database::Access::Create);
    store.transact([&] {
        bringSchemaUpToDate(store.database);
        for (const TableDefinition& table : schema()) {
            // Rows are checked before they are stored, and all faults of a table are reported
            // together, one to a line.
            const std::vector<WrittenRow> rows = readTableFiles(data + "/tables", table.name);
            if (const QStringList faults = faultsIn(table.name, rows); !faults.isEmpty())
                throw Error(faults.join('\n'));
            storeRows(store, table.name, rows);
        }
        // This check also looks into the store, so it waits until the loop has stored every table.
        const std::vector<WrittenRow> newYears = readTableFiles(data + "/tables", "newyear");
        if (const QStringList faults = faultsInAnimalYears(store, newYears); !faults.isEmpty())
            throw Error(faults.join('\n'));
        makeTemplates(data + "/templates", newdata, store);
    });
    // Comes last because it draws from the catalogue rows and the .FRX files that makeTemplates
    // has just written.
    makeSamplePictures(newdata, store);
}

} // namespace
} // namespace yp

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the three.
    if (arguments.size() != 3) {
        std::cerr << "usage: make_newdata DATA NEWDATA\n";
        return 2;
    }
    try {
        yp::makeNewdata(arguments[1], arguments[2]);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
