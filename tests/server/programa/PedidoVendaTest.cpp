// The sales order over the protocol: the whole nest saved in one apply and
// read back exactly, the keys the database gives the rows sent without one,
// the save's follow-up procedures in the same transaction (and all of it
// undone when one refuses), and the order deleted with every detail row.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Customer 10, seller 1, grid product 1 with attribute 1 and serial number
// 1, user field 1, quotation 1 (situation 2) with item 1 of 2.5.
const std::vector<std::string> CadastrosDoPedido = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
    "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 'TAMANHO', 'TAM')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'GRANDE')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 'NS-1')",
    "insert into CAMPOSMD (PK, CAMPO, NOMECAMPO) values (1, 'COR', 'Cor')",
    "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_SITUACAOORCAMENTO) values (1, 1, 77, 2)",
    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (1, 1, 1, 1, 2.5)",
};

// Every level of the nest: the level it hangs from (empty: the order), the
// key the client gives (0: none, the database's), and the values typed.
struct TNivel {
  const char* Query;
  const char* Mestre;
  int Pk;
  std::map<std::string, std::string> Valores;
};
const std::vector<TNivel> Niveis = {
    {"QItensPedido", "", 200,
     {{"CODIGOITEM", "1"}, {"FK_GRADEPRODUTOS", "1"}, {"QUANTIDADE", "3.123456"}, {"VALORUNITARIO", "10.654321"},
      {"VALORUNITARIOBRUTO", "10.987654"}, {"VALORTOTAL", "33.27"}, {"DESCONTOPERCENTUAL", "1.2345"},
      {"PESOLIQUIDO", "1.234"}, {"ALIQUOTAICMS", "18.00"}, {"DESCRICAOPRODUTO", "PARAFUSO SEXTAVADO"}}},
    {"QEntregaPedido", "QItensPedido", 0,
     {{"CODIGOENTREGA", "1"}, {"QUANTIDADEPREVISTA", "3.123456"}, {"ENTREGACONFIRMADA", "N"}}},
    {"QItensOrcamento", "QItensPedido", 0, {{"FK_ITENSORCAMENTO", "1"}, {"QUANTIDADE", "2.500000"}}},
    {"QItensPorGrade", "QItensPedido", 0, {{"FK_ATRIBUTOSTIPOGRADE", "1"}, {"QUANTIDADE", "1.000001"}}},
    {"QMovtoNumeroSerie", "QItensPedido", 0, {{"FK_NUMEROSERIEPRODUTO", "1"}, {"FK_EMPRESAS", "1"}}},
    {"QMD_ItensPedidoVenda", "QItensPedido", 0, {{"FK_CAMPOSMD", "1"}, {"CARACTER", "AZUL"}}},
    {"QDesmembroItens", "QItensPedido", 0,
     {{"FK_GRADEPRODUTO", "1"}, {"PERCENTUAL", "50.25"}, {"VALORUNITARIO", "5.123456"}, {"VALORTOTAL", "16.64"}}},
    {"QVendedores", "", 300, {{"FK_VENDEDOR", "1"}, {"PERCENTUALCOMISSAO", "3.1416"}, {"VALORCOMISSAO", "1.05"}}},
    {"QItensVendedores", "QVendedores", 400,
     {{"BASECOMISSAO", "33.27"}, {"PERCENTUALCOMISSAO", "3.1416"}, {"VALORCOMISSAO", "1.05"}}},
    {"QTituloPedido", "", 500,
     {{"FK_TIPOPAGAMENTORECEBIMENTO", "6"}, {"NUMEROPARCELAS", "2"}, {"VALORTOTAL", "100.00"},
      {"PARCELASAPARTIRPEDIDO", "S"}, {"TROCOPARA", "0.00"}}},
    {"QParcelasPedido", "QTituloPedido", 600,
     {{"NUMEROPARCELA", "1"}, {"QTDEDIASPARCELA", "30"}, {"VALOR", "33.33"}, {"FK_TIPOPAGAMENTORECEBIMENTO", "6"}}},
    {"QMD_PedidoVenda", "", 0, {{"MATERIAPRIMA", "ACO"}, {"COMPONENTES", "PORCA E ARRUELA"}}},
};

// The order's columns typed: money to 2 decimals, weights to 3,
// percentages to 4.
const std::map<std::string, std::string> Cabecalho = {
    {"PK", "100"},          {"NUMEROPEDIDOVENDA", "900"},   {"FK_EMPRESAS", "1"},           {"FK_ENTIDADES", "10"},
    {"FK_ORCAMENTO", "1"},  {"FK_SITUACAOPEDIDO", "1"},     {"TOTALBRUTO", "1234.57"},      {"PESOBRUTO", "12.345"},
    {"DESCONTOPERCENTUAL", "2.1234"}, {"VALORFRETE", "10.10"}, {"OBSERVACAO", "ENTREGAR PELA MANHA"},
};

