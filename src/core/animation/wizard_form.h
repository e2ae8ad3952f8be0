// The page logic the two wizards share: three pages in one place, one shown at a time, with the
// title and instruction of the page shown above them. Done sits on the last page.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillon {

struct WizardPageText {
    std::string_view title;
    std::string_view instruction;
};

class WizardForm {
public:
    static constexpr int PageCount = 3;

    explicit WizardForm(const std::array<WizardPageText, PageCount>& pages);

    // The page shown, 1 to 3.
    int page() const { return page_; }
    const std::string& title() const { return title_; }
    const std::string& instruction() const { return instruction_; }
    // Done is on the last page only.
    bool showsDone() const { return page_ == PageCount; }

    // Shows a page with its own title and instruction; a page outside 1 to 3 changes nothing.
    void showPage(int page);
    // Shows a page with another title than its own (the instruction stays the page's).
    void showPage(int page, std::string_view title);

    // The Next and Previous buttons of a wizard that only turns pages. Next on the last page and
    // Previous on the first change nothing.
    void next() { showPage(page_ + 1); }
    void previous() { showPage(page_ - 1); }

private:
    std::array<WizardPageText, PageCount> pages_;
    int page_ = 1;
    std::string title_;
    std::string instruction_;
};

}  // namespace quillon
