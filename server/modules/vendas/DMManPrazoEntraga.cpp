#include <stdexcept>
#include <string>

#include "platform/data/Delta.h"
#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/balcao/ConsultasCaixa.h"

// The planned deliveries of sales orders: one order's reservation packet
// (its situation, the items' reservation flags and the planned deliveries),
// the pending deliveries to confirm with the product's commission rate, the
// seller records of the confirmations and the confirmations of an order to
// cancel; in a transaction of its own the invoicing of a company's confirmed
// deliveries with the invoices' messages and authentication.
namespace {

constexpr const char* TrManEntrega = "TrManEntrega";
constexpr const char* TrFaturaEntregas = "TrFaturaEntregas";

// The order and its items are only rewritten in one column each: the
// statements of an inserted or deleted row leave the row as it is.
DefinicaoAtualizacao SoUmaColuna(const char* Nome, const char* Tabela, const std::string& Coluna) {
  const std::string Mantem = std::string("update ") + Tabela + " set " + Coluna + " = " + Coluna;
  return {.Nome = Nome,
          .Tabela = Tabela,
          .Insere = Mantem + " where PK = :PK",
          .Altera = std::string("update ") + Tabela + " set " + Coluna + " = :" + Coluna + " where PK = :OLD_PK",
          .Apaga = Mantem + " where PK = :OLD_PK"};
}

// The cancellation deletes seller records and writes nothing else.
void SoApagaConfirmacoes(const TDelta& Delta, TKvDataBase&) {
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status != TUpdateStatus::usDeleted)
      throw std::runtime_error("O cancelamento somente exclui confirmações de entrega.");
}

// Pending deliveries of the company's orders not cancelled (situation 3);
// product, order and customer 0 and an empty date (null or the zero date) mean no filter on them.
constexpr const char* SqlConfirmaPrazo =
    "select E.PK, E.FK_ITENSPEDIDOVENDA, E.CODIGOENTREGA, E.ENTREGACONFIRMADA, E.DATACONFIRMACAO,\n"
    "  E.QUANTIDADEPREVISTA, E.DATAPREVISTA, E.FK_VENDEDORPEDIDOVENDA,\n"
    "  I.FK_PEDIDOVENDA, I.DESCRICAOPRODUTO, I.QUANTIDADE, I.VALORTOTAL, G.CODIGOPRODUTO,\n"
    "  U.DESCRICAO as DESCRICAOUNIDADE, P.NUMEROPEDIDOVENDA, P.DATAEMISSAO, C.NOME,\n"
    "  (select V.PERCCOMISSAO from P_PRECOVENDAPRODUTO(P.FK_EMPRESAS, I.FK_GRADEPRODUTOS, P.FK_TABELAPRECO,\n"
    "     P.FK_ENTIDADES, P.DATAEMISSAO) V) as PERCCOMISSAO\n"
    "from EntregaPedidoVenda E\n"
    "  join ItensPedidoVenda I on I.PK = E.FK_ITENSPEDIDOVENDA\n"
    "  join PedidoVenda P on P.PK = I.FK_PEDIDOVENDA\n"
    "  left outer join GradeProduto G on G.PK = I.FK_GRADEPRODUTOS\n"
    "  left outer join UnidadeMedida U on U.PK = I.FK_UNIDADEMEDIDA\n"
    "  left outer join Entidades C on C.PK = P.FK_ENTIDADES\n"
    "where E.ENTREGACONFIRMADA = 'N'\n"
    "  and P.FK_EMPRESAS = :iFK_Empresa\n"
    "  and coalesce(P.FK_SITUACAOPEDIDO, 0) <> 3\n"
    "  and (:iFK_GradeProduto = 0 or I.FK_GRADEPRODUTOS = :iFK_GradeProduto)\n"
    "  and (:iFk_Pedido = 0 or P.PK = :iFk_Pedido)\n"
    "  and (:iFK_Entidade = 0 or P.FK_ENTIDADES = :iFK_Entidade)\n"
    "  and (coalesce(cast(:DataInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or P.DATAEMISSAO >= :DataInicial)\n"
    "  and (coalesce(cast(:DataFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or P.DATAEMISSAO <= :DataFinal)\n"
    "order by P.NUMEROPEDIDOVENDA, I.CODIGOITEM, E.CODIGOENTREGA";

}  // namespace

