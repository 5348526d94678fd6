/*
 * Keeps the tally of one run and words it as a single message at the end. Pages are counted as
 * they are made, and jobWentTo() then books those counted since the job before to a printer or
 * file, so it must follow the pages of its own job. Mail outcomes arrive one by one through
 * delivered(), where failures are gathered by reason. message() puts the paragraphs together, and
 * an empty one counts as nothing to say.
 */
#include "core/output/run_account.h"

#include "base/dates.h"

#include <QDir>
#include <QFileInfo>

namespace yp {
namespace {

/// Past a dozen names a message box stops being read; the rest are counted.
constexpr qsizetype namesShown = 12;

QString counted(int count, const char* one, const char* many)
{
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

/// "3 pages", or "2 of 5 pages" when not all were made.
QString share(int made, int of, const char* one, const char* many)
{
    // The noun agrees with the total, not with what was made: 1 of 5 gives "1 of 5 pages". A run
    // that made everything shows the plain count.
    return made < of ? QString("%1 of %2").arg(made).arg(counted(of, one, many)) : counted(made, one, many);
}

/// The first dozen, and how many more.
QStringList firstOf(const QStringList& all)
{
    // A shorter list comes back whole. Fourteen entries give twelve and then "2 more".
    QStringList shown = all.mid(0, namesShown);
    if (all.size() > namesShown)
        shown << QString("%1 more").arg(all.size() - namesShown);
    return shown;
}

QString names(const QStringList& all)
{
    return firstOf(all).join(", ");
}

/// The printer dialog may have sent a job to a file.
bool isFile(const QString& destination)
{
    return QDir::isAbsolutePath(destination);
}

QString whereTo(const QString& destination)
{
    // Empty as long as no job has told its printer, as when none was started.
    if (destination.isEmpty())
        return "the printer";
    return isFile(destination) ? QDir::toNativeSeparators(destination) : "the printer " + destination;
}

} // namespace

QString nameAndDate(const PageRecipient& recipient)
{
    return recipient.recorded.isValid() ? QString("%1 (%2)").arg(recipient.name, formatDate(recipient.recorded))
                                        : recipient.name;
}

RunAccount::RunAccount(Output output, int pages, QString place)
    : output_(output), pages_(pages), place_(std::move(place))
{
}

void RunAccount::jobWentTo(const QString& destination)
{
    // Set even when the job took no page, so that "No page went to" can still name the printer.
    place_ = destination;
    // Reading and resetting in one step lets the next job start from zero; otherwise its pages
    // would include these.
    const int pages = std::exchange(unplaced_, 0);
    if (pages == 0)
        return;
    // Two jobs of 3 and 2 pages add up to 5 on one printer. On one file path they leave 2, because
    // the second job replaced what the first had written.
    const auto same = std::ranges::find(destinations_, destination, &Destination::place);
    if (same == destinations_.end())
        destinations_.push_back({destination, pages});
    else if (isFile(destination))
        same->pages = pages; // written over
    else
        same->pages += pages;
}

void RunAccount::delivered(const PageRecipient& recipient, const Delivery& delivery)
{
    switch (delivery.way) {
    case Delivery::Way::Mailed:
        ++mailed_;
        return;
    case Delivery::Way::HandedToMailClient:
        ++handedOver_;
        return;
    case Delivery::Way::NotSent:
        break;
    }
    // Greetings that failed for the same reason share one entry, and reasons stay in the order in
    // which they first came up. Both branches yield the entry itself, so the name is added to the
    // stored list and not to a copy.
    const auto same = std::ranges::find(notSent_, delivery.reason, &decltype(notSent_)::value_type::first);
    (same == notSent_.end() ? notSent_.emplace_back(delivery.reason, QStringList()) : *same).second
        << nameAndDate(recipient);
}

void RunAccount::stoppedAt(const PageRecipient& recipient, const QString& reason)
{
    failure_ = QString("The run stopped at %1: %2").arg(nameAndDate(recipient), reason);
}

Message RunAccount::message() const
{
    QStringList paragraphs;
    if (output_ == Output::Mail)
        paragraphs << mailed() << notSent() << kept();
    else
        paragraphs << made();
    if (cancelled_)
        paragraphs << "You stopped the run.";
    paragraphs << failure_;
    // Drops the parts that had nothing to say, which would otherwise leave blank gaps between
    // paragraphs.
    paragraphs.removeAll(QString());
    // Stopping the run by hand is no failure and keeps the information icon.
    const bool failed = !notSent_.empty() || !failure_.isEmpty();
    return {paragraphs.join("\n\n"), {}, failed ? Message::Icon::Exclamation : Message::Icon::Information};
}

QString RunAccount::made() const
{
    if (output_ == Output::Printer)
        return madeByPrinters();
    if (made_ == 0)
        return "No PDF file was saved.";
    return QString("%1 %2 saved in %3.")
        .arg(share(made_, pages_, "PDF file", "PDF files"), made_ == 1 ? "was" : "were", place_);
}

/// One line for one printer or file; a list for several, since each job may have gone elsewhere.
QString RunAccount::madeByPrinters() const
{
    if (destinations_.empty())
        return QString("No page went to %1.").arg(whereTo(place_));
    // Summed from the destinations rather than taken from the count of pages made, so pages in a
    // file that was written over are left out.
    int went = 0;
    for (const Destination& destination : destinations_)
        went += destination.pages;
    const QString pages = share(went, pages_, "page", "pages");
    if (destinations_.size() == 1)
        return QString("%1 went to %2.").arg(pages, whereTo(destinations_.front().place));

    // A printer has no folder and gives an empty string, so a single printer among the
    // destinations rules out the common-folder heading.
    const auto inFolder = [](const Destination& destination) {
        return isFile(destination.place) ? QFileInfo(destination.place).absolutePath() : QString();
    };
    const QString folder = inFolder(destinations_.front());
    const bool oneFolder = !folder.isEmpty() && std::ranges::all_of(destinations_, [&](const Destination& destination) {
        return inFolder(destination) == folder;
    });
    const bool onePageEach = std::ranges::all_of(destinations_, [](const Destination& d) { return d.pages == 1; });
    QStringList lines;
    for (const Destination& destination : destinations_) {
        const QString where = oneFolder ? QFileInfo(destination.place).fileName() : whereTo(destination.place);
        // The page count is left off only when the heading already says "one page in each". Three
        // such files in one folder read "3 pages went to 3 files in" that folder, followed by bare
        // file names.
        lines << (onePageEach && oneFolder ? where
                                           : QString("%1, %2").arg(where, counted(destination.pages, "page", "pages")));
    }
    const QString heading = oneFolder
                                ? QString("%1 went to %2 in %3%4:")
                                      .arg(pages, counted(static_cast<int>(destinations_.size()), "file", "files"),
                                           QDir::toNativeSeparators(folder), onePageEach ? ", one page in each" : "")
                                : QString("%1 went to:").arg(pages);
    // The heading counts every destination, while the list below it stops after twelve.
    return heading + '\n' + firstOf(lines).join('\n');
}

QString RunAccount::mailed() const
{
    const int went = mailed_ + handedOver_;
    if (went == 0)
        return "No greeting was mailed.";
    // As a mail server answers for each mail it has taken.
    if (mailed_ == pages_)
        return mailed_ == 1 ? QString("Message sent successfully.")
                            : QString("%1 messages sent successfully.").arg(mailed_);
    // With 4 of 5 mailed this reads "4 of 5 greetings were mailed."
    return QString("%1 %2 %3.")
        .arg(share(went, pages_, "greeting", "greetings"), went == 1 ? "was" : "were",
             handedOver_ > 0 ? "handed to the e-mail program" : "mailed");
}

QString RunAccount::notSent() const
{
    // One line for each reason, with the names before it; each line shortens its own names to the
    // first dozen.
    QStringList lines;
    for (const auto& [reason, recipients] : notSent_)
        lines << QString("%1: %2").arg(names(recipients), reason);
    return lines.isEmpty() ? QString() : "Not sent:\n" + lines.join('\n');
}

QString RunAccount::kept() const
{
    return kept_ == 0 ? QString()
                      : QString("%1 %2 in %3.")
                            .arg(counted(kept_, "PDF file", "PDF files"), kept_ == 1 ? "is" : "are", place_);
}

} // namespace yp
