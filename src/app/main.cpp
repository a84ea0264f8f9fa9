// Zafiro POS: the executable. Installs what lower layers reach through their documented seams
// and the print service's printers as the station's, and hands over to the master window, which
// starts the station.
#include "EnlacesPrograma.h"

#include "screens/login/MDIForm1.h"
#include "platform/print/SystemPrinters.h"

int main(int argc, char **argv)
{
    platform::SystemPrinters::installForStation();
    EnlacesPrograma::instalar();
    return MDIForm1::ejecutar(argc, argv);
}
