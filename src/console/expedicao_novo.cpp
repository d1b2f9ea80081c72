#include "expedicao_novo.h"

#include "database.h"

#include <QLabel>
#include <QVBoxLayout>

namespace console {

QPointer<TF_ExpedicaoNovo> F_ExpedicaoNovo;

TF_ExpedicaoNovo::TF_ExpedicaoNovo(data::Database &db, QWidget *parent)
    : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovo"));
    setWindowTitle(tr("Expedição"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(1100, 680);
    auto *layout = new QVBoxLayout(this);
    auto *aviso = new QLabel(tr("A lista de romaneios ainda não está disponível nesta versão."), this);
    aviso->setAlignment(Qt::AlignCenter);
    layout->addWidget(aviso);
}

TF_ExpedicaoNovo::~TF_ExpedicaoNovo() = default;

} // namespace console
