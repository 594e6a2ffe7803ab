#include "server/modules/Modulos.h"

// The rentals: for now the selection of the shipment and return invoices,
// the customer's rentals (or one by key) with the rental they renew, and
// their items with what each has moved (P_QTIDESREMESSARETORNO).
extern const DefinicaoModulo DMCadLocacao{
    .Classe = "TRDmCadLocacao",
    .Transacoes = {{"TrLocacao"}},
    .Queries =
        {{.Nome = "QSelLocacaoNFRemessaRetorno",
          .Sql = "select cast(L.Pk as integer) as Pk, L.Fk_Empresas, L.Fk_Entidades, L.Fk_EntidadesTransportadora,\n"
                 "  L.Codigo, L.DataInicio, L.DataTermino, L.Fk_StatusRenovacao, L.Fk_LocacaoRenovada, L.Contato,\n"
                 "  L.Observacao, E.Nome as NomeEntidade, S.Descricao as StatusRenovacao,\n"
                 "  cast(O.Pk as integer) as PkLocacaoOrigem, O.Codigo as CodigoLocacaoOrigem,\n"
                 "  O.DataInicio as DataInicioLocacaoOrigem, O.DataTermino as DataTerminoLocacaoOrigem\n"
                 "from Locacao L\n"
                 "  left outer join Entidades E on E.Pk = L.Fk_Entidades\n"
                 "  left outer join StatusRenovacao S on S.Pk = L.Fk_StatusRenovacao\n"
                 "  left outer join Locacao O on O.Fk_LocacaoRenovada = L.Pk\n"
                 "where (L.Fk_Entidades = :FK_Entidades and L.Fk_Empresas = :FK_Empresas)\n"
                 "   or L.Pk = :Pk\n"
                 "order by L.Codigo",
          .Transacao = "TrLocacao"},
         {.Nome = "QSelItemLocacaoNFRemessaRetorno",
          .Sql = "select cast(I.Pk as integer) as Pk, I.Fk_GradeProduto, I.Fk_Locacao, I.Descricao, I.Quantidade,\n"
                 "  I.ValorUnitario, I.VlrUnitRemessaRetorno, G.CodigoProduto, U.CodigoUnidade as CodUnidadeMedida,\n"
                 "  (select Q.nQtdRemessa from P_QtidesRemessaRetorno(I.Pk) Q) as nQtdRemessa,\n"
                 "  (select Q.nQtdRetornoNFPropria from P_QtidesRemessaRetorno(I.Pk) Q) as nQtdRetornoNFPropria,\n"
                 "  (select Q.nQtdRetornoNFCliente from P_QtidesRemessaRetorno(I.Pk) Q) as nQtdRetornoNFCliente\n"
                 "from ItensLocacao I\n"
                 "  left outer join GradeProduto G on G.Pk = I.Fk_GradeProduto\n"
                 "  left outer join Produtos P on P.Pk = G.Fk_Produtos\n"
                 "  left outer join UnidadeMedida U on U.Pk = P.Fk_UnidadeEstoque\n"
                 "where I.Fk_Locacao = :PK\n"
                 "order by I.Pk",
          .Transacao = "TrLocacao",
          .Mestre = "QSelLocacaoNFRemessaRetorno",
          .FieldLink = "FK_LOCACAO"}},
    .Provedores = {{.Nome = "dspSelLocacaoNFRemessaRetorno",
                    .DataSet = "QSelLocacaoNFRemessaRetorno",
                    .SomenteLeitura = true}},
};
