/*
 * Turns a DbfSpec into a JSON request, pipes it to a Python script that writes the table, and
 * throws with the script's own error output if that fails.
 */
#include "support/dbf_writer.h"

#include "base/files.h"
#include "support/testing.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace yp::test {

QString writeDbf(const QString& path, const DbfSpec& spec)
{
    QJsonArray rows;
    // JSON has no dates, so a QDate travels as ISO text such as "1950-07-04", and an invalid value
    // as null.
    for (const QVariantList& row : spec.rows)
        rows.append(QJsonArray::fromVariantList(row));
    QJsonArray deleted;
    for (const int position : spec.deleted)
        deleted.append(position);
    const QJsonObject request{{"path", path},
                              {"columns", spec.columns},
                              {"kind", spec.kind == DbfSpec::Kind::DBase3 ? "db3" : "vfp"},
                              {"codePage", spec.codePage},
                              {"rows", rows},
                              {"deleted", deleted}};

    makeFolder(QFileInfo(path).path());
    QProcess python;
    python.start("/usr/bin/python3", {sourceFolder() + "/tests/support/write_dbf.py"});
    python.write(QJsonDocument(request).toJson());
    // Tells the script that its input is complete; one that reads to the end would otherwise wait
    // until the time limit.
    python.closeWriteChannel();
    if (!python.waitForFinished(120'000) || python.exitCode() != 0)
        throw Error("python3-dbf failed: " + QString::fromUtf8(python.readAllStandardError()));
    return path;
}

} // namespace yp::test
