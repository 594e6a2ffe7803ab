// The purchase order modules over the protocol, as a user of company 2
// alone with the rights of the order form and of the situation change: the
// order with its items, delivery rows and payment plan saved in one apply
// with its advance title made in the save's transaction (and gone with a
// save rolled back); company 1's order neither read, written, copied nor
// changed; a requisition linked only to an item of its company's order;
// the situation change writes the situation alone and never
// creates an order; without the form's right the modules do not open.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Delta.h"
#include "platform/data/Field.h"
#include "platform/net/SocketConnection.h"
#include "server/core/SessaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaCompras = "Compras12";

// COMPRAS2 (60) may use system 2 and company 2, with every right on the
// purchase order form and the situation change; SEMCOMPRAS (61) company 2
// and no form. Supplier 10; order 701 of company 1 and 702 of company 2,
// each with one item; requisitions 90 of company 2 and 91 of company 1.
std::vector<std::string> CadastrosPedidoCompra() {
  return {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (60, 160, 'COMPRAS2', '" +
          HashSenhaUsuario(SenhaCompras, 1000) + "', 'N')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (61, 161, 'SEMCOMPRAS', '" +
          HashSenhaUsuario(SenhaCompras, 1000) + "', 'N')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (160, 2, 60, 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (161, 2, 61, 'S')",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (160, 2, 60)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (161, 2, 61)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 160 + PK, PK, 160, 'S', 'S', 'S', 'S', 'S' from FORMS"
      " where NOMEINTERNO in ('CadPedidoCompra', 'MudaStatusPedidoCompra')",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
      "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
      " values (701, 1, 10, 1, 1, 10.00)",
      "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
      " DATAEMISSAO) values (702, 2, 10, 1, 1, 20.00, '2026-03-02')",
      "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
      " values (7011, 701, 1, 'Da matriz', 1)",
      "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
      " values (7021, 702, 1, 'Da filial', 2)",
      "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO) values (90, 2, 1)",
      "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO) values (91, 1, 1)",
  };
}

TFieldDef InteiroCompra(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
TFieldDef TextoCompra(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftString, .Size = 300}; }

std::string ErroDoPedido(const std::function<void()>& Pedido) {
  try {
    Pedido();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

class PedidoCompraServidor : public ::testing::Test {
protected:
  void SetUp() override {
    {
      TBancoTeste B(Servidor.Arquivo());
      Executa(B.Banco, CadastrosPedidoCompra());
    }
    ASSERT_TRUE(Conexao->Login("COMPRAS2", SenhaCompras));
    Pedidos.ParentConnection = Conexao.get();
    Pedidos.ChildName = "DMCadPedidoCompra";
    Status.ParentConnection = Conexao.get();
    Status.ChildName = "DMMudaStatusPedidoCompra";
  }
  std::unique_ptr<TKvClientDataSet> Provedor(TKvSharedConnection& Modulo, const std::string& Nome,
                                             const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Nome;
    D->FetchParams();
    for (const auto& [Parametro, Valor] : Valores) D->Params.ParamByName(Parametro).Value = Valor;
    return D;
  }
  TLinhas Gravado(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  // A new order 800 of company 2 with one item of two delivery rows (one
  // sent without a key) and a plan of 100.00 in two advance installments,
  // typed on the nest as the form does.
  std::unique_ptr<TKvClientDataSet> DigitaPedido() {
    auto P = Provedor(Pedidos, "dspCadPedidoCompra", {{"Pk", I(800)}, {"FK_Empresas", I(2)}});
    P->Abre();
    Itens = std::make_unique<TKvClientDataSet>();
    Itens->SetDataSetField(&P->FieldByName("QItensPedido"));
    Entregas = std::make_unique<TKvClientDataSet>();
    Entregas->SetDataSetField(&Itens->FieldByName("QPrazoEntrega"));
    Titulo = std::make_unique<TKvClientDataSet>();
    Titulo->SetDataSetField(&P->FieldByName("QTituloPedido"));
    Parcelas = std::make_unique<TKvClientDataSet>();
    Parcelas->SetDataSetField(&Titulo->FieldByName("QParcelasPedido"));
    P->Append();
    P->FieldByName("PK").SetAsInteger(800);
    P->FieldByName("FK_EMPRESAS").SetAsInteger(2);
    P->FieldByName("FK_ENTIDADES").SetAsInteger(10);
    P->FieldByName("CODIGOPEDIDO").SetAsInteger(55);
    P->FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(1);
    P->FieldByName("DATAEMISSAO").SetValue(Data(2026, 3, 10));
    P->FieldByName("TOTALLIQUIDO").SetAsString("100.00");
    Itens->Append();
    Itens->FieldByName("PK").SetAsInteger(8001);
    Itens->FieldByName("CODIGOITEM").SetAsInteger(1);
    Itens->FieldByName("DESCRICAOPRODUTO").SetAsString("Parafuso");
    Itens->FieldByName("QUANTIDADE").SetAsString("3");
    Itens->FieldByName("VALORTOTAL").SetAsString("100.00");
    for (int Codigo : {1, 2}) {
      Entregas->Append();
      if (Codigo == 1) Entregas->FieldByName("PK").SetAsInteger(80011);
      Entregas->FieldByName("CODIGOENTREGA").SetAsInteger(Codigo);
      Entregas->FieldByName("QUANTIDADEPREVISTA").SetAsString(Codigo == 1 ? "1" : "2");
      Entregas->FieldByName("DATAPREVISTA").SetValue(Data(2026, 3, 10 + Codigo));
      Entregas->Post();
    }
    Itens->Post();
    Titulo->Append();
    Titulo->FieldByName("PK").SetAsInteger(8100);
    Titulo->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(11);
    Titulo->FieldByName("NUMEROPARCELAS").SetAsInteger(2);
    Titulo->FieldByName("VALORTOTAL").SetAsString("100.00");
    for (int N : {1, 2}) {
      Parcelas->Append();
      Parcelas->FieldByName("PK").SetAsInteger(8100 + N);
      Parcelas->FieldByName("NUMEROPARCELA").SetAsInteger(N);
      Parcelas->FieldByName("QTDEDIASPARCELA").SetAsInteger(30 * (N - 1));
      Parcelas->FieldByName("VALOR").SetAsString(N == 1 ? "33.33" : "66.67");
      Parcelas->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(11);
      Parcelas->Post();
    }
    Titulo->Post();
    P->Post();
    return P;
  }
  void GeraFinanceiro(int Pedido) {
    auto F = Provedor(Pedidos, "dspFinanceiroPeloPedido", {{"IFK_PedidoCompra", I(Pedido)}});
    F->Abre();
    if (!F->FieldByName("CRESULT").AsString().empty()) throw std::runtime_error(F->FieldByName("CRESULT").AsString());
  }

  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Pedidos, Status;
  std::unique_ptr<TKvClientDataSet> Itens, Entregas, Titulo, Parcelas;
};

const char* const TituloDoPedido800 =
    "select T.PAGARRECEBER, T.FK_EMPRESAS, T.FK_ENTIDADES, T.VALORTOTAL, P.NUMERODAPARCELA, P.DATAVENCIMENTO,"
    " P.VALORPARCELA from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
    " where T.FK_PEDIDOCOMPRA = 800 order by P.NUMERODAPARCELA";

TEST_F(PedidoCompraServidor, PedidoGravadoComSeuTituloDeAntecipacaoNaMesmaTransacao) {
  // A save whose last step fails leaves neither the order nor its title.
  auto P = DigitaPedido();
  EXPECT_THROW(P->GravaComTransacao({}, [&] {
    GeraFinanceiro(800);
    throw std::runtime_error("falhou o passo seguinte");
  }), std::exception);
  EXPECT_EQ(Gravado("select count(*) from PEDIDOCOMPRA where PK = 800"), (TLinhas{{"0"}}));
  EXPECT_EQ(Gravado(TituloDoPedido800), TLinhas{});

  P = DigitaPedido();
  EXPECT_TRUE(P->GravaComTransacao({}, [&] { GeraFinanceiro(800); }));
  EXPECT_EQ(Gravado("select I.PK, E.CODIGOENTREGA, E.QUANTIDADEPREVISTA, E.PK is not null from ITENSPEDIDOCOMPRA I"
                    " join ENTREGAPEDIDOCOMPRA E on E.FK_ITENSPEDIDOCOMPRA = I.PK where I.FK_PEDIDOCOMPRA = 800"
                    " order by E.CODIGOENTREGA"),
            (TLinhas{{"8001", "1", "1.000000", "True"}, {"8001", "2", "2.000000", "True"}}));
  EXPECT_EQ(Gravado(TituloDoPedido800), (TLinhas{{"P", "2", "10", "100.00", "1", "10/03/2026", "33.33"},
                                                 {"P", "2", "10", "100.00", "2", "09/04/2026", "66.67"}}));
}

// Company 1's order is not read, copied, run, changed in its situation nor
// written by a delta naming it by its key.
TEST_F(PedidoCompraServidor, PedidoDeOutraEmpresaRecusado) {
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  EXPECT_EQ(ErroDoPedido([&] { Provedor(Pedidos, "dspCadPedidoCompra", {{"Pk", I(701)}, {"FK_Empresas", I(1)}})->Abre(); }),
            Empresa1);
  EXPECT_EQ(ErroDoPedido([&] { Provedor(Pedidos, "dspDuplicaPedido", {{"iPkPedidoOrigem", I(701)}})->Abre(); }),
            Empresa1);
  EXPECT_EQ(ErroDoPedido([&] { Provedor(Pedidos, "dspFinanceiroPeloPedido", {{"IFK_PedidoCompra", I(701)}})->Abre(); }),
            Empresa1);
  EXPECT_EQ(ErroDoPedido([&] { Provedor(Status, "dspMudaStatusPedidoCompra", {{"FK_PEDIDOCOMPRA", I(701)}})->Abre(); }),
            Empresa1);
  const TFieldDefs Colunas = {InteiroCompra("PK"), InteiroCompra("FK_SITUACAOPEDIDO")};
  const std::string Cancela = CodificaDelta(
      {Colunas,
       {{.Id = 1, .Status = TUpdateStatus::usModified, .Originais = {I(701), I(1)}, .Novos = {I(701), I(3)}}}});
  EXPECT_EQ(ErroDoPedido([&] { Pedidos.AS_ApplyUpdates("dspCadPedidoCompra", Cancela, 0); }), Empresa1);
  EXPECT_EQ(ErroDoPedido([&] { Status.AS_ApplyUpdates("dspMudaStatusPedidoCompra", Cancela, 0); }), Empresa1);
  EXPECT_EQ(Gravado("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 701"), (TLinhas{{"1"}}));
}

// A requisition is linked only to an item of an order of its own company,
// and the order's provider neither creates nor removes requisitions.
TEST_F(PedidoCompraServidor, RequisicaoSoLigadaAoItemDaSuaEmpresa) {
  const TFieldDefs Colunas = {InteiroCompra("PK"), InteiroCompra("FK_ITENSPEDIDOCOMPRA")};
  auto Liga = [&](int Requisicao, const TValor& Item) {
    return CodificaDelta({Colunas,
                          {{.Id = 1,
                            .Status = TUpdateStatus::usModified,
                            .Originais = {I(Requisicao), TValor()},
                            .Novos = {I(Requisicao), Item}}}});
  };
  const struct {
    const char* Caso;
    std::string Delta;
    std::string Erro;
  } Casos[] = {
      {"a própria requisição ao item da empresa 1", Liga(90, I(7011)),
       "A requisição somente é ligada a um item de pedido de compra da sua empresa."},
      {"a requisição da empresa 1 ao próprio item", Liga(91, I(7021)),
       "A requisição somente é ligada a um item de pedido de compra da sua empresa."},
      {"a requisição da empresa 1 desligada", Liga(91, TValor()), MensagemAcessoNegadoEmpresa("1")},
      {"uma requisição nova",
       CodificaDelta({Colunas, {{.Id = 1, .Status = TUpdateStatus::usInserted, .Novos = {I(92), I(7021)}}}}),
       "O pedido de compra somente liga requisições existentes aos seus itens."},
      {"a própria requisição ao próprio item", Liga(90, I(7021)), ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ErroDoPedido([&] { EXPECT_TRUE(Pedidos.AS_ApplyUpdates("dspRequisicaoCompra", C.Delta, 0).empty()); }),
              C.Erro);
  }
  EXPECT_EQ(Gravado("select PK, coalesce(FK_ITENSPEDIDOCOMPRA, 0) from REQUISICAOCOMPRA order by PK"),
            (TLinhas{{"90", "7021"}, {"91", "0"}}));
}

// The situation change stores the situation alone, and an inserted row
// refuses the delta.
TEST_F(PedidoCompraServidor, MudancaDeSituacaoSoGravaASituacao) {
  auto S = Provedor(Status, "dspMudaStatusPedidoCompra", {{"FK_PEDIDOCOMPRA", I(702)}});
  S->Abre();
  ASSERT_EQ(S->FieldByName("SITUACAOPEDIDO").AsString(), "Em Aberto");
  S->Edit();
  S->FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(3);
  S->FieldByName("TOTALLIQUIDO").SetAsString("999.00");
  S->FieldByName("DATAEMISSAO").SetValue(Data(2020, 1, 1));
  S->Post();
  EXPECT_EQ(S->ApplyUpdates(0), 0);
  EXPECT_EQ(Gravado("select FK_SITUACAOPEDIDO, TOTALLIQUIDO, DATAEMISSAO from PEDIDOCOMPRA where PK = 702"),
            (TLinhas{{"3", "20.00", "02/03/2026"}}));

  const TFieldDefs Colunas = {InteiroCompra("PK"), InteiroCompra("FK_SITUACAOPEDIDO"), TextoCompra("SITUACAOPEDIDO")};
  const std::string Novo = CodificaDelta(
      {Colunas, {{.Id = 1, .Status = TUpdateStatus::usInserted, .Novos = {I(703), I(1), T("Em Aberto")}}}});
  EXPECT_EQ(ErroDoPedido([&] { Status.AS_ApplyUpdates("dspMudaStatusPedidoCompra", Novo, 0); }),
            "A mudança de situação não inclui pedidos de compra.");
  EXPECT_EQ(Gravado("select count(*) from PEDIDOCOMPRA where PK = 703"), (TLinhas{{"0"}}));
}

// A user of the company without the forms' rights opens neither module.
TEST_F(PedidoCompraServidor, SemDireitoAoFormOsModulosNaoAbrem) {
  auto Outra = Servidor.Conecta();
  ASSERT_TRUE(Outra->Login("SEMCOMPRAS", SenhaCompras));
  for (const char* Modulo : {"DMCadPedidoCompra", "DMMudaStatusPedidoCompra"}) {
    SCOPED_TRACE(Modulo);
    TKvSharedConnection M;
    M.ParentConnection = Outra.get();
    M.ChildName = Modulo;
    EXPECT_NE(ErroDoPedido([&] { Provedor(M, std::string(Modulo) == "DMCadPedidoCompra" ? "dspCadPedidoCompra"
                                                                                        : "dspMudaStatusPedidoCompra",
                                          {})->Abre(); }),
              "");
  }
}

}  // namespace
