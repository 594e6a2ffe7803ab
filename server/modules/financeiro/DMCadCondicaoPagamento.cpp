#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Payment terms of the company scope, one key or all (Pk 0).
extern const DefinicaoModulo DMCadCondicaoPagamento{
    .Classe = "TRDMCadCondicaoPagamento",
    .Transacoes = {{"trCondicaoPagamento"}},
    .Atualizacoes = {{.Nome = "updCondicaoPagamento", .Tabela = "CONDICAOPAGAMENTO"}},
    .Queries = {{.Nome = "QCondicaoPagamento",
                 .Sql = "select C.Pk, C.Codigo, C.FK_GrupoEmpresas, C.FK_Empresas, C.UtilizaTitulosPagar,\n"
                        "  C.UtilizaTitulosReceber, C.Descricao, C.NumeroParcelas, C.PercentualDesconto,\n"
                        "  C.Parcelamento, C.FK_TipoPagamentoRecebimento, C.IcmsST1aParcela, C.Ipi1aParcela\n"
                        "from CondicaoPagamento C\n"
                        "where " + EscopoEmpresa("C") + "\n  and " + ChaveOuTodas("C"),
                 .Transacao = "trCondicaoPagamento",
                 .Atualizacao = "updCondicaoPagamento"}},
    .Provedores = {{.Nome = "dspCadCondicaoPagamento", .DataSet = "QCondicaoPagamento"}},
};