// The detail tables of the order, each with the condition of its rows.
const char* const TabelasDoPedido[] = {
    "ITENSPEDIDOVENDA",        "ENTREGAPEDIDOVENDA",  "ITENSORCAMITENSPEDVENDA", "ITENSPEDIDOVENDAPORGRADE",
    "MOVTONUMEROSERIEPRODUTO", "MD_ITENSPEDIDOVENDA", "DESMEMBROITENSPEDVENDA",  "VENDEDORPEDIDOVENDA",
    "ITENSVENDEDORPEDIDO",     "DEFINICAOTITULOPEDIDO", "DEFINICAOPARCELASPEDIDO", "MD_PEDIDOVENDA",
};

class PedidoVendaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastrosDoPedido);
    EntraComoAdministrador(*Conexao);
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMCadPedidoVenda";
  }

  std::unique_ptr<TKvClientDataSet> Provedor(const std::string& Nome, const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Nome;
    D->FetchParams();
    for (const auto& [Parametro, Valor] : Valores) D->Params.ParamByName(Parametro).Value = Valor;
    return D;
  }
  // The nest of order Pk of company 1, with every level.
  void AbrePedido(int Pk) {
    Detalhes.clear();
    Pedido = Provedor("dspCadPedidoVenda", {{"Pk", TValor::Inteiro32(Pk)}, {"FK_Empresas", TValor::Inteiro32(1)},
                                            {"iPkVendedor", TValor::Inteiro32(0)}, {"iUltimosDias", TValor::Inteiro32(0)}});
    Pedido->Abre();
    for (const TNivel& N : Niveis) {
      auto& D = Detalhes[N.Query];
      D = std::make_unique<TKvClientDataSet>();
      TClientDataSet& Mestre = *N.Mestre ? static_cast<TClientDataSet&>(*Detalhes[N.Mestre]) : *Pedido;
      D->SetDataSetField(&Mestre.FieldByName(N.Query));
    }
  }
  // The order with a row at every level, as the form types it; the per-item
  // seller row names its item on the client.
  void DigitaPedido() {
    AbrePedido(100);
    Pedido->Append();
    for (const auto& [Campo, Texto] : Cabecalho) Pedido->FieldByName(Campo).SetAsString(Texto);
    Pedido->FieldByName("DATAEMISSAO").SetValue(TValor::Data(EncodeDate(2026, 3, 10)));
    for (const TNivel& N : Niveis) {
      TKvClientDataSet& D = *Detalhes[N.Query];
      D.Append();
      if (N.Pk) D.FieldByName("PK").SetAsInteger(N.Pk);
      for (const auto& [Campo, Texto] : N.Valores) D.FieldByName(Campo).SetAsString(Texto);
      if (N.Query == std::string("QItensVendedores")) D.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(200);
      D.Post();
      for (const auto& [Campo, Texto] : N.Valores) Digitado[N.Query][Campo] = D.FieldByName(Campo).AsString();
    }
    Pedido->Post();
    for (const auto& [Campo, Texto] : Cabecalho) Digitado[""][Campo] = Pedido->FieldByName(Campo).AsString();
  }
  // The save's follow-ups after the apply, in its transaction.
  void Seguimentos(const std::string& Lista) {
    auto Financeiro = Provedor("dspFinanceiroPeloPedido", {{"IFK_PedidoVenda", TValor::Inteiro32(100)}});
    Financeiro->Abre();
    auto Ajusta = Provedor("dspAjustaItensVendedorPedido", {{"SLISTA", TValor::Texto(Lista)}});
    Ajusta->Execute();
    auto Orcamento = Provedor("dspMudaStatusOrcamento", {{"IFK_ORCAMENTO", TValor::Inteiro32(1)}});
    Orcamento->Execute();
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }
  int Quantos(const char* Tabela) { return std::stoi(Valor(std::string("select count(*) from ") + Tabela)); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
  std::unique_ptr<TKvClientDataSet> Pedido;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
  // What each typed field shows, by level ("": the order) and field.
  std::map<std::string, std::map<std::string, std::string>> Digitado;
};

}  // namespace

