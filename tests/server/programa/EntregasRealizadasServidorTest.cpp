// The realised deliveries of outgoing and incoming invoices written over the
// protocol by a user of company 2 with both forms' rights: entries saved
// without a key under an invoice item take keys from the database and are
// read back with their order's columns; the status procedure run over the
// orders moves them to partly and then fully delivered; an entry naming
// another company's order item, a changed invoice item and another
// company's invoice are refused, nothing written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaEntregas = "Entrega1";

// What the two modules differ in.
struct TLadoEntregaTeste {
  const char *Modulo, *Form, *ProvedorItens, *ProvedorStatus, *ColunaNota, *ColunaItemNota, *ColunaItemPedido,
      *TabelaEntrega, *ColunaPedido, *NumeroPedido, *TabelaPedido;
};
const TLadoEntregaTeste LadosEntrega[] = {
    {"DMManEntregaPedVendaRealizado", "ManEntregaPedVendaRealizado", "dspItensNotaSaida", "dspStatusPedidoNotaSaida",
     "FK_NOTAFISCALSAIDA", "FK_ITENSNOTAFISCALSAIDA", "FK_ITENSPEDIDOVENDA", "ENTREGAPEDVENDAREALIZADO",
     "FK_PEDIDOVENDA", "NUMEROPEDIDOVENDA", "PEDIDOVENDA"},
    {"DMManEntregaPedCompraRealizado", "ManEntregaPedCompraRealizado", "dspItensNotaEntrada", "dspStatusPedido",
     "FK_NOTAFISCALENTRADA", "FK_ITENSNOTAENTRADA", "FK_ITENSPEDIDOCOMPRA", "ENTREGAPEDCOMPRAREALIZADO",
     "FK_PEDIDOCOMPRA", "CODIGOPEDIDO", "PEDIDOCOMPRA"},
};

// ENTREGAS (60) uses company 2 with every right on both forms. Orders 12
// (item 121 of 10 units) and 112 (item 1121 of 5) are company 2's, order 13
// (item 131) company 1's, all in situation 2 on a billing nature; invoice 30
// (item 301 of 10 units, product P1.01) is company 2's, invoice 31 company
// 1's; the same keys on the sales and the purchase side.
void CriaDocumentosEntregas(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  std::vector<std::string> Comandos = {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (60, 160, 'ENTREGAS', '" +
          HashSenhaUsuario(SenhaEntregas, 1000) + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (160, 2, 60, 'S')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (160, 2, 60)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 160 + PK, PK, 160, 'S', 'S', 'S', 'S', 'S' from FORMS"
      " where NOMEINTERNO in ('ManEntregaPedVendaRealizado', 'ManEntregaPedCompraRealizado')",
      "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FATURAMENTO) values (90, 2, 'S')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 'P1', 'PRODUTO', 2)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (11, 1, 'P1.01')",
      "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE) values (5, 2, 'UN')"};
  for (const auto& [Pk, Empresa, Item, Qtde] : std::vector<std::tuple<int, int, int, int>>{
           {12, 2, 121, 10}, {112, 2, 1121, 5}, {13, 1, 131, 10}}) {
    const std::string P = std::to_string(Pk), E = std::to_string(Empresa), I = std::to_string(Item),
                      Q = std::to_string(Qtde);
    Comandos.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO) values (" + P +
                       ", " + E + ", " + P + ", 2)");
    Comandos.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE,"
                       " FK_NATUREZAFISCAL) values (" + I + ", " + P + ", 1, 11, " + Q + ", 90)");
    Comandos.push_back("insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (" + P +
                       ", " + E + ", " + P + ", 2)");
    Comandos.push_back("insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                       " values (" + I + ", " + P + ", 1, 11, " + Q + ")");
  }
  for (const auto& [Pk, Empresa] : std::vector<std::pair<int, int>>{{30, 2}, {31, 1}}) {
    const std::string P = std::to_string(Pk), E = std::to_string(Empresa), I = std::to_string(Pk * 10 + 1);
    Comandos.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (" + P + ", " + E + ", " + P +
                       ")");
    Comandos.push_back("insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS,"
                       " DESCRICAOPRODUTO, QUANTIDADEITEM, FK_UNIDADEMEDIDA) values (" + I + ", " + P +
                       ", 1, 11, 'PRODUTO', 10, 5)");
    Comandos.push_back("insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (" + P + ", " + E + ", " +
                       P + ")");
    Comandos.push_back("insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO,"
                       " DESCRICAOPRODUTO, QUANTIDADEITEM, FK_UNIDADEMEDIDA) values (" + I + ", " + P +
                       ", 1, 11, 'PRODUTO', 10, 5)");
  }
  Executa(B.Banco, Comandos);
}

