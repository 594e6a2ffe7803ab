#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The sales returns of the company, by select kind on their code, with the
// customer's and the user's names and the returned items nested; an item reads
// its key as an expression, so the insert leaves it to the table's trigger.
extern const DefinicaoModulo DMCadDevolucaoVendas{
    .Classe = "TRDMCadDevolucaoVendas",
    .Transacoes = {{"TrDevolucaoVenda"}},
    .Atualizacoes = {{.Nome = "updDevolucaoVenda", .Tabela = "DEVOLUCAOVENDA"},
                     {.Nome = "updItensDevolucao", .Tabela = "ITENSDEVOLUCAOVENDA"}},
    .Queries = {{.Nome = "QDevolucaoVenda",
                 .Sql = "select D.Pk, D.FK_Entidades, D.FK_Empresas, D.FK_Usuarios, D.Codigo, D.Data, D.Observacao,\n"
                        "  D.ValorTotal, D.Saldo, D.Cancelado, D.Identificacao,\n"
                        "  E.Nome as NomeCliente, U.Nome as NomeUsuario\n"
                        "from DevolucaoVenda D\n"
                        "  left outer join Entidades E on E.Pk = D.FK_Entidades\n"
                        "  left outer join Usuarios U on U.Pk = D.FK_Usuarios\n" +
                        CondicaoTipoSelectEmpresa("DevolucaoVenda", "D", "Codigo"),
                 .Transacao = "TrDevolucaoVenda",
                 .Atualizacao = "updDevolucaoVenda"},
                {.Nome = "QItensDevolucao",
                 .Sql = "select cast(I.Pk as integer) as Pk, I.FK_DevolucaoVenda, I.FK_GradeProduto, I.FK_UnidadeMedida,\n"
                        "  I.Quantidade, I.ValorUnitario, I.ValorTotal, I.Defeito,\n"
                        "  G.CodigoProduto, G.Descricao as DescricaoProduto, U.CodigoUnidade\n"
                        "from ItensDevolucaoVenda I\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                        "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                        "where I.FK_DevolucaoVenda = :Pk\n"
                        "order by I.Pk",
                 .Transacao = "TrDevolucaoVenda",
                 .Atualizacao = "updItensDevolucao",
                 .Mestre = "QDevolucaoVenda",
                 .FieldLink = "FK_DEVOLUCAOVENDA"}},
    .Provedores = {{.Nome = "dspDevolucaoVenda", .DataSet = "QDevolucaoVenda"}},
};
