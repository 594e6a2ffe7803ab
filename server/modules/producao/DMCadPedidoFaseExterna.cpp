#include <stdexcept>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"

namespace {

// An order on an outgoing invoice item belongs to that invoice: changing or
// deleting it is refused, whatever the client checked.
void RecusaPedidoComNota(const TDelta& Delta, TKvDataBase& Banco) {
  size_t Pk = Delta.Campos.size();
  for (size_t I = 0; I < Delta.Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, "PK")) Pk = I;
  for (const TLinhaDelta& L : Delta.Linhas) {
    if (L.Status == TUpdateStatus::usInserted || Pk >= L.Originais.size() || L.Originais[Pk].EhNulo()) continue;
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetSQLText("select first 1 1 from ITENSNOTAFISCALSAIDA where FK_PEDIDOFASEEXTERNA = :PK");
    Q.Params()[0].SetValue(L.Originais[Pk]);
    Q.Open();
    const bool ComNota = !Q.Eof();
    Q.Close();
    if (ComNota) throw std::runtime_error("Pedido já possui Nota Fiscal gerada");
  }
}

}  // namespace

// The orders that send material to an outside party for one phase of a
// production order: the order form's provider (with the production order's
// date and the product's weights per unit in kg), and the orders still on no
// outgoing invoice item that the invoice generation reads. An order on an
// invoice item is neither changed nor deleted.
extern const DefinicaoModulo DMCadPedidoFaseExterna{
    .Classe = "TRDMCadPedidoFaseExterna",
    .Transacoes = {{"TrPedidoFaseExterna"}, {"TrPedidosGerarNota"}},
    .Atualizacoes = {{.Nome = "updPedidoFaseExterna", .Tabela = "PEDIDOFASEEXTERNA"}},
    .Queries =
        {{.Nome = "QPedidoFaseExterna",
          .Sql =
              "select cast(P.Pk as integer) as Pk, P.FK_FasesOrdemProducao, P.FK_GradeProduto, P.FK_CondicaoPagamento,\n"
              "  P.FK_Usuarios, P.FK_EntidadesContato, P.FK_Entidades, P.FK_Empresas, P.Codigo, P.DataEmissao,\n"
              "  P.Contato, P.DataEntrega, P.ValorFrete, P.ValorUnitario, P.Quantidade, P.ValorTotal, P.Volumes,\n"
              "  P.Observacao, P.PesoLiquido, P.PesoBruto, G.CodigoProduto, O.DescricaoProduto,\n"
              "  cast(O.Pk as integer) as PkOP, O.Codigo as CodigoOP, E.Nome as NomeFornecedor,\n"
              "  FP.Descricao as DescricaoFase, cast(N.Pk as integer) as PkNotaSaida, N.CodigoNota as CodigoNotaSaida,\n"
              "  N.DataEmissao as DataEmissaoNotaSaida, O.DataEmissao as DataEmissaoOP, PR.PesoBrutoKg, PR.PesoLiquidoKg\n"
              "from PedidoFaseExterna P\n"
              "  left outer join GradeProduto G on G.Pk = P.FK_GradeProduto\n"
              "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
              "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
              "  left outer join FasesOrdemProducao F on F.Pk = P.FK_FasesOrdemProducao\n"
              "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
              "  left outer join OrdemProducao O on O.Pk = F.FK_OrdemProducao\n"
              "  left outer join ItensNotaFiscalSaida I on I.FK_PedidoFaseExterna = P.Pk\n"
              "  left outer join NotaFiscalSaida N on N.Pk = I.FK_NotaFiscalSaida\n"
              "where (cast(:Pk as integer) = 0 and P.FK_Empresas = :FK_Empresas)\n"
              "   or (P.Pk = :Pk and P.FK_Empresas = :FK_Empresas)",
          .Transacao = "TrPedidoFaseExterna",
          .Atualizacao = "updPedidoFaseExterna"},
         // The client only reads and marks these rows.
         {.Nome = "QPedidosGerarNota",
          .Sql = "select cast(P.Pk as integer) as Pk, P.FK_GradeProduto, P.FK_Entidades, P.Codigo, P.DataEmissao,\n"
                 "  P.ValorFrete, P.ValorUnitario, P.Quantidade, P.ValorTotal, P.Volumes, P.Observacao, P.PesoBruto,\n"
                 "  P.PesoLiquido, G.CodigoProduto, O.DescricaoProduto, O.Codigo as CodigoOP,\n"
                 "  FP.Descricao as DescricaoFase\n"
                 "from PedidoFaseExterna P\n"
                 "  left outer join GradeProduto G on G.Pk = P.FK_GradeProduto\n"
                 "  left outer join FasesOrdemProducao F on F.Pk = P.FK_FasesOrdemProducao\n"
                 "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
                 "  left outer join OrdemProducao O on O.Pk = F.FK_OrdemProducao\n"
                 "where P.FK_Empresas = :FK_Empresas\n"
                 "  and not exists (select 1 from ItensNotaFiscalSaida I where I.FK_PedidoFaseExterna = P.Pk)\n"
                 "  and (cast(:iPkPedido as integer) = 0 or P.Pk = :iPkPedido)\n"
                 "  and (cast(:iFK_Entidades as integer) = 0 or P.FK_Entidades = :iFK_Entidades)\n"
                 "order by P.Codigo",
          .Transacao = "TrPedidosGerarNota"}},
    .Provedores = {{.Nome = "dspPedidoFaseExterna", .DataSet = "QPedidoFaseExterna", .ConfereDelta = RecusaPedidoComNota},
                   {.Nome = "dspPedidosGerarNota", .DataSet = "QPedidosGerarNota", .SomenteLeitura = true}},
};
