/*
 * Makes up recipients for long lists, sets the lengths of those lists and reports peak memory from
 * Linux's /proc. The peak is reset when a PeakMemory is built and read when it goes, so its scope
 * decides what is measured.
 */
#include "client_list.h"

#include <fstream>
#include <random>

namespace yp::bench {

Recipient client(int number)
{
    static const QStringList firstNames{"Ann", "Joanne", "Émile", "Mary", "Thomas", "Zoë", "Robert", "Lucía", "Walter"};
    static const QStringList syllables{"ab", "ber", "ç",   "dor", "el", "fen", "gar", "hol", "is",  "jor", "kin", "lo",
                                       "mü", "nor", "ost", "pel", "qu", "ros", "son", "ton", "ull", "ver", "way", "ya"};
    // The product wraps around in unsigned arithmetic and gives neighbouring numbers far-apart
    // seeds. Each draw moves the generator on, so adding or moving one changes the fields drawn
    // after it.
    std::minstd_rand random(static_cast<unsigned>(number) * 2'654'435'761U + 1);
    // Returns a copy, since a list in braces lives only for the call. The list must not be empty.
    const auto oneOf = [&](const QStringList& choices) { return choices[random() % choices.size()]; };

    Recipient recipient;
    recipient.f_name = oneOf(firstNames);
    recipient.l_name = oneOf({"B", "H", "Mc"}) + oneOf(syllables) + oneOf(syllables);
    recipient.l_name += oneOf(syllables) + oneOf(syllables);
    recipient.rcpt_name = recipient.f_name + ' ' + recipient.l_name;
    recipient.gender = oneOf({"Male", "Female"});
    recipient.brth_date = QDate(1930, 1, 1).addDays(random() % 30'000);
    recipient.anniv_date = recipient.brth_date.addDays(9'000);
    recipient.addr1 = QString("client%1@example.org").arg(number);
    recipient.addr2 = QString("%1 Orchard Lane, Apartment %2").arg(number % 900).arg(number % 17);
    recipient.city = oneOf({"Dayton", "San Diego", "Pleasanton", "Albany"});
    recipient.state = oneOf({"OH", "CA", "NY"});
    recipient.zip = QString::number(10'000 + random() % 89'999);
    recipient.h_phone = "(937) 555-0178";
    return recipient;
}

void onLongLists(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10'000)->Arg(100'000)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
}

PeakMemory::PeakMemory(benchmark::State& run) : run_(run)
{
    constexpr auto resetPeak = "5";
    // The stream closes at the end of this statement, which writes the reset out at once.
    std::ofstream("/proc/self/clear_refs") << resetPeak;
}

PeakMemory::~PeakMemory()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    // Also stops at the end of the file; then the read below fails and the counter is left out.
    while (status >> word && word != "VmHWM:") {
    }
    if (double kibibytes = 0; status >> kibibytes)
        run_.counters["peak_MiB"] = kibibytes / 1024;
}

} // namespace yp::bench
