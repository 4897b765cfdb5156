// service_table.h - the console's entries in the core's console services.
#pragma once

namespace zelmar {

// Makes the console, its dialogs and its help index the services the layers
// below reach (core/console_services.h). Called first when the library starts.
void InstallConsoleServices();

}  // namespace zelmar
