#include "app/main_window.h"

bool TForm1::Startup() {
    return true;
}
