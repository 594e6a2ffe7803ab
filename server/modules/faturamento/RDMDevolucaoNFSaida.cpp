#include "server/modules/Modulos.h"

// The outgoing invoices a return may be made from, neither cancelled nor
// denied, with their items still open for return.
extern const DefinicaoModulo RDMDevolucaoNFSaida{
    .Classe = "TRDMDevolucaoNFSaida",
    .Transacoes = {{"TrDevoluvaoNotas"}},
    .Queries = {{.Nome = "QNotas",
                 .Sql = "select N.Pk, N.CodigoNota, N.DataEmissao, E.Codigo as CodigoCliente, E.Nome as NomeCliente\n"
                        "from NotaFiscalSaida N\n"
                        "  join Entidades E on E.Pk = N.FK_Entidades\n"
                        "where N.FK_Empresas = :FK_EMPRESAS\n"
                        "  and (N.Pk = :Pk or (coalesce(cast(:Pk as integer), 0) = 0 and N.FK_Entidades = :FK_ENTIDADES))\n"
                        "  and coalesce(N.StatusNota, '') not in ('C', 'D')\n"
                        "order by N.CodigoNota",
                 .Transacao = "TrDevoluvaoNotas"},
                // The quantity less the absolute sum of what returned it; only an
                // item with something left.
                {.Nome = "QItensNota",
                 .Sql = "select I.Pk, I.DescricaoProduto, I.ValorUnitario, G.CodigoProduto, U.CodigoUnidade,\n"
                        "  cast(I.QuantidadeItem - coalesce((select sum(abs(D.Quantidade)) from ItensDevolvidosNfEntrada D\n"
                        "    where D.FK_ItensNotaSaida = I.Pk), 0) as numeric(18,6)) as Quantidade\n"
                        "from ItensNotaFiscalSaida I\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                        "where I.FK_NOTAFISCALSAIDA = :Pk\n"
                        "  and I.QuantidadeItem > coalesce((select sum(abs(D.Quantidade)) from ItensDevolvidosNfEntrada D\n"
                        "    where D.FK_ItensNotaSaida = I.Pk), 0)\n"
                        "order by I.Pk",
                 .Transacao = "TrDevoluvaoNotas",
                 .Mestre = "QNotas",
                 .FieldLink = "FK_NOTAFISCALSAIDA"}},
    .Provedores = {{.Nome = "dspDevolucaoNFSaida", .DataSet = "QNotas", .SomenteLeitura = true}},
};
