/*
 * Keeps page number, title and instruction in step by sending every page change through the
 * two-argument showPage.
 */
#include "core/animation/wizard_form.h"

namespace quillon {

WizardForm::WizardForm(const std::array<WizardPageText, PageCount>& pages) : pages_(pages) { showPage(1); }

void WizardForm::showPage(int page) {
    // Tested before the lookup, since page 0 or 4 would index outside pages_.
    if (page < 1 || page > PageCount) return;
    showPage(page, pages_[page - 1].title);
}

void WizardForm::showPage(int page, std::string_view title) {
    if (page < 1 || page > PageCount) return;
    page_ = page;
    title_ = title;
    instruction_ = pages_[page - 1].instruction;
}

}  // namespace quillon