TFieldDef InteiroEntrega(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
TFieldDef QuantidadeEntrega(const char* Nome) {
  return {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18};
}

// An entry of an order item and quantity, new without a key.
struct TEntregaNova {
  int ItemPedido;
  const char* Quantidade;
};

// Entries inserted under the invoice item; Alterado: the invoice item sent
// as changed (its description).
std::string DeltaEntregas(const TLadoEntregaTeste& L, int Nota, int ItemNota, const std::vector<TEntregaNova>& Novas,
                          bool Alterado = false) {
  const TFieldDefs Colunas = {
      InteiroEntrega("PK"), InteiroEntrega(L.ColunaNota), {.Name = "DESCRICAOPRODUTO", .DataType = TFieldType::ftString,
                                                           .Size = 2048},
      {.Name = "QEntregaPedido",
       .DataType = TFieldType::ftDataSet,
       .ChildDefs = {InteiroEntrega("PK"), InteiroEntrega(L.ColunaItemNota), InteiroEntrega(L.ColunaItemPedido),
                     QuantidadeEntrega("QUANTIDADEENTREGUE")}}};
  std::vector<TLinhaDelta> Entregas;
  int Id = 2;
  for (const TEntregaNova& E : Novas)
    Entregas.push_back({.Id = Id++,
                        .Status = TUpdateStatus::usInserted,
                        .Novos = {TValor(), TValor::Inteiro32(ItemNota), TValor::Inteiro32(E.ItemPedido),
                                  TValor::Decimal(TDecimal::DeTexto(E.Quantidade))}});
  TLinhaDelta Item{.Id = 1,
                   .Status = Alterado ? TUpdateStatus::usModified : TUpdateStatus::usUnmodified,
                   .Originais = {TValor::Inteiro32(ItemNota), TValor::Inteiro32(Nota), TValor::Texto("PRODUTO"),
                                 TValor()},
                   .Aninhados = {Entregas}};
  if (Alterado)
    Item.Novos = {TValor::Inteiro32(ItemNota), TValor::Inteiro32(Nota), TValor::Texto("OUTRO"), TValor()};
  return CodificaDelta({Colunas, {Item}});
}

class EntregasRealizadasServidor : public ::testing::Test {
protected:
  void SetUp() override {
    CriaDocumentosEntregas(Servidor);
    ASSERT_TRUE(Conexao->Login("ENTREGAS", SenhaEntregas));
  }
  std::unique_ptr<TKvSharedConnection> Modulo(const TLadoEntregaTeste& L) {
    auto M = std::make_unique<TKvSharedConnection>();
    M->ParentConnection = Conexao.get();
    M->ChildName = L.Modulo;
    return M;
  }
  std::string Grava(const TLadoEntregaTeste& L, const std::string& Delta) {
    try {
      const std::vector<TErroAplicacao> Erros = Modulo(L)->AS_ApplyUpdates(L.ProvedorItens, Delta, 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  // The invoice's items read through the module, each with its entries.
  std::vector<std::string> Lido(const TLadoEntregaTeste& L, int Nota) {
    TParams P;
    P.CreateParam(TFieldType::ftInteger, "iPkNF").Value = TValor::Inteiro32(Nota);
    TKvClientDataSet Itens, Entregas;
    Itens.SetData(DecodificaPacote(Modulo(L)->AS_GetRecords(L.ProvedorItens, -1, false, "", P)));
    Entregas.SetDataSetField(&Itens.FieldByName("QEntregaPedido"));
    std::vector<std::string> R;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
      R.push_back("I " + Itens.FieldByName("PK").AsString() + " " + Itens.FieldByName("CODITEM").AsString() + " " +
                  Itens.FieldByName("CODIGOPRODUTO").AsString() + " " + Itens.FieldByName("CODIGOUNIDADE").AsString() +
                  " " + Itens.FieldByName("QUANTIDADEITEM").AsString());
      for (Entregas.First(); !Entregas.Eof(); Entregas.Next())
        R.push_back(std::string("E ") + (Entregas.FieldByName("PK").IsNull() ? "sem chave" : "com chave") + " " +
                    Entregas.FieldByName(L.ColunaItemPedido).AsString() + " " +
                    Entregas.FieldByName(L.ColunaPedido).AsString() + " " +
                    Entregas.FieldByName(L.NumeroPedido).AsString() + " " +
                    Entregas.FieldByName("CODIGOITEM").AsString() + " " +
                    Entregas.FieldByName("QUANTIDADEENTREGUE").AsString());
    }
    return R;
  }
  void MudaStatus(const TLadoEntregaTeste& L, const std::string& Pedidos) {
    TParams P;
    P.CreateParam(TFieldType::ftMemo, "CFK_PEDIDOS").Value = TValor::Texto(Pedidos);
    Modulo(L)->AS_GetRecords(L.ProvedorStatus, -1, false, "", P);
  }
  TLinhas Situacoes(const TLadoEntregaTeste& L) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, std::string("select PK, FK_SITUACAOPEDIDO from ") + L.TabelaPedido + " order by PK");
  }
  TLinhas Gravadas(const TLadoEntregaTeste& L) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, std::string("select ") + L.ColunaItemNota + ", " + L.ColunaItemPedido +
                               ", QUANTIDADEENTREGUE from " + L.TabelaEntrega + " order by PK");
  }
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
};

