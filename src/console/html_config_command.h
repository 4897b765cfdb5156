// html_config_command.h - the Console-IDE's htmlconfig command: the HTML style window.
#pragma once

namespace zelmar {

// Adds the rows "htmlconfig" and "htmlc" to the command table; called once
// when the library starts.
void InstallHtmlConfigCommand();

}  // namespace zelmar
