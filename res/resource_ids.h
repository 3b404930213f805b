// Resource ids shared by zelva.rc and the C++ code that loads the icons.
#pragma once

#define IDI_APP 1
#define IDI_TRAY_IDLE 2
#define IDI_TRAY_RUNNING 3