// The item of 10 units delivered by 6 of order 12 and 4 of order 112: order
// 12 partly delivered (6 "Faturado Parcial"), order 112 fully (4 of 5 is
// partial too); 4 more of order 12 and of order 112's 1 left deliver both
// fully (5 "Faturado").
TEST_F(EntregasRealizadasServidor, EntregasGravamComChaveEOsPedidosMudamDeSituacao) {
  for (const TLadoEntregaTeste& L : LadosEntrega) {
    SCOPED_TRACE(L.Modulo);
    EXPECT_EQ(Grava(L, DeltaEntregas(L, 30, 301, {{121, "6"}, {1121, "4"}})), "");
    EXPECT_EQ(Lido(L, 30), (std::vector<std::string>{"I 301 1 P1.01 UN 10", "E com chave 121 12 12 1 6",
                                                      "E com chave 1121 112 112 1 4"}));
    MudaStatus(L, "12;112;");
    EXPECT_EQ(Situacoes(L), (TLinhas{{"12", "6"}, {"13", "2"}, {"112", "6"}}));
    EXPECT_EQ(Grava(L, DeltaEntregas(L, 30, 301, {{121, "4"}, {1121, "1"}})), "");
    MudaStatus(L, "12;112;");
    EXPECT_EQ(Situacoes(L), (TLinhas{{"12", "5"}, {"13", "2"}, {"112", "5"}}));
  }
}

TEST_F(EntregasRealizadasServidor, EntregaDeOutraEmpresaOuItemAlteradoSaoRecusados) {
  for (const TLadoEntregaTeste& L : LadosEntrega) {
    SCOPED_TRACE(L.Modulo);
    EXPECT_EQ(Grava(L, DeltaEntregas(L, 30, 301, {{121, "6"}, {131, "4"}})),
              "O ítem do pedido não é da empresa da nota fiscal.");
    EXPECT_EQ(Grava(L, DeltaEntregas(L, 30, 301, {{121, "6"}}, true)),
              "Os itens da nota fiscal não são alterados nesta tela.");
    EXPECT_EQ(Grava(L, DeltaEntregas(L, 31, 311, {{131, "6"}})), MensagemAcessoNegadoEmpresa("1"));
    EXPECT_EQ(Gravadas(L), TLinhas{});
    EXPECT_ANY_THROW(Lido(L, 31));
    MudaStatus(L, "12;");
    EXPECT_ANY_THROW(MudaStatus(L, "13;"));
    EXPECT_EQ(Situacoes(L), (TLinhas{{"12", "2"}, {"13", "2"}, {"112", "2"}}));
  }
}

}  // namespace
