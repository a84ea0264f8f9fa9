// Zafiro POS: the executable. Installs what lower layers reach through their documented seams
// and hands over to the master window, which starts the station.
#include "EnlacesPrograma.h"

#include "login/ui/MDIForm1.h"

int main(int argc, char **argv)
{
    EnlacesPrograma::instalar();
    return MDIForm1::ejecutar(argc, argv);
}
