// The outgoing invoice over the protocol: the whole nest saved in one apply
// and read back exactly, the keys the database gives the rows sent without
// one, the save's follow-up procedures in the same transaction (and all of
// it undone when one refuses), the item's product code, the batch postings
// the nest does not hold, the dialogs that write one or two columns, and the
// invoice deleted with every detail row.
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

// Customer 10, seller 1, grid products 1 ("P1") and 2 ("P2"), batch 1 and
// serial number 1 of product 1, incoming invoice 7 with item 71, sales
// order 1 (number 501) with item 11 of 10 that bills.
const std::vector<std::string> CadastrosDaNota = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
    "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 1, 'P2')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO) values (1, 1, 1, 'L-1', 10)",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 'NS-1')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (7, 1, 77)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM) values (71, 7, 1)",
    "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (1, 1, '5.101', 'S')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
    " values (1, 1, 10, 501, 1)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
    " values (11, 1, 1, 10, 1)",
};

// Every level of the nest: the level it hangs from (empty: the invoice),
// the key the client gives (0: none, the database's), and the values typed.
struct TNivelNota {
  const char* Query;
  const char* Mestre;
  int Pk;
  std::map<std::string, std::string> Valores;
};
const std::vector<TNivelNota> NiveisNotaSaida = {
    {"QVendedores", "", 300,
     {{"FK_VENDEDOR", "1"}, {"BASECOMISSAO", "33.27"}, {"PERCENTUALCOMISSAO", "3.1416"}, {"VALORCOMISSAO", "1.05"}}},
    {"QItensVendedor", "QVendedores", 400,
     {{"BASECOMISSAO", "33.27"}, {"PERCENTUALCOMISSAO", "3.1416"}, {"VALORCOMISSAO", "1.05"}}},
    {"QItensNota", "", 200,
     {{"CODITEM", "1"}, {"FK_GRADEPRODUTOS", "1"}, {"CODIGOPRODUTO", "P1"}, {"QUANTIDADEITEM", "3.123456"},
      {"VALORUNITARIO", "10.654321"}, {"VALORTOTAL", "33.27"}, {"ALIQUOTAICMS", "18.00"}, {"PESOLIQUIDO", "1.234"},
      {"DESCRICAOPRODUTO", "PARAFUSO SEXTAVADO"}, {"FK_NATUREZAFISCAL", "1"}}},
    {"QEntregaPedido", "QItensNota", 0, {{"FK_ITENSPEDIDOVENDA", "11"}, {"QUANTIDADEENTREGUE", "3.123456"}}},
    {"QItensDevolvidos", "QItensNota", 0, {{"FK_ITENSNOTAENTRADA", "71"}, {"QUANTIDADE", "1.500000"}}},
    {"QItensDI", "QItensNota", 0, {{"NUMEROADICAO", "1"}, {"NUMEROITEMADICAO", "2"}}},
    {"QMovtoLoteProduto", "QItensNota", 0,
     {{"FK_LOTEPRODUTO", "1"}, {"QUANTIDADE", "2.000001"}, {"ORDEMLANCAMENTO", "1"}, {"ENTRADASAIDA", "S"}}},
    {"QMovtoNumeroSerie", "QItensNota", 0, {{"FK_NUMEROSERIEPRODUTO", "1"}, {"FK_EMPRESAS", "1"}}},
    {"QItensNotaExportacao", "QItensNota", 0, {{"REGISTROEXPORTACAO", "RE-1"}, {"QUANTIDADEEXPORTADA", "1.5000"}}},
    {"QDetalhamentoCombustivel", "QItensNota", 0, {{"CODIGOANP", "210203001"}, {"DESCRICAOANP", "GLP"}}},
    {"QItensNotaRemessa", "QItensNota", 0, {{"FK_ITENSNOTAREMESSA", "200"}}},
    {"QItensNotaRetornoPropria", "QItensNota", 0, {{"FK_ITENSNOTARETORNOPROPRIA", "200"}}},
    {"QTitulosReceber", "", 500,
     {{"PAGARRECEBER", "R"}, {"FK_EMPRESAS", "1"}, {"VALORTOTAL", "100.00"}, {"QUANTIDADEPARCELAS", "2"},
      {"DOCUMENTO", "900"}}},
    {"QParcelasReceber", "QTitulosReceber", 0,
     {{"NUMERODAPARCELA", "1"}, {"VALORPARCELA", "50.01"}, {"VALOREMABERTOPARCELA", "50.01"},
      {"DOCUMENTOPARCELA", "900/1"}}},
    {"QApropriacaoClassFinanceira", "QTitulosReceber", 0, {{"PERCENTUAL", "60.00"}, {"VALOR", "60.00"}}},
    {"QApropriacaoAreas", "QTitulosReceber", 0, {{"PERCENTUAL", "30.00"}, {"VALOR", "30.00"}}},
    {"QApropriacaoCentroCustos", "QTitulosReceber", 0, {{"PERCENTUAL", "10.00"}, {"VALOR", "10.00"}}},
    {"QEnderecosFaturamento", "", 0, {{"FK_TIPOENDERECO", "2"}, {"ENDERECO", "RUA DA COBRANCA"}}},
    {"QEnderecoEntrega", "", 0, {{"FK_TIPOENDERECO", "4"}, {"ENDERECO", "RUA DA ENTREGA"}}},
    {"QEnderecoServico", "", 0, {{"FK_TIPOENDERECO", "6"}, {"ENDERECO", "RUA DO SERVICO"}}},
    {"QNFRefManual", "", 0, {{"NUMERONOTA", "12"}, {"MODELONF", "55"}}},
    {"QDeclaracaoImportacao", "", 0, {{"NUMERO", "DI-1"}, {"LOCALDESEMBARACO", "SANTOS"}}},
    {"QNotasPedidoVenda", "", 0, {{"FK_PEDIDOVENDA", "1"}, {"CREDITOUTILIZADO", "0.00"}}},
};

