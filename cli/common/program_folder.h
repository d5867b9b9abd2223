#pragma once

// The environment variable through which ornivale-cli tells the program of the picture
// commands, which it starts, the folder the user's command lives in.
inline constexpr const char* ProgramFolderVariable = "ORNIVALE_CLI_DIR";
