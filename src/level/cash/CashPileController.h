#pragma once

#include <memory>

namespace level {

class CashPileView;
class EntityModel;

// A place's pile: its view bound to the place's model, so the pile follows the model's Cash.
class CashPileController {
public:
    CashPileController(CashPileView& view, std::shared_ptr<EntityModel> model);

    CashPileView& View() const { return *_view; }
    const std::shared_ptr<EntityModel>& Model() const { return _model; }

private:
    CashPileView* _view;
    std::shared_ptr<EntityModel> _model;
};

}  // namespace level
