#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Cost centres by select kind on their code within the company scope.
extern const DefinicaoModulo DMCadCentroCustos{
    .Classe = "TRDMCadCentroCustos",
    .Transacoes = {{"trCentroCustos"}},
    .Atualizacoes = {{.Nome = "updCentroCustos", .Tabela = "CENTROCUSTO"}},
    .Queries = {{.Nome = "QCentroCustos",
                 .Sql = "select C.Pk, C.CodigoCentroCusto, C.FK_GrupoEmpresas, C.FK_Empresas, C.Descricao, C.Ativo,\n"
                        "  C.Localizacao, C.FK_Entidades\n"
                        "from CentroCusto C\n" +
                        CondicaoTipoSelect("CentroCusto", "C", "CodigoCentroCusto", true),
                 .Transacao = "trCentroCustos",
                 .Atualizacao = "updCentroCustos"}},
    .Provedores = {{.Nome = "dspCadCentroCustos", .DataSet = "QCentroCustos"}},
};
