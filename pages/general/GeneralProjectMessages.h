#pragma once

class GeneralPageBase;

// The message after a comment save whose app-project rows are written in
// one transaction: "Success!" when they were, otherwise an error saying
// that the device took the comment but the rows were left as they were.
namespace GeneralProjectMessages {

constexpr char RowsNotSaved[] = "The comment was saved, but the app project could not be updated!";

// Any thread.
void showRowsSaved(const GeneralPageBase *page, bool saved);

} // namespace GeneralProjectMessages
