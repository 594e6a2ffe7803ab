#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"

// Which order items an invoice delivered: the invoice's items, read only,
// each with its entries (order item and quantity), and the run of the
// orders' status procedure. The sales and purchase modules differ only in
// the tables and columns below.
namespace {

struct TLadoEntrega {
  const char* Classe;
  const char* Transacao;
  const char* TabelaItens;       // the invoice items
  const char* ColunaNota;        // the item's invoice column
  const char* TabelaNota;        // the invoice table
  const char* ColunaGrade;       // the item's grid product column
  const char* TabelaEntrega;     // the entries
  const char* ColunaItemNota;    // the entry's invoice-item column
  const char* ColunaItemPedido;  // the entry's order-item column
  const char* TabelaItemPedido;  // the order items
  const char* ColunaPedido;      // the order item's order column
  const char* TabelaPedido;      // the orders
  const char* ColunasPedido;     // the order's number, emission and party's number, as the entry shows them
  const char* ProvedorItens;
  const char* ProvedorStatus;
  const char* Procedimento;
};

const TLadoEntrega EntregaVenda{"TRDMManEntregaPedVendaRealizado", "trNotaSaida", "ITENSNOTAFISCALSAIDA",
                                "FK_NOTAFISCALSAIDA", "NOTAFISCALSAIDA", "FK_GRADEPRODUTOS",
                                "ENTREGAPEDVENDAREALIZADO", "FK_ITENSNOTAFISCALSAIDA", "FK_ITENSPEDIDOVENDA",
                                "ITENSPEDIDOVENDA", "FK_PEDIDOVENDA", "PEDIDOVENDA",
                                "P.NUMEROPEDIDOVENDA, P.DATAEMISSAO, P.NUMEROPEDIDOCLIENTE", "dspItensNotaSaida",
                                "dspStatusPedidoNotaSaida", "PROC_MUDASTATUSPEDIDOSVENDA"};

const TLadoEntrega EntregaCompra{"TRDMManEntregaPedCompraRealizado", "trNotaEntrada", "ITENSNOTAENTRADA",
                                 "FK_NOTAFISCALENTRADA", "NOTAFISCALENTRADA", "FK_GRADEPRODUTO",
                                 "ENTREGAPEDCOMPRAREALIZADO", "FK_ITENSNOTAENTRADA", "FK_ITENSPEDIDOCOMPRA",
                                 "ITENSPEDIDOCOMPRA", "FK_PEDIDOCOMPRA", "PEDIDOCOMPRA",
                                 "P.CODIGOPEDIDO, P.DATAEMISSAO, P.PEDIDOFORNECEDOR", "dspItensNotaEntrada",
                                 "dspStatusPedido", "PROC_MUDASTATUSPEDIDOSCOMPRA"};

int ColunaDoDelta(const TFieldDefs& Campos, const char* Nome) {
  for (size_t I = 0; I < Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Campos[I].Name, Nome)) return static_cast<int>(I);
  return -1;
}

// Whether the order item belongs to an order of the invoice item's company.
bool PedidoDaEmpresaDaNota(TKvDataBase& Banco, const TLadoEntrega& L, const TValor& ItemNota,
                           const TValor& ItemPedido) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(std::string("select 1 from ") + L.TabelaItens + " I\n  join " + L.TabelaNota + " N on N.PK = I." +
               L.ColunaNota + "\n  join " + L.TabelaItemPedido + " IP on IP.PK = :ITEMPEDIDO\n  join " +
               L.TabelaPedido + " P on P.PK = IP." + L.ColunaPedido +
               "\nwhere I.PK = :ITEMNOTA and P.FK_EMPRESAS = N.FK_EMPRESAS");
  Q.Params().ParamByName("ITEMPEDIDO").SetValue(ItemPedido);
  Q.Params().ParamByName("ITEMNOTA").SetValue(ItemNota);
  Q.Open();
  const bool Da = !Q.Eof();
  Q.Close();
  return Da;
}

