#include "common/GuiTest.h"
