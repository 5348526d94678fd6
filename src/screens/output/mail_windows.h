#pragma once

namespace yp {

class Desktop;

/// Takes subject and message, and mails every recipient of the run their greeting.
void SendMail(Desktop& desktop);

/// The notice that there is no PDF printer.
void bullzip(Desktop& desktop);

} // namespace yp
