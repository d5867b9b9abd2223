#pragma once

#include <QIcon>

// The program's icon in every size compiled in (the ICONsize.PNG pictures).
QIcon ProgramIcon();
