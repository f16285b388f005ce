/*
 * Lists the dialog's text fields under their own names, in the order title, stars, gain, kept,
 * reset, skipping the ones the content left null.
 */
#include "panels/RenovationHudView.h"

namespace ui {

std::vector<IHudTexts::NamedText> RenovationHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    for (const auto& [name, text] : {NamedText{"_titleText", _titleText}, NamedText{"_starsText", _starsText},
                                     NamedText{"_gainText", _gainText}, NamedText{"_keptText", _keptText},
                                     NamedText{"_resetText", _resetText}}) {
        if (text != nullptr) texts.emplace_back(name, text);
    }
    return texts;
}

}  // namespace ui