// The invoice's columns typed: money to 2 decimals, weights to 3,
// percentages to 4; the kind is left to the database.
const std::map<std::string, std::string> CabecalhoNota = {
    {"PK", "100"},        {"FK_EMPRESAS", "1"},          {"FK_ENTIDADES", "10"},          {"CODIGONOTA", "900"},
    {"TOTALNOTASAIDA", "1234.57"}, {"TOTALPESOBRUTO", "12.345"}, {"PERCPRIMEIRODESCONT", "2.1234"},
    {"VALORFRETE", "10.10"}, {"MENSAGEMADICIONAL", "ENTREGAR PELA MANHA"}, {"STATUSNOTA", "N"},
};

// The detail tables of the invoice.
const char* const TabelasDaNota[] = {
    "VENDEDORNOTAFISCAL",     "ITENSVENDEDORNOTA",       "ITENSNOTAFISCALSAIDA",      "ENTREGAPEDVENDAREALIZADO",
    "ITENSDEVOLVIDOSNFSAIDA", "ITENSDECLARACAOIMPORTACAO", "MOVTOLOTEPRODUTO",         "MOVTONUMEROSERIEPRODUTO",
    "ITENSNOTAEXPORTACAO",    "DETALHAMENTOCOMBUSTIVEL", "TITULOPAGARRECEBER",        "PARCPAGARRECEBER",
    "APROPRIACAOCLASSFINANCEIRA", "APROPRIACAOAREAS",    "APROPRIACAOCENTROCUSTO",    "NFSREFERENCIADASMANUAL",
    "DECLARACAOIMPORTACAO",   "NOTASPEDIDOVENDA",
};

class NotaSaidaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastrosDaNota);
    EntraComoAdministrador(*Conexao);
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMCadNotaSaida";
  }

  std::unique_ptr<TKvClientDataSet> Provedor(const std::string& Nome, const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Nome;
    D->FetchParams();
    for (const auto& [Parametro, Valor] : Valores) D->Params.ParamByName(Parametro).Value = Valor;
    return D;
  }
  // The nest of goods invoice Pk of company 1, with every level.
  void AbreNota(int Pk) {
    Detalhes.clear();
    Nota = Provedor("dspCadNotaSaida", {{"Pk", TValor::Inteiro32(Pk)}, {"FK_EMPRESAS", TValor::Inteiro32(1)},
                                        {"cNotaServico", TValor::Texto("N")}, {"iUltimosDias", TValor::Inteiro32(0)},
                                        {"iPkSerieNF", TValor::Inteiro32(0)}});
    Nota->Abre();
    for (const TNivelNota& N : NiveisNotaSaida) {
      auto& D = Detalhes[N.Query];
      D = std::make_unique<TKvClientDataSet>();
      TClientDataSet& Mestre = *N.Mestre ? static_cast<TClientDataSet&>(*Detalhes[N.Mestre]) : *Nota;
      D->SetDataSetField(&Mestre.FieldByName(N.Query));
    }
  }
  // The invoice with a row at every level, as the form types it.
  void DigitaNota() {
    AbreNota(100);
    Nota->Append();
    for (const auto& [Campo, Texto] : CabecalhoNota) Nota->FieldByName(Campo).SetAsString(Texto);
    Nota->FieldByName("DATAEMISSAO").SetValue(TValor::Data(EncodeDate(2026, 3, 10)));
    for (const TNivelNota& N : NiveisNotaSaida) {
      TKvClientDataSet& D = *Detalhes[N.Query];
      D.Append();
      if (N.Pk) D.FieldByName("PK").SetAsInteger(N.Pk);
      for (const auto& [Campo, Texto] : N.Valores) D.FieldByName(Campo).SetAsString(Texto);
      D.Post();
      for (const auto& [Campo, Texto] : N.Valores) Digitado[N.Query][Campo] = D.FieldByName(Campo).AsString();
    }
    Nota->Post();
    for (const auto& [Campo, Texto] : CabecalhoNota) Digitado[""][Campo] = Nota->FieldByName(Campo).AsString();
  }
  // The save's follow-ups after the apply, in its transaction.
  void Seguimentos(const std::string& Lista) {
    auto Pedidos = Provedor("dspStatusPedidoNotaSaida", {{"CFK_PEDIDOS", TValor::Texto("1;")}});
    Pedidos->Abre();
    auto Ajusta = Provedor("dspAjustaItensVendedorNota", {{"SLISTA", TValor::Texto(Lista)}});
    Ajusta->Execute();
    auto Titulo = Provedor("dspSetaTituloVendedorNF", {{"iFk_Nota", TValor::Inteiro32(100)}});
    Titulo->Abre();
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }
  int Quantos(const char* Tabela) { return std::stoi(Valor(std::string("select count(*) from ") + Tabela)); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
  std::unique_ptr<TKvClientDataSet> Nota;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
  // What each typed field shows, by level ("": the invoice) and field.
  std::map<std::string, std::map<std::string, std::string>> Digitado;
};

}  // namespace

