/*
 * Lays out a complete cupsd configuration in a scratch folder, runs the daemon on a Unix socket
 * there and points libcups in this process at it. Jobs are held in the spool folder, where jobs()
 * picks up each document and pairs it with the attributes that the server reports over IPP. The
 * configuration has to be written before the daemon starts, and the IPP queries rely on the server
 * address that the constructor sets.
 */
#include "support/peers/cups_server.h"

#include "base/error.h"
#include "base/files.h"

#include <QTest>

#include <cups/cups.h>

#include <array>

namespace yp::test {
namespace {

// %1 is the path of the socket, the one place where the server listens. The policy asks for no
// login, so this process can print and ask about jobs without a password.
constexpr const char* serverSettings = R"(Listen %1
Browsing No
WebInterface No
PreserveJobFiles Yes
DirtyCleanInterval 0
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// arg() replaces all the %1 at once, which puts every path below the scratch folder. The daemon
// then needs neither root's rights nor the system's own spool.
constexpr const char* fileSettings = R"(ServerRoot %1
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/spool/tmp
ServerKeychain %1/ssl
ErrorLog %1/error_log
AccessLog %1/access_log
PageLog %1/page_log
Printcap %1/printcap
)";

// A stopped printer keeps every job as it came.
constexpr const char* printerSettings = R"(<DefaultPrinter %1>
DeviceURI file:///dev/null
State Stopped
Accepting Yes
</DefaultPrinter>
)";

// A PostScript printer that also takes PDF as it is, so that no filter need be installed.
constexpr const char* printerDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KEEPSAKE.PPD"
*Manufacturer: "Keepsakes"
*Product: "(Keepsakes Laser)"
*ModelName: "Keepsakes Laser"
*ShortNickName: "Keepsakes Laser"
*NickName: "Keepsakes Laser"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "20"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %1
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize Legal/Legal: "<</PageSize[612 1008]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %1
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion Legal/Legal: "<</PageSize[612 1008]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %1
*ImageableArea Letter/Letter: "12 12 600 780"
*ImageableArea Legal/Legal: "12 12 600 996"
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: %1
*PaperDimension Letter/Letter: "612 792"
*PaperDimension Legal/Legal: "612 1008"
*PaperDimension A4/A4: "595 842"
)ppd";

// Gives each attribute as text, cut at 1023 characters. The host in the job's address does not
// choose the server: the request goes over the default connection, to the server given to
// cupsSetServer().
QMap<QString, QString> attributesOfJob(int id)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 qPrintable("ipp://localhost/jobs/" + QString::number(id)));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest() frees the request, so only the response is left to delete.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");

    QMap<QString, QString> attributes;
    // Without a response there is no first attribute, and the map stays empty.
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute; attribute = ippNextAttribute(response)) {
        std::array<char, 1024> value{};
        ippAttributeString(attribute, value.data(), value.size());
        attributes[ippGetName(attribute)] = value.data();
    }
    ippDelete(response);
    return attributes;
}

} // namespace

CupsServer::CupsServer(Paper paper)
{
    for (const char* name : {"spool/tmp", "cache", "state", "ssl", "ppd"})
        makeFolder(folder_ / name);
    folder_.write("printers.conf", QString(printerSettings).arg(printerName).toUtf8());
    // CUPS finds a printer's description by the printer's name, so Keepsakes needs
    // ppd/Keepsakes.ppd below ServerRoot.
    folder_.write(QString("ppd/%1.ppd").arg(printerName),
                  QString(printerDescription).arg(paper == Paper::A4 ? "A4" : "Letter").toUtf8());
    // With -f cupsd stays in the foreground, so the process held here is the daemon itself and
    // stop() ends it.
    process_.start("/usr/sbin/cupsd",
                   {"-f", "-c", folder_.write("cupsd.conf", QString(serverSettings).arg(socket()).toUtf8()), "-s",
                    folder_.write("cups-files.conf", QString(fileSettings).arg(folder_.path()).toUtf8())});

    // libcups keeps this setting for each thread separately, so jobs() has to be called from the
    // thread that constructed the server.
    cupsSetServer(qPrintable(socket()));
    // The socket can exist before the server answers, so the default printer is asked for as well.
    // The wait keeps the event loop running and gives up after 30 seconds.
    if (!QTest::qWaitFor([this] { return QFile::exists(socket()) && cupsGetDefault(); }, 30'000))
        throw Error("cupsd did not start: " + QString::fromUtf8(process_.readAllStandardError()));
}

std::vector<SpooledJob> CupsServer::jobs() const
{
    std::vector<SpooledJob> jobs;
    // A spooled document is named after its job: in "d00012-001" the five characters after the d
    // give job 12, and 001 is the job's first document.
    for (const QString& name : listFiles(folder_ / "spool", "d*-001"))
        jobs.push_back({readFile(folder_ / ("spool/" + name)), attributesOfJob(name.mid(1, 5).toInt())});
    return jobs;
}

void CupsServer::rejectJobs() const
{
    // cupsreject is a process of its own that does not see cupsSetServer(), so it has to be told
    // the socket. A failure throws from outputOf().
    outputOf("/usr/sbin/cupsreject", {"-h", socket(), printerName});
}

} // namespace yp::test
