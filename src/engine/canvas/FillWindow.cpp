/*
 * Gives its object the size of the canvas view on creation and again on each resize event.
 */
#include "engine/canvas/FillWindow.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"

namespace engine {

void FillWindow::OnCreated() {
    Listen(runtime().canvas().OnResized, [this] { Fill(); });
    Fill();
}

void FillWindow::Fill() {
    object().SetPlacement({.sizeDelta = runtime().canvas().view().size()});
}

} // namespace engine
