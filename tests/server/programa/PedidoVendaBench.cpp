// The sales order through the server on loopback: an order of 200 items,
// each with one delivery row, under two sellers with a commission row per
// item, read; every item and commission row changed and the order saved in
// one transaction with the per-item sellers' items linked again before the
// commit. The baseline only reads it.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// The inserts, the keys and the check after a read follow this count. Above 1000 the commission
// keys of the two sellers would collide: 1 * 1000 + 1001 equals 2 * 1000 + 1.
constexpr int ItensDoPedido = 200;

struct TPedidoGrande {
  TPedidoGrande() {
    std::vector<std::string> Comandos = {
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
        "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO)"
        " values (1, 1, 10, 1, current_date)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 1)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 1, 2)"};
    for (int I = 1; I <= ItensDoPedido; ++I) {
      const std::string N = std::to_string(I);
      Comandos.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
                         " VALORTOTAL, DESCRICAOPRODUTO) values (" + N + ", 1, " + N + ", 2, 10.5, 21, 'ITEM " + N + "')");
      Comandos.push_back("insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
                         " values (" + N + ", 1, 2)");
      for (int V = 1; V <= 2; ++V) {
        // The key joins seller and item: seller 2 with item 7 gives 2007, and Lista gains
        // "2007|7;", the commission row and the item it is to be linked to.
        const std::string Pk = std::to_string(V * 1000 + I);
        Comandos.push_back("insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA,"
                           " VALORCOMISSAO) values (" + Pk + ", " + std::to_string(V) + ", " + N + ", 0.21)");
        Lista += Pk + "|" + N + ";";
      }
    }
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, Comandos);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadPedidoVenda";
    Pedido.RemoteServer = &Sh;
    Pedido.ProviderName = "dspCadPedidoVenda";
    Pedido.FetchParams();
    Pedido.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
    Pedido.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
    Pedido.Params.ParamByName("iPkVendedor").Value = TValor::Inteiro32(0);
    Pedido.Params.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
    Ajusta.RemoteServer = &Sh;
    Ajusta.ProviderName = "dspAjustaItensVendedorPedido";
    Ajusta.FetchParams();
    Ajusta.Params.ParamByName("SLISTA").Value = TValor::Texto(Lista);
  }

  void Le() {
    // Reabre reads again with the parameters set in the constructor. The details are linked after
    // it, Vendedores before ItensVendedores, because the latter's column belongs to Vendedores.
    Pedido.Reabre();
    Itens.SetDataSetField(&Pedido.FieldByName("QItensPedido"));
    Vendedores.SetDataSetField(&Pedido.FieldByName("QVendedores"));
    ItensVendedores.SetDataSetField(&Vendedores.FieldByName("QItensVendedores"));
    // A short read throws, so a partial order is not timed as a whole one; the commission rows are
    // not counted here.
    if (Itens.RecordCount() != ItensDoPedido || Vendedores.RecordCount() != 2)
      throw std::runtime_error("o pedido não veio inteiro");
  }

  TServidorTeste Servidor;
  // Members are initialised in declaration order, so Servidor is built before Conecta runs, and
  // destroyed in reverse, so the datasets go before the connection they reach the server through.
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
  TKvClientDataSet Pedido, Itens, Vendedores, ItensVendedores, Ajusta;
  std::string Lista;
};

void BM_PedidoVenda_Base(benchmark::State& Estado) {
  // Built before the loop, so starting the server and inserting the rows stay out of the measured
  // time.
  TPedidoGrande P;
  for (auto _ : Estado) P.Le();
}

void BM_PedidoVenda(benchmark::State& Estado) {
  TPedidoGrande P;
  int Vez = 0;
  for (auto _ : Estado) {
    P.Le();
    const std::string Texto = "ALTERADO " + std::to_string(++Vez);
    P.Pedido.Edit();
    for (P.Itens.First(); !P.Itens.Eof(); P.Itens.Next()) {
      P.Itens.Edit();
      P.Itens.FieldByName("DESCRICAOPRODUTO").SetAsString(Texto);
      P.Itens.Post();
    }
    // Moving to a seller brings that seller's own 200 rows into ItensVendedores, so a pass changes
    // 400 commission rows besides the 200 items.
    for (P.Vendedores.First(); !P.Vendedores.Eof(); P.Vendedores.Next())
      for (P.ItensVendedores.First(); !P.ItensVendedores.Eof(); P.ItensVendedores.Next()) {
        P.ItensVendedores.Edit();
        // The value alternates so that a pass never writes what is already stored: the rows start
        // at 0.21, pass 1 writes 0.22, pass 2 writes 0.21 again.
        P.ItensVendedores.FieldByName("VALORCOMISSAO").SetAsString(Vez % 2 ? "0.22" : "0.21");
        P.ItensVendedores.Post();
      }
    P.Pedido.Post();
    // The order matters: Ajusta works on commission rows that the apply has just saved, and both
    // must come before the commit to be kept together.
    P.Pedido.IniciaTransacao();
    if (P.Pedido.ApplyUpdates(0) != 0) throw std::runtime_error("o pedido não foi gravado");
    P.Ajusta.Execute();
    P.Pedido.ConfirmaTransacao();
  }
}

}  // namespace

BENCHMARK(BM_PedidoVenda_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedidoVenda)->Unit(benchmark::kMillisecond);
