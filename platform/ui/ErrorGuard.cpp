// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ErrorGuard.h"

#include "platform/CalcError.h"
#include "platform/ui/CoreMessage.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QString>

#include <new>

// Calls the body and shows an exception that escapes it as an error box; handlers are tried in
// order, so the general std::exception one must stay last.
void RunGuarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const CalcError& error) {
        dialogs::ShowAppError(ShownMessage(error));
    } catch (const std::bad_alloc&) {
        // A fixed, translatable text, since what() differs between standard libraries.
        dialogs::ShowAppError(QCoreApplication::translate("CalcError", "Out of memory"));
    } catch (const std::exception& error) {
        dialogs::ShowAppError(QString::fromUtf8(error.what()));
    }
}
