#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Serial numbers, one key or all, of every company, with their variant's
// code and description; a save writes all the serial number's columns.
extern const DefinicaoModulo DMCadNumeroSerieProduto{
    .Classe = "TRDMCadNumeroSerieProduto",
    .Transacoes = {{"TrNumeroSerieProduto"}},
    .Atualizacoes = {{.Nome = "updNumeroSerieProduto", .Tabela = "NUMEROSERIEPRODUTO"}},
    .Queries = {{.Nome = "QNumeroSerieProduto",
                 .Sql = "select N.Pk, N.FK_Empresas, N.FK_GradeProduto, N.FK_ItensNotaEntrada,\n"
                        "  N.FK_ItensNotaFiscalSaida, N.Ativo, N.Identificador, N.NumeroSerie, N.Observacao,\n"
                        "  G.CodigoProduto, G.Descricao\n"
                        "from NumeroSerieProduto N\n"
                        "  left outer join GradeProduto G on G.Pk = N.FK_GradeProduto\n"
                        "where " +
                        ChaveOuTodas("N"),
                 .Transacao = "TrNumeroSerieProduto",
                 .Atualizacao = "updNumeroSerieProduto"}},
    .Provedores = {{.Nome = "dspNumeroSerieProduto", .DataSet = "QNumeroSerieProduto"}},
};
