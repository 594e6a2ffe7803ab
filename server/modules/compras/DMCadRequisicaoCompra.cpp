#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's purchase requisitions, one key or all, with the variant's
// code, the typing user's name and the cost centre. The quotation and order
// links that take a requisition are neither read nor written here.
extern const DefinicaoModulo DMCadRequisicaoCompra{
    .Classe = "TRDMCadRequisicaoCompra",
    .Transacoes = {{"TrRequisicaoCompra"}},
    .Atualizacoes = {{.Nome = "updRequisicaoCompra", .Tabela = "REQUISICAOCOMPRA"}},
    .Queries = {{.Nome = "QRequisicaoCompra",
                 .Sql = "select R.Pk, R.FK_CentroCusto, R.FK_Usuarios, R.FK_GradeProduto, R.FK_Empresas, R.Codigo,\n"
                        "  R.Data, R.DataLimite, R.Quantidade, R.DescricaoProduto, R.Observacao,\n"
                        "  G.CodigoProduto, U.Nome as NomeUsuario, C.CodigoCentroCusto,\n"
                        "  C.Descricao as DescricaoCentroCusto\n"
                        "from RequisicaoCompra R\n"
                        "  left outer join GradeProduto G on G.Pk = R.FK_GradeProduto\n"
                        "  left outer join Usuarios U on U.Pk = R.FK_Usuarios\n"
                        "  left outer join CentroCusto C on C.Pk = R.FK_CentroCusto\n"
                        "where " + ChaveOuTodas("R") + "\n"
                        "  and R.FK_Empresas = :FK_Empresas",
                 .Transacao = "TrRequisicaoCompra",
                 .Atualizacao = "updRequisicaoCompra"}},
    .Provedores = {{.Nome = "dspRequisicaoCompra", .DataSet = "QRequisicaoCompra"}},
};
