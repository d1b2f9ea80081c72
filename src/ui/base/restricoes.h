#pragma once

namespace data {
class Database;
}

namespace ui {

// What the session package forbids the current user: inserting, changing and deleting
// records (true = not allowed). The host sets them for the session.
struct Restricoes
{
    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;
};

// Reads the three flags in one statement. Errors propagate: a window whose rights cannot
// be read does not open.
Restricoes lerRestricoes(data::Database &db);

} // namespace ui