extern const DefinicaoModulo DMManPrazoEntraga{
    .Classe = "TRDMManPrazoEntraga",
    .Transacoes = {{TrManEntrega}, {TrFaturaEntregas}},
    .Atualizacoes = {SoUmaColuna("updPedidoVenda", "PEDIDOVENDA", "FK_SITUACAOPEDIDO"),
         SoUmaColuna("updItensPedidoVenda", "ITENSPEDIDOVENDA", "RESERVACONFIRMADA"),
         {.Nome = "updPrazoEntrega", .Tabela = "ENTREGAPEDIDOVENDA"},
         {.Nome = "updConfirmaPrazo",
          .Tabela = "ENTREGAPEDIDOVENDA",
          .Mestres = {{"FK_ITENSPEDIDOVENDA", "ITENSPEDIDOVENDA"}}},
         {.Nome = "updVendedor", .Tabela = "VENDEDORPEDIDOVENDA", .Mestres = {{"FK_PEDIDOVENDA", "PEDIDOVENDA"}}},
         {.Nome = "updVendedorPorItem", .Tabela = "ITENSVENDEDORPEDIDO"},
         // A seller record listed once per confirmation date may be deleted twice.
         {.Nome = "updCancelaConfirmacao",
          .Tabela = "VENDEDORPEDIDOVENDA",
          .Apaga = "delete from VENDEDORPEDIDOVENDA where PK = :OLD_PK"},
         ConsultasCaixa::AtualizacaoCalculaMensagens(),
         ConsultasCaixa::AtualizacaoAutenticacaoDigital()},
    .Queries = {{.Nome = "QPedidoVenda",
                 .Sql = "select P.PK, P.DATAEMISSAO, P.TOTALLIQUIDO, P.FK_SITUACAOPEDIDO\n"
                        "from PedidoVenda P\n"
                        "where P.PK = :FK_PedidoVenda",
                 .Transacao = TrManEntrega,
                 .Atualizacao = "updPedidoVenda"},
                // The planned date is the first planned delivery's found.
                {.Nome = "QItensPedidoVenda",
                 .Sql = "select I.PK, I.FK_PEDIDOVENDA, I.DESCRICAOPRODUTO, I.QUANTIDADE, I.RESERVACONFIRMADA,\n"
                        "  G.CODIGOPRODUTO, U.CODIGOUNIDADE,\n"
                        "  (select first 1 E.DATAPREVISTA from EntregaPedidoVenda E\n"
                        "   where E.FK_ITENSPEDIDOVENDA = I.PK order by E.PK) as DATAPREVISTA\n"
                        "from ItensPedidoVenda I\n"
                        "  join GradeProduto G on G.PK = I.FK_GRADEPRODUTOS\n"
                        "  join UnidadeMedida U on U.PK = I.FK_UNIDADEMEDIDA\n"
                        "where I.FK_PEDIDOVENDA = :PK\n"
                        "order by I.CODIGOITEM",
                 .Transacao = TrManEntrega,
                 .Atualizacao = "updItensPedidoVenda",
                 .Mestre = "QPedidoVenda",
                 .FieldLink = "FK_PEDIDOVENDA"},
                {.Nome = "QPrazoEntrega",
                 .Sql = "select E.PK, E.FK_ITENSPEDIDOVENDA, E.CODIGOENTREGA, E.QUANTIDADEPREVISTA, E.DATAPREVISTA\n"
                        "from EntregaPedidoVenda E\n"
                        "where E.FK_ITENSPEDIDOVENDA = :PK\n"
                        "order by E.CODIGOENTREGA",
                 .Transacao = TrManEntrega,
                 .Atualizacao = "updPrazoEntrega",
                 .Mestre = "QItensPedidoVenda",
                 .FieldLink = "FK_ITENSPEDIDOVENDA"},
                {.Nome = "QConfirmaPrazo",
                 .Sql = SqlConfirmaPrazo,
                 .Transacao = TrManEntrega,
                 .Atualizacao = "updConfirmaPrazo"},
                // The seller packet only inserts: its master reads no row.
                {.Nome = "QVendedor",
                 .Sql = "select V.PK, V.FK_VENDEDOR, V.FK_PEDIDOVENDA, V.VALORCOMISSAO, V.PERCENTUALCOMISSAO\n"
                        "from VendedorPedidoVenda V\n"
                        "where 1 = 0",
                 .Transacao = TrManEntrega,
                 .Atualizacao = "updVendedor"},
                {.Nome = "QVendedorPorItem",
                 .Sql = "select I.PK, I.FK_VENDEDORPEDIDOVENDA, I.FK_ITENSPEDIDOVENDA, I.BASECOMISSAO,\n"
                        "  I.PERCENTUALCOMISSAO, I.VALORCOMISSAO\n"
                        "from ItensVendedorPedido I\n"
                        "where I.FK_VENDEDORPEDIDOVENDA = :PK",
                 .Transacao = TrManEntrega,
                 .Atualizacao = "updVendedorPorItem",
                 .Mestre = "QVendedor",
                 .FieldLink = "FK_VENDEDORPEDIDOVENDA"},
                // One row per seller record and confirmation date of the
                // order's confirmed deliveries.
                {.Nome = "QCancelaConfirmacao",
                 .Sql = "select distinct V.PK, S.CODIGO, S.NOME, E.DATACONFIRMACAO\n"
                        "from EntregaPedidoVenda E\n"
                        "  join ItensPedidoVenda I on I.PK = E.FK_ITENSPEDIDOVENDA\n"
                        "  join VendedorPedidoVenda V on V.PK = E.FK_VENDEDORPEDIDOVENDA\n"
                        "  left outer join Vendedor S on S.PK = V.FK_VENDEDOR\n"
                        "where I.FK_PEDIDOVENDA = :iPkPedidoVenda and E.ENTREGACONFIRMADA = 'S'\n"
                        "order by E.DATACONFIRMACAO, V.PK",
                 .Atualizacao = "updCancelaConfirmacao"},
                {.Nome = "QGeraNotas",
                 .Sql = "select F.IRESULT as iResult\n"
                        "from PROC_FATURAPEDIDOSCONFENTREGA(:iFK_Empresas) F",
                 .Transacao = TrFaturaEntregas},
                ConsultasCaixa::QCalculaMensagens(TrFaturaEntregas),
                ConsultasCaixa::QAutenticacaoDigital(TrFaturaEntregas)},
    .Provedores = {{.Nome = "dspPedidoVenda",
                    .DataSet = "QPedidoVenda",
                    .ChavesMestre = {{"FK_PedidoVenda", "PEDIDOVENDA"}}},
                   {.Nome = "dspConfirmaPrazo",
                    .DataSet = "QConfirmaPrazo",
                    .ChavesMestre = {{"iFk_Pedido", "PEDIDOVENDA"}}},
                   {.Nome = "dspVendedor", .DataSet = "QVendedor"},
                   {.Nome = "dspCancelaConfirmacao",
                    .DataSet = "QCancelaConfirmacao",
                    .ConfereDelta = SoApagaConfirmacoes,
                    .ChavesMestre = {{"iPkPedidoVenda", "PEDIDOVENDA"}}},
                   // Invoices the company's confirmed deliveries, with the insert right.
                   {.Nome = "dspGeraNotas", .DataSet = "QGeraNotas", .Operacao = TipoDireito::Inclui},
                   {.Nome = "dspCalculaMensagens",
                    .DataSet = "QCalculaMensagens",
                    .ConfereDelta = ConsultasCaixa::ConfereSoMensagens,
                    .ChavesMestre = {{.Param = "sPksNota", .Tabela = "NOTAFISCALSAIDA", .Lista = true}}},
                   ConsultasCaixa::ProvedorAutenticacaoDigital()},
};
