/*
 * Registers the contract pictures' resource; the static initializer runs it only on the first
 * call.
 */
#include "contracts/ui/ContractPictures.h"

#include <QtGlobal>

static void InitContractResources()
{
    Q_INIT_RESOURCE(contratti);
}

void RegisterContractPictures()
{
    static const bool registered = [] {
        InitContractResources();
        return true;
    }();
    Q_UNUSED(registered);
}
