// The scale tests store port settings: in a folder of their own, never the user's.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class ConfiguracaoTemporaria : public ::testing::Environment
{
public:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_pasta.path())); }

private:
    QTemporaryDir m_pasta;
};

[[maybe_unused]] ::testing::Environment *const g_ambiente =
    ::testing::AddGlobalTestEnvironment(new ConfiguracaoTemporaria);
} // namespace
