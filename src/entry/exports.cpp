// The three functions the host calls. C linkage, and no exception leaves them: an error is
// shown to the person through the module's error display and logged.

#include "module.h"

#include "guard.h"

#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT void DBSync(void * /*reserved*/, PGconn *handle, void * /*reserved*/)
{
    ui::guard([&] { entry::DBSync(handle); });
}

Q_DECL_EXPORT void Ex_F_ExpedicaoNovo(void * /*reserved*/, int modal)
{
    ui::guard([&] { entry::Ex_F_ExpedicaoNovo((modal & 0xFF) != 0); });
}

Q_DECL_EXPORT void LibExit()
{
    ui::guard([] { entry::LibExit(); });
}
}