// The invoice items are never written here, and an entry names an order item
// of the invoice's company under the item it was sent with.
template <const TLadoEntrega& L>
void ConfereEntregas(const TDelta& Delta, TKvDataBase& Banco) {
  const int Pk = ColunaDoDelta(Delta.Campos, "PK");
  const int Entregas = ColunaDoDelta(Delta.Campos, "QEntregaPedido");
  for (const TLinhaDelta& Item : Delta.Linhas) {
    if (Item.Status != TUpdateStatus::usUnmodified)
      throw std::runtime_error("Os itens da nota fiscal não são alterados nesta tela.");
    if (Entregas < 0 || Pk < 0 || static_cast<size_t>(Pk) >= Item.Originais.size()) continue;
    const TFieldDefs& Campos = Delta.Campos[static_cast<size_t>(Entregas)].ChildDefs;
    const int ItemPedido = ColunaDoDelta(Campos, L.ColunaItemPedido);
    size_t Aninhado = 0;
    for (int C = 0; C < Entregas; ++C)
      if (::Aninhado(Delta.Campos[static_cast<size_t>(C)])) ++Aninhado;
    if (Aninhado >= Item.Aninhados.size() || ItemPedido < 0) continue;
    for (const TLinhaDelta& E : Item.Aninhados[Aninhado]) {
      if (E.Status != TUpdateStatus::usInserted && E.Status != TUpdateStatus::usModified) continue;
      const TValor& Pedido = E.Novos[static_cast<size_t>(ItemPedido)];
      if (Pedido.EhNulo()) continue;
      if (!PedidoDaEmpresaDaNota(Banco, L, Item.Originais[static_cast<size_t>(Pk)], Pedido))
        throw std::runtime_error("O ítem do pedido não é da empresa da nota fiscal.");
    }
  }
}

DefinicaoModulo ModuloEntregaRealizada(const TLadoEntrega& L, TConfereDelta Confere) {
  const std::string Nota = L.TabelaNota;
  return {
      .Classe = L.Classe,
      .Transacoes = {{L.Transacao}},
      .Atualizacoes = {{.Nome = "updItensNF", .Tabela = L.TabelaItens, .Mestres = {{L.ColunaNota, Nota}}},
                       {.Nome = "updEntregaPedido", .Tabela = L.TabelaEntrega}},
      .Queries = {{.Nome = "QItensNF",
                   .Sql = std::string("select I.PK, I.") + L.ColunaGrade + ", I." + L.ColunaNota +
                          ", I.CODITEM, I.DESCRICAOPRODUTO, I.QUANTIDADEITEM,\n"
                          "  G.CODIGOPRODUTO, U.CODIGOUNIDADE\n"
                          "from " + L.TabelaItens + " I\n"
                          "  left outer join GradeProduto G on G.PK = I." + L.ColunaGrade + "\n"
                          "  left outer join UnidadeMedida U on U.PK = I.FK_UNIDADEMEDIDA\n"
                          "where I." + L.ColunaNota + " = :iPkNF\norder by I.CODITEM, I.PK",
                   .Transacao = L.Transacao,
                   .Atualizacao = "updItensNF"},
                  // The key is read as an expression: a new entry takes its key from the database.
                  {.Nome = "QEntregaPedido",
                   .Sql = std::string("select cast(E.PK as integer) as PK, E.") + L.ColunaItemNota + ", E." +
                          L.ColunaItemPedido + ", E.QUANTIDADEENTREGUE, E.DATAENTREGA,\n"
                          "  IP." + L.ColunaPedido + ", IP.CODIGOITEM, " + L.ColunasPedido + "\n"
                          "from " + L.TabelaEntrega + " E\n"
                          "  left outer join " + L.TabelaItemPedido + " IP on IP.PK = E." + L.ColunaItemPedido + "\n"
                          "  left outer join " + L.TabelaPedido + " P on P.PK = IP." + L.ColunaPedido + "\n"
                          "where E." + L.ColunaItemNota + " = :PK\norder by E.PK",
                   .Transacao = L.Transacao,
                   .Atualizacao = "updEntregaPedido",
                   .Mestre = "QItensNF",
                   .FieldLink = L.ColunaItemNota},
                  {.Nome = "QMudaStatusPedidos",
                   .Sql = std::string("select IRESULT from ") + L.Procedimento + "(:CFK_PEDIDOS)",
                   .Transacao = L.Transacao}},
      .Provedores = {{.Nome = L.ProvedorItens,
                      .DataSet = "QItensNF",
                      .ConfereDelta = Confere,
                      .ChavesMestre = {{"iPkNF", Nota}}},
                     {.Nome = L.ProvedorStatus,
                      .DataSet = "QMudaStatusPedidos",
                      .ChavesMestre = {{.Param = "CFK_PEDIDOS", .Tabela = L.TabelaPedido, .Lista = true}}}},
  };
}

}  // namespace

extern const DefinicaoModulo DMManEntregaPedVendaRealizado =
    ModuloEntregaRealizada(EntregaVenda, ConfereEntregas<EntregaVenda>);
extern const DefinicaoModulo DMManEntregaPedCompraRealizado =
    ModuloEntregaRealizada(EntregaCompra, ConfereEntregas<EntregaCompra>);
