/*
 * Builds DbError with the message kept both as UTF-8 what() text and as a QString. Picks the
 * dialog text of any exception: the module's two types give their QString, and any other gives
 * what() read as UTF-8.
 */
#include "db_error.h"

namespace data {

DbError::DbError(const QString &message, QString sqlState, QString tag, QString detail)
    : std::runtime_error(message.toStdString()), m_message(message),
      m_sqlState(std::move(sqlState)), m_tag(std::move(tag)), m_detail(std::move(detail))
{
}

QString exceptionText(const std::exception &e)
{
    if (auto *db = dynamic_cast<const DbError *>(&e))
        return db->message();
    if (auto *app = dynamic_cast<const AppError *>(&e))
        return app->message();
    return QString::fromUtf8(e.what());
}

} // namespace data
