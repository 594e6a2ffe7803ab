#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The vehicles of the company or of its group (one key or all), with the
// descriptions of their body and vehicle types.
extern const DefinicaoModulo DmCadVeiculos{
    .Classe = "TRDmCadVeiculos",
    .Transacoes = {{"trVeiculos"}},
    .Atualizacoes = {{.Nome = "updVeiculos", .Tabela = "VEICULOS"}},
    .Queries = {{.Nome = "qVeiculos",
                 .Sql = "select V.Pk, V.FK_Empresas, V.FK_GrupoEmpresas, V.FK_TipoCarroceria, V.FK_TipoVeiculo,\n"
                        "  V.CapacidadeKG, V.CapacidadeM3, V.CodigoInterno, V.Descricao, V.Placa, V.Renavan, V.RNTRC,\n"
                        "  V.Tara, V.UF,\n"
                        "  C.Descricao as DescrTipoCarroceria, T.Descricao as DescrTipoVeiculo\n"
                        "from Veiculos V\n"
                        "  left outer join TipoCarroceria C on C.Pk = V.FK_TipoCarroceria\n"
                        "  left outer join TipoVeiculo T on T.Pk = V.FK_TipoVeiculo\n"
                        "where " + ChaveOuTodas("V") + "\n"
                        "  and " + EscopoEmpresa("V"),
                 .Transacao = "trVeiculos",
                 .Atualizacao = "updVeiculos"}},
    .Provedores = {{.Nome = "dspCadVeiculos", .DataSet = "qVeiculos"}},
};
