#include "render/UiRenderer.h"

namespace render {

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(engine::Engine&, const CameraView&, int, int) {}

}  // namespace render
