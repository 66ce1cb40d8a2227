// The application's hint delay: the pause before a control's hint is shown.
#pragma once

// Sets the delay for every window of the application, in milliseconds (Qt's default is 700).
void SetHintDelay(int milliseconds);
