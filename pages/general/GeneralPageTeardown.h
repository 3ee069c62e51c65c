#pragma once

class GeneralPageBase;

// Called from a General page's destructor, while the page is still whole:
// the page's line edits stop reaching the page's slots. A focused edit
// that Qt destroys with the page's children loses its focus and emits
// editingFinished; the framework's clamping slot must not run then on the
// half-destroyed page.
namespace GeneralPageTeardown {
void detachEdits(GeneralPageBase *page);
}