TEST_F(PedidoVendaServidor, PacoteGravadoNumaSoAplicacaoELidoIgual) {
  DigitaPedido();
  ASSERT_TRUE(Pedido->GravaComTransacao());

  // Stored exactly, each at its scale; the rows sent without a key have one.
  EXPECT_EQ(Linhas(Banco.Banco, "select TOTALBRUTO, PESOBRUTO, DESCONTOPERCENTUAL, VALORFRETE from PEDIDOVENDA"),
            (TLinhas{{"1234.57", "12.345", "2.1234", "10.10"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select QUANTIDADE, VALORUNITARIO, VALORTOTAL, PESOLIQUIDO from ITENSPEDIDOVENDA"),
            (TLinhas{{"3.123456", "10.654321", "33.27", "1.234"}}));
  for (const char* Tabela : TabelasDoPedido) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Valor(std::string("select count(*) || ' ' || count(PK) from ") + Tabela), "1 1");
  }
  // The per-item seller row reaches the database without its item.
  EXPECT_EQ(Valor("select coalesce(FK_ITENSPEDIDOVENDA, 0) from ITENSVENDEDORPEDIDO"), "0");

  AbrePedido(100);
  ASSERT_EQ(Pedido->RecordCount(), 1);
  for (const auto& [Campo, Texto] : Cabecalho) EXPECT_EQ(Pedido->FieldByName(Campo).AsString(), Digitado[""][Campo]);
  for (const TNivel& N : Niveis) {
    SCOPED_TRACE(N.Query);
    TKvClientDataSet& D = *Detalhes[N.Query];
    ASSERT_EQ(D.RecordCount(), 1);
    EXPECT_FALSE(D.FieldByName("PK").IsNull());
    if (N.Pk) {
      EXPECT_EQ(D.FieldByName("PK").AsInteger(), N.Pk);
    }
    for (const auto& [Campo, Texto] : N.Valores) EXPECT_EQ(D.FieldByName(Campo).AsString(), Digitado[N.Query][Campo]);
  }
  EXPECT_EQ(Detalhes["QVendedores"]->FieldByName("NOMEVENDEDOR").AsString(), "ANA");
  EXPECT_EQ(Detalhes["QItensPorGrade"]->FieldByName("DESCRICAOATRIBUTO").AsString(), "GRANDE");
  EXPECT_EQ(Detalhes["QItensPorGrade"]->FieldByName("DESCRICAOTIPOGRADE").AsString(), "TAM");
  EXPECT_EQ(Detalhes["QMovtoNumeroSerie"]->FieldByName("NUMEROSERIE").AsString(), "NS-1");
  EXPECT_EQ(Detalhes["QDesmembroItens"]->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(Detalhes["QItensPedido"]->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(Pedido->FieldByName("NUMEROORCAMENTO").AsString(), "77");
  EXPECT_EQ(Pedido->FieldByName("NOMEENTIDADE").AsString(), "CLIENTE");
}

// The save as the order form runs it: the apply, then the title, the
// per-item sellers' items and the quotation's situation, one commit. A
// later save refused by the title's movement leaves everything as it was;
// the deletion takes the order's every row, its title among them.
TEST_F(PedidoVendaServidor, SeguimentosNaTransacaoDaGravacaoEExclusao) {
  Executa(Banco.Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FINANCEIROPELOPEDIDO)"
                        " values (1, 1, 'S') matching (FK_EMPRESAS)"});
  DigitaPedido();
  Pedido->IniciaTransacao();
  ASSERT_EQ(Pedido->ApplyUpdates(0), 0);
  Seguimentos("400|200;");
  Pedido->ConfirmaTransacao();
  const auto Gravado = [&] {
    return Linhas(Banco.Banco,
                  "select P.OBSERVACAO, (select FK_ITENSPEDIDOVENDA from ITENSVENDEDORPEDIDO),"
                  " (select QUANTIDADE from ITENSORCAMITENSPEDVENDA), (select FK_SITUACAOORCAMENTO from ORCAMENTO),"
                  " (select list(VALORTOTAL) from TITULOPAGARRECEBER where FK_PEDIDOVENDA = P.PK),"
                  " (select list(DOCUMENTOPARCELA) from PARCPAGARRECEBER)"
                  " from PEDIDOVENDA P");
  };
  const TLinhas Primeiro = {{"ENTREGAR PELA MANHA", "200", "2.500000", "5", "33.33", "900/1"}};
  EXPECT_EQ(Gravado(), Primeiro);

  Executa(Banco.Banco, {"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                        " select PK, 10, current_date from PARCPAGARRECEBER"});
  AbrePedido(100);
  Pedido->Edit();
  Pedido->FieldByName("OBSERVACAO").SetAsString("ALTERADO");
  Pedido->Post();
  TKvClientDataSet& Ligacao = *Detalhes["QItensOrcamento"];
  Ligacao.Edit();
  Ligacao.FieldByName("QUANTIDADE").SetAsString("1");
  Ligacao.Post();
  Pedido->IniciaTransacao();
  ASSERT_EQ(Pedido->ApplyUpdates(0), 0);
  try {
    Seguimentos("400|200;");
    ADD_FAILURE() << "o título movimentado não recusou";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("Pedido já possui títulos com movimentação financeira."), std::string::npos)
        << E.what();
  }
  Pedido->DesfazTransacao();
  EXPECT_EQ(Gravado(), Primeiro);

  Executa(Banco.Banco, {"delete from HISTORICOPARCPAGARRECEBER where FK_STATUSPARCPAGARRECEBER = 10"});
  AbrePedido(100);
  Pedido->Delete();
  ASSERT_TRUE(Pedido->GravaComTransacao()) << Pedido->UltimoErro();
  for (const char* Tabela : TabelasDoPedido) EXPECT_EQ(Quantos(Tabela), 0) << Tabela;
  EXPECT_EQ(Quantos("PEDIDOVENDA"), 0);
  EXPECT_EQ(Quantos("TITULOPAGARRECEBER"), 0);
  EXPECT_EQ(Quantos("PARCPAGARRECEBER"), 0);
}
