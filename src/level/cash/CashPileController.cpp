/*
 * Binds a pile's view to its model during construction, before any caller sees it.
 */
#include "level/cash/CashPileController.h"

#include "level/cash/CashPileView.h"

namespace level {

CashPileController::CashPileController(CashPileView& view, std::shared_ptr<EntityModel> model)
    : _view(&view), _model(std::move(model)) {
    _view->SetModel(_model);
}

}  // namespace level