TEST_F(NotaSaidaServidor, PacoteGravadoNumaSoAplicacaoELidoIgual) {
  DigitaNota();
  ASSERT_TRUE(Nota->GravaComTransacao()) << Nota->UltimoErro();

  // Stored exactly, each at its scale; the rows sent without a key have one;
  // the item's product code is the grid product's; the kind is goods.
  EXPECT_EQ(Linhas(Banco.Banco, "select TOTALNOTASAIDA, TOTALPESOBRUTO, PERCPRIMEIRODESCONT, VALORFRETE, NOTASERVICO"
                                " from NOTAFISCALSAIDA"),
            (TLinhas{{"1234.57", "12.345", "2.1234", "10.10", "N"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, PESOLIQUIDO, CODIGOPRODUTO"
                                " from ITENSNOTAFISCALSAIDA"),
            (TLinhas{{"3.123456", "10.654321", "33.27", "1.234", "P1"}}));
  for (const char* Tabela : TabelasDaNota) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Valor(std::string("select count(*) || ' ' || count(PK) from ") + Tabela), "1 1");
  }
  EXPECT_EQ(Valor("select count(*) || ' ' || count(distinct PK) from ENDERECOSNFSAIDA"), "3 3");
  EXPECT_EQ(Valor("select count(*) from ITENSNOTASITENSLOCACAO where FK_ITENSNOTAREMESSA = 200"
                  " or FK_ITENSNOTARETORNOPROPRIA = 200"),
            "2");
  // The per-item seller row reaches the database without its item.
  EXPECT_EQ(Valor("select coalesce(FK_ITENSNOTAFISCALSAIDA, 0) from ITENSVENDEDORNOTA"), "0");

  AbreNota(100);
  ASSERT_EQ(Nota->RecordCount(), 1);
  for (const auto& [Campo, Texto] : CabecalhoNota) EXPECT_EQ(Nota->FieldByName(Campo).AsString(), Digitado[""][Campo]);
  EXPECT_EQ(Nota->FieldByName("NOTASERVICO").AsString(), "N");
  EXPECT_EQ(Nota->FieldByName("NOMECLIENTES").AsString(), "CLIENTE");
  EXPECT_EQ(Nota->FieldByName("PEDIDOSVENDA").AsString(), "Pedidos: 501");
  for (const TNivelNota& N : NiveisNotaSaida) {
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
  EXPECT_EQ(Detalhes["QEntregaPedido"]->FieldByName("FK_PEDIDOVENDA").AsString(), "1");
  EXPECT_EQ(Detalhes["QMovtoLoteProduto"]->FieldByName("NUMERO").AsString(), "L-1");
  EXPECT_EQ(Detalhes["QMovtoNumeroSerie"]->FieldByName("NUMEROSERIE").AsString(), "NS-1");
  EXPECT_EQ(Detalhes["QItensNota"]->FieldByName("QTDEPEDIDO").AsString(), Detalhes["QEntregaPedido"]->FieldByName("QUANTIDADEENTREGUE").AsString());
  EXPECT_EQ(Detalhes["QParcelasReceber"]->FieldByName("STATUSATUAL").AsString(), "Em Aberto");
}

// The save as the invoice form runs it: the apply, then the orders'
// situations, the per-item sellers' items and the sellers' title, one
// commit. A later save with a malformed item list leaves everything as it
// was; a change writes the new product's code and keeps the columns the
// nest does not hold; the deletion takes the invoice's every row.
TEST_F(NotaSaidaServidor, SeguimentosNaTransacaoDaGravacaoEExclusao) {
  DigitaNota();
  Nota->IniciaTransacao();
  ASSERT_EQ(Nota->ApplyUpdates(0), 0);
  Seguimentos("400|200;");
  ASSERT_TRUE(Nota->ConfirmaTransacao());
  const auto Gravado = [&] {
    return Linhas(Banco.Banco,
                  "select N.MENSAGEMADICIONAL, (select FK_ITENSNOTAFISCALSAIDA from ITENSVENDEDORNOTA),"
                  " (select FK_TITULOPAGARRECEBER from VENDEDORNOTAFISCAL), (select FK_SITUACAOPEDIDO from PEDIDOVENDA),"
                  " (select list(I.CODIGOPRODUTO || ' ' || I.FK_GRADEPRODUTOS || ' ' || coalesce(I.FK_ITENSCONTRATO, 0)"
                  " || ' ' || coalesce(I.CLASSIFICACAOIPIREDUZIDA, '-')) from ITENSNOTAFISCALSAIDA I),"
                  " (select list(QUANTIDADE || ' ' || ORDEMLANCAMENTO) from MOVTOLOTEPRODUTO)"
                  " from NOTAFISCALSAIDA N");
  };
  EXPECT_EQ(Gravado(), (TLinhas{{"ENTREGAR PELA MANHA", "200", "500", "6", "P1 1 0 -", "2.000001 1"}}));

  // Columns and rows the nest does not hold, written by other routines.
  Executa(Banco.Banco, {"insert into ITENSCONTRATO (PK) values (9)",
                        "update ITENSNOTAFISCALSAIDA set FK_ITENSCONTRATO = 9, CLASSIFICACAOIPIREDUZIDA = '01'",
                        "insert into MOVTOLOTEPRODUTO (FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, QUANTIDADE,"
                        " ORDEMLANCAMENTO) values (200, 1, 7, 2)"});
  const TLinhas Antes = {{"ENTREGAR PELA MANHA", "200", "500", "6", "P1 1 9 01", "2.000001 1,7.000000 2"}};
  ASSERT_EQ(Gravado(), Antes);

  AbreNota(100);
  EXPECT_EQ(Detalhes["QMovtoLoteProduto"]->RecordCount(), 1);
  const auto Altera = [&](const std::string& Mensagem) {
    Nota->Edit();
    Nota->FieldByName("MENSAGEMADICIONAL").SetAsString(Mensagem);
    Nota->Post();
    TKvClientDataSet& Item = *Detalhes["QItensNota"];
    Item.Edit();
    Item.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(2);
    Item.FieldByName("CODIGOPRODUTO").SetAsString("P2");
    Item.Post();
    TKvClientDataSet& Lote = *Detalhes["QMovtoLoteProduto"];
    Lote.Edit();
    Lote.FieldByName("QUANTIDADE").SetAsString("3");
    Lote.Post();
  };
  Altera("ALTERADA");
  Nota->IniciaTransacao();
  ASSERT_EQ(Nota->ApplyUpdates(0), 0);
  try {
    Seguimentos("400|200;401|x;");
    ADD_FAILURE() << "a lista malformada não recusou";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("Lista de pares de chaves inválida: 401|x"), std::string::npos) << E.what();
  }
  Nota->DesfazTransacao();
  EXPECT_EQ(Gravado(), Antes);

  AbreNota(100);
  Altera("ALTERADA");
  ASSERT_TRUE(Nota->GravaComTransacao()) << Nota->UltimoErro();
  EXPECT_EQ(Gravado(), (TLinhas{{"ALTERADA", "200", "500", "6", "P2 2 9 01", "3.000000 1,7.000000 2"}}));

  AbreNota(100);
  Nota->Delete();
  ASSERT_TRUE(Nota->GravaComTransacao()) << Nota->UltimoErro();
  for (const char* Tabela : TabelasDaNota) EXPECT_EQ(Quantos(Tabela), 0) << Tabela;
  EXPECT_EQ(Quantos("NOTAFISCALSAIDA"), 0);
  EXPECT_EQ(Quantos("ENDERECOSNFSAIDA"), 0);
  EXPECT_EQ(Quantos("ITENSNOTASITENSLOCACAO"), 0);
  auto Pedidos = Provedor("dspStatusPedidoNotaSaida", {{"CFK_PEDIDOS", TValor::Texto("1;")}});
  Pedidos->Abre();
  EXPECT_EQ(Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA"), "1");
}

// With a stock operation on its nature and a stock-controlled product, the
// saved invoice's item posts its movement, and the batch's balance column
// follows the invoice's batch row as the view does; cancelled, both go back.
TEST_F(NotaSaidaServidor, NotaGravadaLancaEstoqueEOSaldoDoLote) {
  Executa(
      Banco.Banco,
      {"insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'LOJA')",
       "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1,"
       " PERMITENEGATPRIMEIRO) values (1, 1, 1, 'S', 1, 'S')",
       "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 1",
       "update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 1",
       "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE) values (1, 1, 'E', 10)"});
  DigitaNota();
  TKvClientDataSet& Lote = *Detalhes["QMovtoLoteProduto"];
  Lote.Edit();
  Lote.FieldByName("FK_ESTOQUE").SetAsInteger(1);
  Lote.Post();
  ASSERT_TRUE(Nota->GravaComTransacao()) << Nota->UltimoErro();

  const char* const Estoque =
      "select (select list(FK_ITENSNOTAFISCALSAIDA || ' ' || DOCUMENTO || ' ' || QUANTIDADE || ' ' || VALORTOTAL)"
      " from LANCAMENTOESTOQUE), (select list(SALDOATUAL) from MOVIMENTOESTOQUE), L.SALDO,"
      " (select sum(V.SALDO) from V_SALDOLOTEPRODUTO V where V.FK_LOTEPRODUTO = L.PK)"
      " from LOTEPRODUTO L where L.PK = 1";
  EXPECT_EQ(Linhas(Banco.Banco, Estoque), (TLinhas{{"200 900 3.123456 33.27", "-3.123456", "7.999999", "7.999999"}}));
  Executa(Banco.Banco, {"update NOTAFISCALSAIDA set STATUSNOTA = 'C' where PK = 100"});
  EXPECT_EQ(Linhas(Banco.Banco, Estoque), (TLinhas{{"null", "null", "10.000000", "10.000000"}}));
}

// The customer data dialog writes the invoice's customer columns and never
// its access key; the digital authentication writes only its code, a save
// that changes another column refused.
TEST_F(NotaSaidaServidor, DialogosGravamSoSuasColunas) {
  Executa(Banco.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, NOMECLIENTE, CHAVENFE)"
                        " values (100, 1, 10, 900, 'ANTIGO', '35260311111111000111550010000009001000000001')"});
  auto Dados = Provedor("dspDadosClientesNF", {{"iPkNota", TValor::Inteiro32(100)}});
  Dados->Abre();
  Dados->Edit();
  Dados->FieldByName("NOMECLIENTE").SetAsString("NOVO");
  Dados->FieldByName("CHAVENFE").SetAsString("00000000000000000000000000000000000000000000");
  Dados->Post();
  ASSERT_TRUE(Dados->GravaComTransacao()) << Dados->UltimoErro();

  auto Autenticacao = Provedor("dspAutenticacaoDigital", {{"sPksNota", TValor::Texto("100")}});
  Autenticacao->Abre();
  ASSERT_EQ(Autenticacao->RecordCount(), 1);
  Autenticacao->Edit();
  Autenticacao->FieldByName("AUTENTICACAODIGITAL").SetAsString("XYZ");
  Autenticacao->FieldByName("CODIGONOTA").SetAsInteger(901);
  Autenticacao->Post();
  EXPECT_THROW(Autenticacao->GravaComTransacao(), EErroServidor);
  Autenticacao->CancelUpdates();
  Autenticacao->Edit();
  Autenticacao->FieldByName("AUTENTICACAODIGITAL").SetAsString("ABC123");
  Autenticacao->Post();
  ASSERT_TRUE(Autenticacao->GravaComTransacao()) << Autenticacao->UltimoErro();

  EXPECT_EQ(Linhas(Banco.Banco, "select NOMECLIENTE, CHAVENFE, AUTENTICACAODIGITAL, CODIGONOTA from NOTAFISCALSAIDA"),
            (TLinhas{{"NOVO", "35260311111111000111550010000009001000000001", "ABC123", "900"}}));
}
