#pragma once

#include "core/occasion.h"
#include "core/ports/prompts.h"

#include <vector>

// What a run of pages made and sent, told in one message at its end, once nothing else is on the screen.
namespace yp {

/// A recipient as lists show them: with the occasion's date as their record holds it, so that namesakes differ.
QString nameAndDate(const PageRecipient& recipient);

/// What became of one greeting's mail.
struct Delivery {
    enum class Way { Mailed, HandedToMailClient, NotSent };

    Way way = Way::NotSent;
    QString reason = {};   ///< why it was not sent
    bool stopsRun = false; ///< every other mail would fail for the same reason
};

class RunAccount {
public:
    /// A mailing makes its files first, and says where those that stay are.
    enum class Output { Printer, Files, Mail };

    /// `place` is the folder of the files; a printer's is learnt from its jobs.
    RunAccount(Output output, int pages, QString place = {});

    /// A page went to the printer, or a file was written.
    void madePage()
    {
        ++made_;
        ++unplaced_;
    }

    /// The pages made since the job before went to this printer, or to this file, which then holds them alone.
    void jobWentTo(const QString& destination);

    void delivered(const PageRecipient& recipient, const Delivery& delivery);

    /// The files that are still in their folder once the run is over.
    void keptFile() { ++kept_; }

    void cancelled() { cancelled_ = true; }
    void stoppedAt(const PageRecipient& recipient, const QString& reason);

    Message message() const;

private:
    // The paragraphs of the message; empty when there is nothing to say.
    QString made() const;
    QString mailed() const;
    QString notSent() const;
    QString kept() const;

    QString madeByPrinters() const;

    struct Destination {
        QString place; ///< a printer's name or a file's path
        int pages;
    };

    Output output_;
    int pages_;
    QString place_;
    int made_ = 0;
    int unplaced_ = 0;                      ///< made for the job under way
    std::vector<Destination> destinations_; ///< of the jobs, in the order of the run
    int kept_ = 0;
    int mailed_ = 0;
    int handedOver_ = 0;
    std::vector<std::pair<QString, QStringList>> notSent_; ///< names by reason, in the order of the run
    bool cancelled_ = false;
    QString failure_;
};

} // namespace yp
