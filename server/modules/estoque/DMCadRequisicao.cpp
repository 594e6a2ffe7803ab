#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's material requisitions, one key or all, with the names of
// the employee, the typing user and the approving user, and their items
// nested with the variant's code and description and the product's stock unit.
extern const DefinicaoModulo DMCadRequisicao{
    .Classe = "TRDMCadRequisicao",
    .Transacoes = {{"TrRequisicao"}},
    .Atualizacoes = {{.Nome = "updRequisicao", .Tabela = "REQUISICAO"},
                     {.Nome = "updItensRequisicao", .Tabela = "ITENSREQUISICAO"}},
    .Queries = {{.Nome = "QRequisicao",
                 .Sql = "select R.Pk, R.FK_Empresas, R.FK_Funcionarios, R.FK_Usuarios, R.FK_UsuarioAprovacao, R.Codigo,\n"
                        "  R.DataEmissao, R.DataAprovacao, R.Observacao,\n"
                        "  F.Nome as NomeFuncionario, UL.Nome as UsuarioLancamento, UA.Nome as UsuarioAprovacao\n"
                        "from Requisicao R\n"
                        "  left outer join Funcionarios F on F.Pk = R.FK_Funcionarios\n"
                        "  left outer join Usuarios UL on UL.Pk = R.FK_Usuarios\n"
                        "  left outer join Usuarios UA on UA.Pk = R.FK_UsuarioAprovacao\n"
                        "where " + ChaveOuTodas("R") + "\n"
                        "  and R.FK_Empresas = :FK_Empresas",
                 .Transacao = "TrRequisicao",
                 .Atualizacao = "updRequisicao"},
                {.Nome = "QItensRequisicao",
                 .Sql = "select I.Pk, I.FK_Requisicao, I.FK_GradeProduto, I.FK_PrioridadeRequisicao, I.CodigoItem,\n"
                        "  I.Quantidade, I.QuantidadeAprovada, I.QuantidadeReprovada, I.QuantidadeAEntregar,\n"
                        "  G.CodigoProduto, G.Descricao as DescricaoProduto, U.CodigoUnidade\n"
                        "from ItensRequisicao I\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                        "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                        "where I.FK_Requisicao = :Pk\n"
                        "order by I.CodigoItem, I.Pk",
                 .Transacao = "TrRequisicao",
                 .Atualizacao = "updItensRequisicao",
                 .Mestre = "QRequisicao",
                 .FieldLink = "FK_REQUISICAO"}},
    .Provedores = {{.Nome = "dspCadRequisicao", .DataSet = "QRequisicao"}},
};
