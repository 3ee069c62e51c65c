#include "GeneralProjectMessages.h"

#include "GeneralPageBase.h"

namespace GeneralProjectMessages {

void showRowsSaved(const GeneralPageBase *page, bool saved)
{
    if (saved)
        page->say("Success!", InfoAudioSuccess);
    else
        page->say(RowsNotSaved, InfoAudioError);
}

} // namespace GeneralProjectMessages
