#pragma once

#include "core/ports/clock.h"
#include "core/ports/prompts.h"

namespace yp {

class ChartServer;
class Mailer;
class Opener;
class PasswordVault;
class PdfPrinter;
class Printers;

/// All the ways in which the program reaches the user and the outside.
struct Ports {
    Prompts& prompts;
    Clock& clock;
    Opener& opener;
    Printers& printers;
    PdfPrinter& pdfPrinter;
    ChartServer& chartServer;
    Mailer& mailer;
    PasswordVault& vault;
};

} // namespace yp
