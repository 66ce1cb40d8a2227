// The application's hint delay: the pause before a control's hint is shown.
#pragma once

class QStyle;

// The classic style with room for a hint delay of its own; until SetHintDelay, the style's
// default applies. Install it as the application's style before any window is made.
QStyle* ClassicStyleWithHintDelay();

// Sets the delay for every window of the application, in milliseconds (Qt's default is 700). With
// the style above in place this only changes a number; otherwise it installs that style, which
// restyles every window there is.
void SetHintDelay(int milliseconds);
